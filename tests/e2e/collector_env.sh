# Sourced by the collector's end-to-end scripts after tool_runner.sh (which gives $work and $e2e_dir).
# Expects $quillon (Quillon.exe of the build) and $driver (quilldriver.exe).
runner="$e2e_dir/../../scripts/wine-run.sh"
# One prefix for the build tree, whichever folder the program is started from.
export QUILL_WINEPREFIX=${QUILL_WINEPREFIX:-$(cd "$(dirname "$quillon")/.." && pwd)/wineprefix}
"$e2e_dir/../../scripts/wine-prefix.sh" "$QUILL_WINEPREFIX"

drive() { "$runner" "$driver" "$@"; }
source "$e2e_dir/window_steps.sh"

temp_dir() { echo "$QUILL_WINEPREFIX"/drive_c/users/*/Temp; }
# The collector leaves one log file per run in the temporary folder; those of this test are removed at the end
# by remove_new_logs.
ls $(temp_dir) > "$work/temp.initial"
# new_log BEFORE_LISTING: the log file that appeared since the listing was taken.
new_log() { echo "$(temp_dir)/$(ls $(temp_dir) | grep '^Log' | grep -vxF -f "$1" | sed -n 1p)"; }
remove_new_logs() {
  ls $(temp_dir) | grep '^Log' | grep -vxF -f "$work/temp.initial" | sed "s|^|$(temp_dir)/|" | xargs -r rm -f
}

# install_collector FOLDER: the program with SQLite beside it.
install_collector() {
  mkdir -p "$1"
  cp "$quillon" "$1/Quillon.exe"
  cp "$(dirname "$quillon")/sqlite3.dll" "$1/"
}
