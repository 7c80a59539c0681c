#!/usr/bin/env bash
# Creates a Wine prefix for test runs if it does not exist yet: HOME inside the prefix's scratch folder (so
# nothing links into the real home). Graphics (second argument): "null" (default), the null driver, with which
# hidden windows and message boxes work without a display; or "x11", the default driver, for programs that
# need a display (the notification area) under xvfb-run. The two exclude each other: keep one prefix per kind.
# Safe to call from parallel processes.
set -euo pipefail
prefix=$1
graphics=${2:-null}
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$prefix/.quill-ready" ]; then
  rm -rf "$prefix"
  mkdir -p "$prefix-home"
  HOME="$prefix-home" WINEPREFIX="$prefix" WINEDEBUG=-all wineboot -i >/dev/null 2>&1
  if [ "$graphics" = null ]; then
    WINEPREFIX="$prefix" WINEDEBUG=-all /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d null /f >/dev/null 2>&1
  else
    # Xvfb has no window manager to draw title bars: Wine draws its windows' captions itself.
    WINEPREFIX="$prefix" WINEDEBUG=-all /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
  fi
  WINEPREFIX="$prefix" wineserver -w
  touch "$prefix/.quill-ready"
fi
