#!/usr/bin/env bash
# Creates a Wine prefix for test runs if it does not exist yet: HOME inside the prefix's scratch folder (so
# nothing links into the real home). Graphics (second argument): "null" (default), the null driver, with which
# hidden windows and message boxes work without a display; or "x11", the default driver, for programs that
# need a display (the notification area) under xvfb-run. The two exclude each other: keep one prefix per kind.
# Safe to call from parallel processes.
#
# A folder these scripts did not create is never changed or deleted: a prefix made here carries the marker
# .quill-created from its first moment and .quill-ready once it is complete. Only a half-made prefix of ours
# (created, never ready) is removed and made again. wineboot's output goes to <prefix>.log, shown when the
# step fails.
set -euo pipefail
prefix=$1
graphics=${2:-null}
wine64=${QUILL_WINE64:-/usr/lib/wine/wine64}

case "$graphics" in
  null | x11) ;;
  *) echo "wine-prefix.sh: graphics must be null or x11, not '$graphics'" >&2; exit 2 ;;
esac

created_marker="$prefix/.quill-created"
ready_marker="$prefix/.quill-ready"
log="$prefix.log"

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9

[ -f "$ready_marker" ] && exit 0

if [ -e "$prefix" ]; then
  if [ ! -f "$created_marker" ]; then
    echo "wine-prefix.sh: $prefix exists but was not created by these scripts; it is left as it is." >&2
    echo "wine-prefix.sh: remove it yourself, or set QUILL_WINEPREFIX to a folder that does not exist yet." >&2
    exit 1
  fi
  # Ours, but an earlier run stopped before it was ready.
  rm -rf "$prefix"
fi

mkdir -p "$prefix" "$prefix-home"
touch "$created_marker"

fail() {
  echo "wine-prefix.sh: $1 failed for $prefix; its output ($log):" >&2
  cat "$log" >&2
  exit 1
}

: >"$log"
HOME="$prefix-home" WINEPREFIX="$prefix" WINEDEBUG=-all wineboot -i >>"$log" 2>&1 || fail "wineboot -i"
if [ "$graphics" = null ]; then
  WINEPREFIX="$prefix" WINEDEBUG=-all "$wine64" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d null /f \
    >>"$log" 2>&1 || fail "setting the null graphics driver"
else
  # Xvfb has no window manager to draw title bars: Wine draws its windows' captions itself.
  WINEPREFIX="$prefix" WINEDEBUG=-all "$wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f \
    >>"$log" 2>&1 || fail "turning off window-manager decorations"
fi
WINEPREFIX="$prefix" wineserver -w >>"$log" 2>&1 || fail "wineserver -w"
touch "$ready_marker"
