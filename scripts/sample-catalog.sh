#!/usr/bin/env bash
# Makes the sample catalog: the keyword rules of scripts/demo-catalog.sql (what a fresh Wine machine reports and
# a few common products), kept in GBK as the delivered catalog is, encrypted into OUT with the native quillctl
# (build/native/bin/quillctl, built beforehand). Further arguments are SQL run on the plain store before it is
# encrypted, for a catalog that must differ from the usual one. --plain FILE keeps the plain store there (the
# development server reads the catalog's names from it).
# Usage: scripts/sample-catalog.sh [--plain FILE] OUT [SQL...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage() { sed -n '7p' "$0" | sed 's/^# //' >&2; exit 2; }
plain=""
if [ "${1:-}" = --plain ]; then
  [ $# -ge 2 ] || usage
  plain=$2
  shift 2
fi
[ $# -ge 1 ] || usage
out=$1
shift

quillctl=$root/build/native/bin/quillctl
if [ -z "$plain" ]; then
  plain=$(mktemp -u "${TMPDIR:-/tmp}/quill-catalog.XXXXXX.db")
  trap 'rm -f "$plain"' EXIT
fi
rm -f "$plain"
"$quillctl" create-store "$plain"
iconv -f UTF-8 -t GBK "$root/scripts/demo-catalog.sql" | sqlite3 "$plain"
for statement in "$@"; do sqlite3 "$plain" "$statement"; done
"$quillctl" encode --force "$plain" "$out"
