#!/usr/bin/env bash
# Runs every test: builds the four presets from scratch if needed (the Windows modules,
# the native build, the native build again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets of the host's readers), then their
# test suites; each fuzz target runs for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
presets=(win32 native sanitize fuzz)
for preset in "${presets[@]}"; do
  echo "==> configuring and building the $preset preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
status=0
for preset in "${presets[@]}"; do
  echo "==> testing the $preset preset"
  ctest --preset "$preset" || status=1
done
exit $status
