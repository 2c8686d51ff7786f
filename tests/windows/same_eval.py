#!/usr/bin/env python3
"""Drives a .gau file through panelhost.exe and its Linux twin through panelhost with one
eval script, and holds the two runs' every result to each other, to the last bit.

    same_eval.py WINDOWS_PROGRAM MODULE.gau LINUX_PANELHOST MODULE.so

The script is made from the module's own dump: every gauge placed with no parameter
text and with each of a few texts the modules read, every token any element or
callback may look up swept through values of both signs for a simulated minute with a
report at every step, then every mouse area pressed at its middle and let go. The
doubles of two runs are the same bits when their JSON texts are the same numbers.
"""
import json
import shlex
import subprocess
import sys

PARAMETER_TEXTS = [None, "1", "2", "4", "s1"]
TOKENS = range(1, 1000)  # every token number either module reads lies below 1000
STEPS = 60
UPDATES_PER_STEP = 18  # a simulated second each


def run(command, arguments, text=None):
    result = subprocess.run(command + arguments, input=text, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command + arguments)} failed ({result.returncode}): {result.stderr.strip()}")
    return [line for line in result.stdout.splitlines() if line.strip()]


def token_value(token, step):
    # Smooth enough for filters and needles to follow, both signs, many magnitudes.
    return round(((token * 37 + step * 11) % 400 - 150) * (1 + token % 7) / 3.0 + step * 0.125, 6)


def script(module_file, dump):
    lines = [{"command": "load", "module": module_file}]
    placements = []
    for gauge in dump["gauges"]:
        for k, text in enumerate(PARAMETER_TEXTS):
            place = {"command": "place", "id": f"g{gauge['index']}_{k}", "gauge": gauge["name"]}
            if text is not None:
                place["parameters"] = text
            lines.append(place)
            placements.append((place["id"], gauge))
    for step in range(STEPS):
        lines.append({"command": "tokens", "set": {str(t): token_value(t, step) for t in TOKENS}})
        lines.append({"command": "update", "count": UPDATES_PER_STEP})
        lines.append({"command": "report"})
    for placement, gauge in placements:
        for area in gauge["mouse"]:
            if area["type"] != 2:
                continue
            x, y, w, h = area["box"]
            at = [x + w // 2, y + h // 2]
            lines.append({"command": "mouse", "id": placement, "action": "press", "at": at})
            lines.append({"command": "mouse", "id": placement, "action": "release", "at": at})
        lines.append({"command": "update"})
        lines.append({"command": "report", "id": placement})
    return "".join(json.dumps(line) + "\n" for line in lines)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    windows_program, windows_module = shlex.split(sys.argv[1]), sys.argv[2]
    linux_program, linux_module = [sys.argv[3]], sys.argv[4]
    dump = json.loads("\n".join(run(linux_program, ["dump", linux_module])))
    linux = run(linux_program, ["eval"], script(linux_module, dump))
    windows = run(windows_program, ["eval"], script(windows_module, dump))
    if len(windows) != len(linux):
        sys.exit(f"{len(windows)} results on Windows, {len(linux)} on Linux")
    for w, n in zip(windows, linux):
        if json.loads(w) != json.loads(n):
            sys.exit(f"results differ:\n  Windows: {w[:2000]}\n  Linux:   {n[:2000]}")
    sounds = sum(len(json.loads(n).get("sounds", [])) for n in linux)
    print(f"{windows_module}: {len(linux)} results the same on both builds ({sounds} sounds started)")


if __name__ == "__main__":
    main()
