#!/usr/bin/env bash
# The main job: builds the modules for Linux and Windows and panelhost, installs the
# native panelhost with its modules into build/install, then renders the demo panels
# into out/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
for preset in win32 native; do
  echo "==> configuring and building the $preset preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
# panelhost as a command: build/install/bin on the PATH (the README's line).
cmake --install build/native --prefix build/install >/dev/null
echo "==> installed build/install/bin/panelhost"
./scripts/demo.sh build/native/out out
