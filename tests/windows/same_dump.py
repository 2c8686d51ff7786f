#!/usr/bin/env python3
"""Holds a .gau file's dump by panelhost.exe to its Linux twin's dump by panelhost.

    same_dump.py WINDOWS_PROGRAM MODULE.gau LINUX_PANELHOST MODULE.so

WINDOWS_PROGRAM is the command line that runs panelhost.exe (scripts/wine-run.sh with
its build folder and the program). Both dumps are read as JSON and compared field for
field; every field that differs is named by its path.
"""
import json
import shlex
import subprocess
import sys


def dump(command, module):
    result = subprocess.run(command + ["dump", module], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} dump {module} failed ({result.returncode}): {result.stderr.strip()}")
    return json.loads(result.stdout)


def differences(windows, linux, path="$"):
    if type(windows) is not type(linux):
        return [f"{path}: {windows!r} on Windows, {linux!r} on Linux"]
    if isinstance(windows, dict):
        found = []
        for key in sorted(set(windows) | set(linux)):
            if key not in windows or key not in linux:
                found.append(f"{path}.{key}: only on {'Windows' if key in windows else 'Linux'}")
            else:
                found += differences(windows[key], linux[key], f"{path}.{key}")
        return found
    if isinstance(windows, list):
        if len(windows) != len(linux):
            return [f"{path}: {len(windows)} entries on Windows, {len(linux)} on Linux"]
        return [d for i, (w, n) in enumerate(zip(windows, linux)) for d in differences(w, n, f"{path}[{i}]")]
    return [] if windows == linux else [f"{path}: {windows!r} on Windows, {linux!r} on Linux"]


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    windows = dump(shlex.split(sys.argv[1]), sys.argv[2])
    linux = dump([sys.argv[3]], sys.argv[4])
    found = differences(windows, linux)
    for line in found:
        print(line)
    if found:
        sys.exit(f"{len(found)} fields differ")
    gauges = len(windows.get("gauges", []))
    print(f"{sys.argv[2]}: the same {gauges} gauges, records and resources as {sys.argv[4]}")


if __name__ == "__main__":
    main()
