#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config python3 valgrind libasan8 libubsan1 clang libclang-rt-14-dev
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  libcairo2-dev libfontconfig-dev libdeflate-dev zlib1g-dev fonts-liberation fonts-dseg
  libcli11-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  espeak-ng sox ffmpeg
  wine wine32:i386
  libcpp-httplib-dev chromium
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "==> installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  # wine32 runs the 32-bit .gau files in a Windows process for the Windows tests.
  dpkg --print-foreign-architectures | grep -qx i386 || $SUDO dpkg --add-architecture i386
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "==> build dependencies already installed"
fi

# Node.js and npm for the live page's browser test, from Debian unless the machine has them.
if ! command -v npm >/dev/null; then
  echo "==> installing: nodejs npm"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends nodejs npm
fi
# Playwright's library (no browser of its own: the test drives Debian's Chromium), at the
# versions of the lock file, in the test's own folder.
e2e="$(dirname "$0")/../tests/host/serve"
if ! cmp -s "$e2e/package-lock.json" "$e2e/node_modules/.installed-lock.json"; then
  echo "==> installing the browser test's npm packages"
  (cd "$e2e" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$e2e/package-lock.json" "$e2e/node_modules/.installed-lock.json"
fi
