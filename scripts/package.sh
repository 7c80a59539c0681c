#!/usr/bin/env bash
# Builds the release programs and packs them for sites: build/windows/dist/Quillon-<version>.msi (wixl, from
# packaging/quillon.wxs) and build/windows/dist/Quillon-<version>.zip (the same files in a folder "Quillon",
# with INSTALL.txt, for copying by hand). The version is the CMake project version of the release build (or its
# QUILL_VERSION override); the programs' version resources carry the same.
#
# Usage: scripts/package.sh [--catalog FILE] [--version MAJOR.MINOR.PATCH] [--build-dir DIR] [--out DIR]
#   --catalog FILE  the encrypted catalog to ship as Quillbase.Dll (default: a sample catalog made with quillctl
#                   from scripts/demo-catalog.sql)
#   --version V     handed to scripts/release-build.sh: the programs and the package get version V instead of
#                   the project's (the installer's test packs an upgrade so)
#   --build-dir DIR handed to scripts/release-build.sh (default build/windows-release)
#   --out DIR       where the packages go (default build/windows/dist)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

catalog=''
out=$root/build/windows/dist
release_options=()
usage() { sed -n '7,13p' "$0" | sed 's/^# //' >&2; exit 2; }
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case "$1" in
    --catalog) catalog=$2 ;;
    --version | --build-dir) release_options+=("$1" "$2") ;;
    --out) out=$(realpath -m "$2") ;;
    *) usage ;;
  esac
  shift 2
done
if [ -n "$catalog" ]; then
  [ -f "$catalog" ] || { echo "package.sh: $catalog: no such file" >&2; exit 2; }
  catalog=$(cd "$(dirname "$catalog")" && pwd)/$(basename "$catalog")
  # A plain SQLite file would be shipped where the collector expects the encrypted one.
  if [ "$(head -c 15 "$catalog")" = "SQLite format 3" ]; then
    echo "package.sh: $catalog is a plain SQLite file; encrypt it first (quillctl encode PLAIN OUT)" >&2
    exit 2
  fi
fi

step() { printf '\n== %s\n' "$*"; }

step "Building the release programs"
release_log=$(mktemp)
trap 'rm -f "$release_log"' EXIT
# Its size budget lines are shown; over budget fails the package.
scripts/release-build.sh "${release_options[@]}" | tee "$release_log"
programs=$(sed -n 's/^programs in //p' "$release_log" | tail -n 1)
release=$(dirname "$programs")
# The version the build gave the programs' version resources: its QUILL_VERSION, else the project's.
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$release/CMakeCache.txt"; }
version=$(cache_value QUILL_VERSION)
[ -n "$version" ] || version=$(cache_value CMAKE_PROJECT_VERSION)
[ -n "$version" ] || { echo "package.sh: no version in $release/CMakeCache.txt" >&2; exit 1; }

dist=$out
stage=$dist/Quillon-$version
msi=$dist/Quillon-$version.msi
zip=$dist/Quillon-$version.zip
rm -rf "$stage" "$msi" "$zip"
mkdir -p "$stage/Quillon"
files=(Quillon.exe Quilltray.exe quillctl.exe sqlite3.dll)
for f in "${files[@]}"; do cp "$programs/$f" "$stage/Quillon/"; done
# The version resources carry the package's version (their strings are UTF-16).
for f in Quillon.exe Quilltray.exe quillctl.exe; do
  python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") + b"\0\0" not in open(sys.argv[1], "rb").read())' \
    "$stage/Quillon/$f" "$version" || { echo "package.sh: $f does not carry version $version" >&2; exit 1; }
done

if [ -z "$catalog" ]; then
  step "Making the sample catalog"
  cmake --preset native > /dev/null
  cmake --build --preset native --target quillctl
  scripts/sample-catalog.sh "$stage/Quillon/Quillbase.Dll"
else
  cp "$catalog" "$stage/Quillon/Quillbase.Dll"
fi
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' packaging/INSTALL.txt > "$stage/Quillon/INSTALL.txt"

step "Making Quillon-$version.msi"
# Only ASCII: wixl writes other characters as empty strings.
if LC_ALL=C grep -q -P '[^\x00-\x7F]' packaging/quillon.wxs; then
  echo "package.sh: packaging/quillon.wxs holds non-ASCII text" >&2
  exit 1
fi
# wixl finds the files relative to its working folder (it refuses absolute names), and accepts unknown attributes with only a warning:
# anything on its standard error fails the package.
wixl_err=$stage/wixl.err
cp collector/resources/quillon.ico "$stage/"
(cd "$stage/Quillon" &&
  wixl -o "$msi" -D Version="$version" -D ProgramDir=. -D CatalogFile=Quillbase.Dll \
    -D IconFile=../quillon.ico "$root/packaging/quillon.wxs") 2> "$wixl_err" ||
  { cat "$wixl_err" >&2; echo "package.sh: wixl failed" >&2; exit 1; }
if [ -s "$wixl_err" ]; then
  cat "$wixl_err" >&2
  echo "package.sh: wixl warned; fix packaging/quillon.wxs" >&2
  rm -f "$msi"
  exit 1
fi
rm -f "$wixl_err"

# What wixl cannot express.
# - The files the programs create in their folder go at removal: the settings written by quillctl configure (and
#   its half-written ".new" files, should it have been interrupted) and the terminal information the collector
#   writes. The rows belong to the collector's component, which an upgrade shares with the old version, so the
#   old version's removal keeps them. Wine ignores wildcards here: every name is listed.
# - The programs' versions: wixl leaves the File table's Version empty, and an installer never replaces a
#   versioned file on disk by an "unversioned" one; versioned files carry no hash.
created=(netSetup.dll NetworkSetting.dll softwareTool.lic netSetup.dll.new NetworkSetting.dll.new)
versioned=(Quillon.exe Quilltray.exe quillctl.exe)
queries=()
for i in "${!created[@]}"; do
  queries+=("INSERT INTO \`RemoveFile\` (\`FileKey\`, \`Component_\`, \`FileName\`, \`DirProperty\`, \`InstallMode\`)
             VALUES ('CreatedFile$i', 'Collector', '${created[$i]}', 'INSTALLDIR', 2)")
done
for f in "${versioned[@]}"; do
  queries+=("UPDATE \`File\` SET \`Version\` = '$version.0' WHERE \`File\` = '$f'"
            "DELETE FROM \`MsiFileHash\` WHERE \`File_\` = '$f'")
done
secure=$(msiinfo export "$msi" Property | sed -n 's/^SecureCustomProperties\t//p' | tr -d '\r')
queries+=("UPDATE \`Property\` SET \`Value\` = '${secure:+$secure;}SERVERHOST;SERVERPORT;UNITKEY;INTERVAL'
           WHERE \`Property\` = 'SecureCustomProperties'")
for q in "${queries[@]}"; do
  if ! said=$(msibuild "$msi" -q "$q" 2>&1) || [ -n "$said" ]; then
    echo "$said" >&2
    echo "package.sh: msibuild failed: $q" >&2
    exit 1
  fi
done

step "Checking the package"
check() { [ "$2" = "$3" ] || { echo "package.sh: $1: '$2', expected '$3'" >&2; exit 1; }; }
table() { msiinfo export "$msi" "$1" | tail -n +4 | tr -d '\r'; }
check ProductVersion "$(table Property | sed -n 's/^ProductVersion\t//p')" "$version"
check "installed files" "$(table File | cut -f3 | sort | tr '\n' ' ')" "Quillbase.Dll Quillon.exe Quilltray.exe quillctl.exe sqlite3.dll "
check "files removed with the folder" "$(table RemoveFile | awk -F'\t' '$3 != "" && $4 == "INSTALLDIR" && $5 == 2 {print $3}' | sort | tr '\n' ' ')" \
  "$(printf '%s\n' "${created[@]}" | sort | tr '\n' ' ')"
check "folder removed" "$(table RemoveFile | awk -F'\t' '$3 == "" {print $4 "/" $5}')" "INSTALLDIR/2"
check "program versions" "$(table File | awk -F'\t' '$5 != "" {print $1 "=" $5}' | sort | tr '\n' ' ')" \
  "$(printf "%s=$version.0\n" "${versioned[@]}" | sort | tr '\n' ' ')"
check "hashed files" "$(table MsiFileHash | cut -f1 | sort | tr '\n' ' ')" "Quillbase.Dll sqlite3.dll "
check "secure properties" "$(table Property | sed -n 's/^SecureCustomProperties\t//p' | tr ';' '\n' | grep -c -E '^(SERVERHOST|SERVERPORT|UNITKEY|INTERVAL)$')" 4
msiinfo suminfo "$msi" | grep -E '^(Title|Subject|Template|Revision number)' || true
step "Making Quillon-$version.zip"
(cd "$stage" && zip -q -X -r "$zip" Quillon)

step "Packages"
for f in "$msi" "$zip"; do printf '%12d  %s\n' "$(stat -c %s "$f")" "$f"; done
