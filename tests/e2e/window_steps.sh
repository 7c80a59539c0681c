# Sourced by the end-to-end scripts of the window programs (the collector and the tray agent). Expects drive
# (quilldriver.exe under Wine) and fail to be defined.

# finish PID EXPECTED [SECONDS]: the program (its launcher's pid) ends by itself in time (default 60 s) with
# the expected exit code.
finish() {
  local pid=$1 expected=$2 seconds=${3:-60} code=0 waited=0
  while kill -0 "$pid" 2>/dev/null; do
    [ "$waited" -lt $((seconds * 10)) ] || fail "the program (launcher $pid) still runs after $seconds s"
    sleep 0.1
    waited=$((waited + 1))
  done
  wait "$pid" || code=$?
  [ "$code" -eq "$expected" ] || fail "exit code $code, expected $expected"
}

# expect_box CAPTION TEXT [TIMEOUT_MS]: a message box with exactly this caption and text appears (default
# within 30 s) and is pressed.
expect_box() {
  local got
  got=$(drive message-box --timeout "${3:-30000}") || fail "no message box (expected \"$1\" / \"$2\")"
  [ "$got" = "$1"$'\n'"$2" ] || fail "message box: got [$got], expected [$1 / $2]"
}
