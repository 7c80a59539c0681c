#!/usr/bin/env bash
# scripts/wine-prefix.sh with stand-ins for wineboot, wine64 and wineserver: it never touches a folder it did
# not create, remakes only a half-made prefix of its own, and shows wineboot's output when that step fails.
set -euo pipefail
script=$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-prefix.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Stand-ins: each call is noted in $work/calls; wineboot fails with a message when $work/wineboot-fails exists.
mkdir "$work/bin"
cat > "$work/bin/wineboot" <<STUB
#!/usr/bin/env bash
echo "wineboot \$*" >> "$work/calls"
if [ -e "$work/wineboot-fails" ]; then echo "wineboot: could not load kernel32.dll, status c0000135" >&2; exit 1; fi
mkdir -p "\$WINEPREFIX/drive_c" && echo "wine: configuration in \$WINEPREFIX has been updated."
STUB
cat > "$work/bin/wine64" <<STUB
#!/usr/bin/env bash
echo "wine64 \$*" >> "$work/calls"
STUB
cat > "$work/bin/wineserver" <<STUB
#!/usr/bin/env bash
echo "wineserver \$*" >> "$work/calls"
STUB
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" QUILL_WINE64="$work/bin/wine64"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
calls() { [ -e "$work/calls" ] && wc -l < "$work/calls" || echo 0; }

# 1. A folder of someone else's (a prefix the user pointed at, say) is refused and left whole.
mine="$work/users-prefix"
mkdir -p "$mine/drive_c"
echo keep > "$mine/drive_c/precious.txt"
if "$script" "$mine" 2> "$work/err"; then fail "a folder not made by the scripts was accepted"; fi
[ -f "$mine/drive_c/precious.txt" ] || fail "a folder not made by the scripts was deleted"
grep -q "not created by these scripts" "$work/err" || fail "no clear refusal: $(cat "$work/err")"
[ "$(calls)" -eq 0 ] || fail "wine ran on a folder not made by the scripts"

# 2. wineboot fails: the step fails and shows wineboot's own words; the prefix is marked as ours, not ready.
prefix="$work/build/wineprefix"
touch "$work/wineboot-fails"
if "$script" "$prefix" 2> "$work/err"; then fail "a failed wineboot passed"; fi
grep -q "could not load kernel32.dll" "$work/err" || fail "wineboot's output not shown: $(cat "$work/err")"
[ -f "$prefix/.quill-created" ] || fail "the half-made prefix is not marked as ours"
[ ! -f "$prefix/.quill-ready" ] || fail "a failed prefix is marked ready"

# 3. The next run remakes its own half-made prefix.
rm "$work/wineboot-fails"
: > "$work/calls"
"$script" "$prefix" 2> "$work/err" || fail "remaking a half-made prefix failed: $(cat "$work/err")"
[ -f "$prefix/.quill-ready" ] || fail "the remade prefix is not ready"
grep -q "^wineboot -i" "$work/calls" || fail "wineboot did not run"
grep -q "Graphics.*null" "$work/calls" || fail "the null graphics driver was not set"

# 4. A ready prefix is used as it is: nothing runs again, nothing is removed.
echo test > "$prefix/drive_c/left-by-a-test"
: > "$work/calls"
"$script" "$prefix" || fail "a ready prefix was refused"
[ "$(calls)" -eq 0 ] || fail "a ready prefix was made again"
[ -f "$prefix/drive_c/left-by-a-test" ] || fail "a ready prefix was emptied"

# 5. A display prefix (x11) keeps Wine's own driver: no null driver, Wine draws the captions itself.
display="$work/build/wineprefix-x11"
: > "$work/calls"
"$script" "$display" x11 2> "$work/err" || fail "making a display prefix failed: $(cat "$work/err")"
[ -f "$display/.quill-ready" ] || fail "the display prefix is not ready"
! grep -q "Graphics" "$work/calls" || fail "the display prefix got the null graphics driver"
grep -q "X11 Driver.*Decorated.*N" "$work/calls" || fail "the display prefix leaves captions to a window manager"

# 6. An unknown graphics kind is refused before anything is made.
: > "$work/calls"
if "$script" "$work/build/wineprefix-odd" vulkan 2> "$work/err"; then fail "an unknown graphics kind was accepted"; fi
[ ! -e "$work/build/wineprefix-odd" ] || fail "a prefix was made for an unknown graphics kind"
[ "$(calls)" -eq 0 ] || fail "wine ran for an unknown graphics kind"

[ "$failures" -eq 0 ] || exit 1
echo "ok: wine-prefix.sh"
