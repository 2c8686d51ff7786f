#!/usr/bin/env bash
# The long run of every fuzz target: FUZZ_LONG_RUNS inputs each (ten million unless
# given), PARALLEL of them at once (default 2), each reporting its executions, new
# coverage and any crash, leak or sanitizer report. Hours of CPU at the default.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset fuzz -DFUZZ_LONG_RUNS="${FUZZ_LONG_RUNS:-10000000}" >/dev/null
cmake --build --preset fuzz
ctest --test-dir build/fuzz -L long -j "${PARALLEL:-2}" --output-on-failure -V 2>&1 |
  grep -E "Test +#|stat::number_of_executed_units|stat::new_units_added|ERROR|SUMMARY|tests passed|tests failed"
