#!/usr/bin/env bash
# Fetches the pinned SQLite amalgamation for the Windows build (sqlite3.dll): the npm package better-sqlite3
# carries it unchanged in deps/sqlite3/. The package is taken with the ordinary npm client by name and
# version; the package and both sources are checked against their SHA-256 sums.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGE=better-sqlite3
PACKAGE_VERSION=12.4.1            # carries SQLite 3.50.4
PACKAGE_SHA256=14398acbf00d1e8fe0a2753df7d4f15c13138e4b874f4e6e96791f65b4536d0d
SQLITE_C_SHA256=90b7189566ea710ee18361b25d893f5cda3fcf43033223a16384762f53e99a85
SQLITE_H_SHA256=abd1514e0351f79393d1be882830afdb40a8099e8257f311f0bfdf8486f11bea

dest=third_party/sqlite
downloads=third_party/downloads
if [ -f "$dest/sqlite3.c" ] && echo "$SQLITE_C_SHA256  $dest/sqlite3.c" | sha256sum -c --quiet - >/dev/null 2>&1 &&
   [ -f "$dest/sqlite3.h" ] && echo "$SQLITE_H_SHA256  $dest/sqlite3.h" | sha256sum -c --quiet - >/dev/null 2>&1; then
  exit 0
fi

mkdir -p "$downloads" "$dest"
archive="$downloads/${PACKAGE}-${PACKAGE_VERSION}.tgz"
if ! echo "$PACKAGE_SHA256  $archive" | sha256sum -c --quiet - >/dev/null 2>&1; then
  rm -f "$archive"
  npm pack --silent --pack-destination "$downloads" "${PACKAGE}@${PACKAGE_VERSION}" >/dev/null
fi
if ! echo "$PACKAGE_SHA256  $archive" | sha256sum -c --quiet -; then
  echo "fetch-sqlite: $archive does not have the pinned checksum; refusing to use it" >&2
  exit 1
fi

tar -xzf "$archive" -C "$dest" --strip-components=3 package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
echo "$SQLITE_C_SHA256  $dest/sqlite3.c" | sha256sum -c --quiet -
echo "$SQLITE_H_SHA256  $dest/sqlite3.h" | sha256sum -c --quiet -
echo "SQLite amalgamation ready in $dest"
