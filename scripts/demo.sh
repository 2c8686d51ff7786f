#!/usr/bin/env bash
# The demo: panelhost draws the shipped panel of all 34 gauges at cruise and flies it
# through an approach to touchdown, with its film, sound and contact sheet; and draws
# velmora at a few airspeeds and the engine gauges still and through a short climb.
#   ./scripts/demo.sh BUILD_OUT_DIR OUTPUT_DIR     (./scripts/demo.sh build/native/out out)
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_OUT_DIR OUTPUT_DIR" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
modules=$(realpath "$1")
out=$2
panelhost="$modules/panelhost"
demo=examples/demo
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for knots in 0 60 100 160 230; do
  printf '{"61": %s}\n' "$knots" >"$scratch/airspeed.json"
  name=$(printf 'velmora_%03dkt.png' "$knots")
  "$panelhost" render "$demo/velmora.cfg" --tokens "$scratch/airspeed.json" -o "$out/$name"
  echo "==> $out/$name"
done

"$panelhost" render "$demo/engine_panel.cfg" --tokens "$demo/engine_cruise.json" -o "$out/engine_panel.png"
echo "==> $out/engine_panel.png"
"$panelhost" run "$demo/engine_panel.cfg" "$demo/engine_climb.json" -o "$out/engine_climb" --frame-rate 2 >/dev/null
echo "==> $out/engine_climb/ (frames, film, audio.wav, events.jsonl)"
"$panelhost" render examples/full_panel.cfg --tokens examples/full_panel_cruise.json -o "$out/full_panel.png"
echo "==> $out/full_panel.png"
echo "==> flying the approach (three simulated minutes, six frames a second)"
"$panelhost" run examples/full_panel.cfg "$demo/full_approach.json" -o "$out/approach" --frame-rate 6
