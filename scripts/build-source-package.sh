#!/usr/bin/env bash
# Builds the Debian source package and its binary package as a Debian maintainer would, with
# dpkg-buildpackage:
#
#   scripts/build-source-package.sh OUT_DIR "Name <address>" REPOSITORY_URL [DPKG_BUILDPACKAGE_OPTION...]
#
# The orig tarball is the last commit (git archive: nothing uncommitted goes in, and it builds
# without .git); packaging/debian/ is laid in as debian/ with the maintainer and the repository
# filled in. The maintainer and the repository have no default. Every file made (.dsc,
# .orig.tar.xz, .debian.tar.xz, .changes, .buildinfo, .deb) is left in OUT_DIR. Options after the
# repository go to dpkg-buildpackage (-b, -Pnocheck, ...); by default it builds unsigned (-us -uc).
set -euo pipefail
if (($# < 3)); then
  echo "usage: scripts/build-source-package.sh OUT_DIR \"Name <address>\" REPOSITORY_URL [DPKG_BUILDPACKAGE_OPTION...]" >&2
  exit 2
fi
out=$1 contact=$2 repository=$3
shift 3
# Both go into debian/control and are read back by debian/rules into a command line: only what a
# maintainer field and a URL hold, nothing a shell or make would read as its own.
if [[ ! $contact =~ ^[^\<\>\"\$\`\\]+\ \<[^\<\>[:space:]\"\$\`\\]+@[^\<\>[:space:]\"\$\`\\]+\>$ ]]; then
  echo "build-source-package.sh: the maintainer must read \"Name <address>\", not '$contact'" >&2
  exit 2
fi
if [[ ! $repository =~ ^https?://[A-Za-z0-9._~:/?#@!\&\'()*+,\;=%-]+$ ]]; then
  echo "build-source-package.sh: the repository must be an http(s) URL, not '$repository'" >&2
  exit 2
fi
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
git -C "$source" rev-parse --verify -q HEAD >/dev/null ||
  { echo "build-source-package.sh: $source is no git checkout with a commit" >&2; exit 2; }
umask 022

# The Debian version's upstream part is the release that packaging/changelog starts with.
debian_version=$(git -C "$source" show HEAD:packaging/debian/changelog | sed -n '1s/^escape (\([^)]*\)).*/\1/p')
version=${debian_version%-*}
release=$(git -C "$source" show HEAD:packaging/changelog | sed -n '1s/^escape (\([^)]*\)).*/\1/p')
if [[ $version != "$release" ]]; then
  echo "build-source-package.sh: packaging/debian/changelog packages $version, packaging/changelog releases $release" >&2
  exit 2
fi

mkdir -p "$out"
out=$(cd "$out" && pwd)
tree=$out/escape-$version
rm -rf "$tree" "$out"/escape_"$version"* "$out"/escape-dbgsym_"$version"*
# One xz thread, so that the tarball is the same bytes on any machine.
git -C "$source" archive --format=tar --prefix="escape-$version/" HEAD | xz -9 -T1 >"$out/escape_$version.orig.tar.xz"
tar -xJf "$out/escape_$version.orig.tar.xz" -C "$out"
cp -a "$tree/packaging/debian" "$tree/debian"
while IFS= read -r -d '' file; do
  text=$(<"$file")
  text=${text//@ESCAPE_PACKAGE_CONTACT@/"$contact"}
  text=${text//@ESCAPE_REPOSITORY_URL@/"$repository"}
  printf '%s\n' "$text" >"$file"
done < <(find "$tree/debian" -type f -print0)

(cd "$tree" && dpkg-buildpackage -us -uc "$@")
rm -rf "$tree"
ls "$out"/escape*_"$version"*
