#!/usr/bin/env bash
# draws_every_screen_shot.sh ESCAPE MAKE_SCREENS: every README screenshot that make-screens.sh
# takes through the script driver is drawn. Each shot's script is replayed with --screenshot and
# must end with a picture; a shot whose drawing fails names itself and the driver's error.
set -euo pipefail
escape=${1:?the game binary}
make_screens=${2:?scripts/make-screens.sh}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
ESCAPE_SCREEN_SCRIPTS=$dir bash "$make_screens" >/dev/null
scripts=("$dir"/*.txt)
[[ -e ${scripts[0]} ]] || { echo "make-screens.sh wrote no shot's script"; exit 1; }
for script in "${scripts[@]}"; do
  shot=$(basename "$script" .txt)
  if ! "$escape" --script "$script" --screenshot "$dir/$shot.png" >/dev/null 2>"$dir/errors"; then
    echo "$shot: not drawn: $(head -c 400 "$dir/errors")"
    exit 1
  fi
  [[ -s $dir/$shot.png ]] || { echo "$shot: no picture written"; exit 1; }
done
