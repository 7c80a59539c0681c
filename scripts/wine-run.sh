#!/usr/bin/env bash
# Runs one Windows program under Wine (32-bit) for CTest. The prefix belongs to the build tree's test run:
# created once on first use (with the null graphics driver so that hidden windows and message boxes work
# headless), shared by the tests that follow. Set QUILL_WINEPREFIX to use another one, and
# QUILL_WINE_GRAPHICS=x11 for a prefix with the display driver (see wine-prefix.sh).
set -euo pipefail
program=$1
shift

export WINEDEBUG=${WINEDEBUG:--all}
# The target machines use code page 936 (GBK); the zh_CN locale gives Wine the same ANSI code page.
export LANG=${QUILL_WINE_LANG:-zh_CN.UTF-8} LC_ALL=${QUILL_WINE_LANG:-zh_CN.UTF-8}
export WINEPREFIX=${QUILL_WINEPREFIX:-$(cd "$(dirname "$program")/.." && pwd)/wineprefix}
"$(dirname "$0")/wine-prefix.sh" "$WINEPREFIX" "${QUILL_WINE_GRAPHICS:-null}"
exec wine "$program" "$@"
