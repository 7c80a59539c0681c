#!/usr/bin/env bash
# Runs a test program with the loopback HTTP peer beside it: run_with_peer.sh <command...>.
# The peer's ports reach the program as QUILL_HTTP_PEER="<port>:<closed port>"; the peer is stopped when the
# program ends and ends by itself after five minutes in any case.
set -euo pipefail
scratch=$(mktemp -d)
peer=
cleanup() {
  if [ -n "$peer" ]; then
    kill "$peer" 2>/dev/null || true
    wait "$peer" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

python3 "$(dirname "$0")/http_peer.py" --ready-file "$scratch/ready" --lifetime 300 &
peer=$!
for _ in $(seq 100); do
  [ -s "$scratch/ready" ] && break
  sleep 0.1
done
if [ ! -s "$scratch/ready" ]; then
  echo "the HTTP peer did not start" >&2
  exit 1
fi
QUILL_HTTP_PEER=$(cat "$scratch/ready")
export QUILL_HTTP_PEER
"$@"
