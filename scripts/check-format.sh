#!/usr/bin/env bash
# Checks that every C++ source and header of the tree follows .clang-format; with --fix, formats
# them in place. Names each file that differs.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  # 77: the format test is skipped, not failed, where its tool is missing.
  echo "SKIPPED: clang-format is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
  find src tests bench fuzz soak tools -name '*.cpp' -o -name '*.h')
if [[ "${1:-}" == --fix ]]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run -Werror "${files[@]}"
fi
