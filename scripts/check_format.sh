#!/usr/bin/env bash
# Every C++ source the project keeps is formatted as .clang-format says;
# an unformatted file fails the run and is named, with the fix.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
mapfile -t bad < <(git ls-files -z '*.cpp' '*.h' \
  | xargs -0 -P"$(nproc)" -n1 sh -c 'clang-format --dry-run --Werror "$0" >/dev/null 2>&1 || echo "$0"')
if ((${#bad[@]})); then
  printf 'not formatted: %s\n' "${bad[@]}" >&2
  echo "run: clang-format -i ${bad[*]}" >&2
  exit 1
fi
echo "formatting: every source file as .clang-format says"
