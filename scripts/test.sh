#!/usr/bin/env bash
# Runs every test: builds both presets from scratch if needed, then their test suites.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
for preset in win32 native; do
  echo "==> configuring and building the $preset preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
status=0
for preset in win32 native; do
  echo "==> testing the $preset preset"
  ctest --preset "$preset" || status=1
done
exit $status
