#!/usr/bin/env bash
# The main job: builds the modules for Linux and Windows and panelhost, then renders the
# demo panels into out/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
for preset in win32 native; do
  echo "==> configuring and building the $preset preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
./scripts/demo.sh build/native/out out
