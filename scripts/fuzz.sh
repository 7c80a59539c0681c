#!/usr/bin/env bash
# Coverage-guided fuzzing with libFuzzer: scripts/fuzz.sh [TARGET|all] [SECONDS]
# Builds the fuzz preset (clang-14) and runs one target, or every target one after another, for SECONDS each
# (default 60) on a single core. Each target works on its own corpus outside git (build/fuzz/corpus/TARGET),
# seeded from fuzz/corpus/TARGET. A crash, leak, time-out or out-of-memory input is kept in
# fuzz/crashes/TARGET/ and the script fails; the figures of every run are printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

TARGETS=(fuzz_reg_file fuzz_config_files fuzz_matcher_differential fuzz_hardware_blocks fuzz_file_codec
         fuzz_server_reply fuzz_upload_text)
target="${1:-all}"
seconds="${2:-60}"
if [[ "$target" == all ]]; then
  selected=("${TARGETS[@]}")
elif [[ " ${TARGETS[*]} " == *" $target "* ]]; then
  selected=("$target")
else
  echo "unknown target '$target'; one of: all ${TARGETS[*]}" >&2
  exit 2
fi
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "SECONDS must be a positive whole number, not '$seconds'" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${selected[@]}"

# Options of a target beyond the common ones.
extra_options() {
  case "$1" in
    # The database file may be a few MiB; its inputs grow there only slowly.
    fuzz_file_codec) echo "-max_len=3145728" ;;
    fuzz_reg_file) echo "-max_len=32768" ;;
    *) echo "-max_len=8192" ;;
  esac
}

failed=()
summary=()
for name in "${selected[@]}"; do
  work="build/fuzz/corpus/$name"
  crashes="fuzz/crashes/$name"
  log="build/fuzz/logs/$name.log"
  mkdir -p "$work" "$crashes" "$(dirname "$log")"
  # Seeds join the working corpus; what the fuzzer found before stays.
  cp -n fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true
  options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=30 -rss_limit_mb=2560
           -artifact_prefix="$crashes/" $(extra_options "$name"))
  [[ -f "fuzz/$name.dict" ]] && options+=(-dict="fuzz/$name.dict")

  echo "== $name: ${seconds} s"
  status=0
  build/fuzz/bin/"$name" "${options[@]}" "$work" >"$log" 2>&1 || status=$?

  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
  ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
  stat() { sed -nE "s/^stat::$1: *([0-9]+).*/\\1/p" "$log" | tail -n 1; }
  runs=$(stat number_of_executed_units)
  rate=$(stat average_exec_per_sec)
  rss=$(stat peak_rss_mb)
  # libFuzzer's own corpus: the inputs that add coverage, and their total size.
  corpus=$(sed -nE 's/.* corp: ([0-9]+\/[0-9]+[A-Za-z]*).*/\1/p' <<<"$last")
  line=$(printf '%-26s execs %-10s exec/s %-7s cov %-6s ft %-7s corpus %-12s peak RSS %s MB' \
         "$name" "${runs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "${corpus:-?}" "${rss:-?}")
  if [[ $status -ne 0 ]]; then
    line+="  FAILED (exit $status, log $log)"
    failed+=("$name")
    grep -E 'ERROR|SUMMARY|FUZZ PROPERTY|Test unit written' "$log" | head -n 8 >&2 || true
  fi
  summary+=("$line")
  echo "$line"
done

echo
echo "Figures (${seconds} s per target):"
printf '  %s\n' "${summary[@]}"
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "Failed: ${failed[*]}; reproducers in fuzz/crashes/<target>/" >&2
  exit 1
fi
