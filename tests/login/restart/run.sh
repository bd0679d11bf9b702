#!/usr/bin/env bash
# Usage: run.sh TARV_DRIVE
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for run in first second; do "$1" --data "$data" "$(dirname "$0")/$run.lua"; done
