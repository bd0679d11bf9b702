#!/usr/bin/env bash
# Usage: run.sh TARV_DRIVE. An update of many files is stopped part-way, then started again on the same folder.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")" && pwd)
cp -r "$here/../../../content" "$work/sources"
echo '{"res": "2"}' >"$work/sources/update/platform/version.json"
mkdir "$work/sources/update/chronicle"
for n in $(seq 1 400); do echo "page $n of the new chronicle" >"$work/sources/update/chronicle/page$n.txt"; done
"$(dirname "$1")/tarv-pack" "$work/sources" "$work/resources" >/dev/null
export TARV_NEW_RESOURCES="$work/resources/" TARV_FIRST_COUNT="$work/first-count"
export TARV_DOWNLOADS="$work/data/game/Resources/1.0/"
status=0
"$1" --data "$work/data" "$here/first.lua" || status=$?
[[ $status == 137 ]] || { echo "the first run should have been killed, not ended with $status"; exit 1; }
"$1" --data "$work/data" "$here/second.lua"
