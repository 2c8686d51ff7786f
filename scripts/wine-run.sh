#!/usr/bin/env bash
# Runs a Windows program under wine, headless, in the build folder's own prefix: Wine's
# null display driver, so that windows are made without an X server, and ALSA's null
# device as the default, so that DirectSound opens without a sound card. The prefix is
# made on first use.
#   scripts/wine-run.sh BUILD_DIR PROGRAM.exe [ARGUMENT...]
#   scripts/wine-run.sh BUILD_DIR --keep-server SECONDS
# The second form keeps the wine server running between programs: each then starts in
# a fraction of a second instead of about one.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR PROGRAM.exe [ARGUMENT...] | $0 BUILD_DIR --keep-server SECONDS" >&2
  exit 2
fi
build=$(realpath "$1")
shift
export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
# No browser or .NET stand-ins to install, and a crash ends the program instead of
# waiting in the debugger.
export WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe=d"
export ALSA_CONFIG_PATH=$build/wine-alsa.conf
unset DISPLAY WAYLAND_DISPLAY

make_prefix() {
  cat >"$ALSA_CONFIG_PATH" <<'CONF'
</usr/share/alsa/alsa.conf>
pcm.!default { type null }
CONF
  rm -rf "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d alsa /f >/dev/null 2>&1
  wineserver --wait
  touch "$WINEPREFIX/.headless"
}

(
  flock 9
  [ -e "$WINEPREFIX/.headless" ] || make_prefix
) 9>"$build/wineprefix.lock"

if [ "$1" = --keep-server ]; then
  # A server that runs already is kept as it is. Wine's own services start with the
  # first program and live as long as the server: started here, they hold no test's
  # output open.
  wineserver --persistent="${2:?seconds}" 2>/dev/null || true
  wine cmd /c exit </dev/null >/dev/null 2>&1
  exit 0
fi
exec wine "$@"
