#!/usr/bin/env python3
"""Runs panel_bench on the full panel and prints its figures as the README gives them.

Times are medians of the repetitions of one run, and every ratio is taken from those
medians. The single-threaded benchmarks run on one core (--core), with the frame pipeline
of one worker, whose two threads then share that core: a frame's whole cost in run. The
frame pipeline, drawing on one thread and encoding on 1 to 8 others, runs apart, on the
cores --cores names or on any (the default), with a frame after an update beside it in
that same run.
The update cycle's instructions are counted in a third run of its benchmark under
valgrind's callgrind (instruction counts do not depend on how busy the machine is): per
placement per cycle in all, in the modules' own code (every call from outside a module
into it, with all it calls), and the rest, which is the host's.

    bench/panel_report.py [--bench build/native/out/panel_bench] [--repetitions 5] [--core 0] [--cores 4-12]
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

UPDATES_PER_SIMULATED_S = 18.0
MODULES = ("velmora.so", "Brisel_Engine.so", "Navrel_Instruments.so")
CYCLE_FUNCTION = "::update_cycle("  # the bench's own wrapper of one engine update
# Every placement is updated once a cycle. (The first cycle's call into the wrapper is
# made before callgrind starts collecting, so the wrapper's calls are one short.)
CYCLE_CALL = ("panelhost::Engine::update(", "panelhost::Placement::update(")
TARGETS = {"simulated_s_per_s": 50_000, "host_per_placement": 300, "whole_frame_copies": 4, "encode_share": 0.5}
PIPELINE = "frame_pipeline"
ONE_CORE_PIPELINE = PIPELINE + "/workers:1"
DRAWING_BOUND = 0.9  # the share of the time the drawing thread is busy beyond which it bounds the pipeline


def pinned(command, cores):
    return (["taskset", "-c", str(cores)] if cores is not None and shutil.which("taskset") else []) + command


def time_medians(bench, repetitions, cores, selection):
    """Medians of each benchmark's real and CPU (its own thread's) times, in seconds, and
    of its counters, keyed by its name with its argument ("frame_pipeline/workers:8")."""
    out = subprocess.run(
        pinned([bench, f"--benchmark_repetitions={repetitions}", "--benchmark_format=json",
                f"--benchmark_filter={selection}"], cores),
        check=True, capture_output=True, text=True).stdout
    runs = {}
    for entry in json.loads(out)["benchmarks"]:
        if entry.get("run_type") != "iteration":
            continue
        name = entry["run_name"].removesuffix("/real_time")
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[entry["time_unit"]]
        run = runs.setdefault(name, {"label": entry.get("label", "")})
        run.setdefault("real", []).append(entry["real_time"] * scale)
        run.setdefault("cpu", []).append(entry["cpu_time"] * scale)
        for counter in ("gauges", "png_bytes", "width", "height", "frames", "repeated"):
            if counter in entry:
                run.setdefault(counter, []).append(entry[counter])
    return {name: {key: value if key == "label" else statistics.median(value) for key, value in run.items()}
            for name, run in runs.items()}


class Names:
    """callgrind's compressed names: "(7) name" defines 7, "(7)" refers to it."""

    def __init__(self):
        self.by_id = {}

    def __call__(self, text):
        match = re.match(r"\((\d+)\)\s*(.*)", text)
        if not match:
            return text
        if match.group(2):
            self.by_id[match.group(1)] = match.group(2)
        return self.by_id[match.group(1)]


def count_instructions(bench, core, gauges):
    with tempfile.TemporaryDirectory() as directory:
        out = os.path.join(directory, "callgrind.out")
        subprocess.run(
            pinned(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                    f"--toggle-collect=*{CYCLE_FUNCTION}*", bench,
                    "--benchmark_filter=^engine_update_cycle/", "--benchmark_min_time=0.2"], core),
            check=True, capture_output=True)
        objects, functions = Names(), Names()
        total = module = placement_updates = 0
        ob = fn = cob = cfn = None
        call_pending = False
        with open(out) as lines:
            for line in lines:
                line = line.rstrip("\n")
                if line.startswith("ob="):
                    ob = objects(line[3:])
                elif line.startswith("cob="):
                    cob = objects(line[4:])
                elif line.startswith("fn="):
                    fn = functions(line[3:])
                elif line.startswith("cfn="):
                    cfn = functions(line[4:])
                elif line.startswith("calls="):
                    call_pending = int(line[6:].split()[0])
                elif line and (line[0].isdigit() or line[0] in "+-*"):
                    cost = int(line.split()[1]) if len(line.split()) > 1 else 0
                    if call_pending is not False:
                        callee_ob = cob or ob
                        if callee_ob.endswith(MODULES) and not ob.endswith(MODULES):
                            module += cost
                        if fn.startswith(CYCLE_CALL[0]) and cfn.startswith(CYCLE_CALL[1]):
                            placement_updates += call_pending
                        call_pending, cob = False, None
                    else:
                        total += cost
        if placement_updates == 0:
            sys.exit("callgrind saw no update cycle")
        return total, module, placement_updates // gauges


def met(condition):
    return "met" if condition else "not met"


def report_single_core(bench, repetitions, core):
    # The pipeline with one worker shares the one core with its drawing thread: what a
    # frame of run costs there, drawn, handed over, encoded and written.
    runs = time_medians(bench, repetitions, core, f"-{PIPELINE}/workers:([02-9]|[1-9][0-9])")
    # Each benchmark's time for one of its iterations; the pipeline's for one of its frames.
    medians = {name: run["real"] / run.get("frames", 1) for name, run in runs.items()}
    gauges = int(runs["engine_update_cycle"]["gauges"])
    copy_s = medians["layer_copy"]
    print(f"medians of {repetitions} repetitions, {gauges} placements, on core {core}:")
    print(f"{'benchmark':<28}{'time':>14}{'x layer_copy':>14}")
    for name, seconds in medians.items():
        label = name + " a frame" if name == ONE_CORE_PIPELINE else name
        print(f"{label:<28}{seconds * 1e6:>12.2f}us{seconds / copy_s:>14.3f}")
    simulated = 1.0 / UPDATES_PER_SIMULATED_S / medians["engine_update_cycle"]
    print(f"update cycle: {simulated:,.0f} simulated s per s (target at least {TARGETS['simulated_s_per_s']:,})")
    print(f"whole frame: {medians['whole_frame'] / copy_s:.2f} layer copies "
          f"(target at most {TARGETS['whole_frame_copies']})")
    encode = runs["frame_encode"]
    share = encode["real"] / medians[ONE_CORE_PIPELINE]
    against_drawing = encode["real"] / (medians["frame_after_update"] + encode["real"])
    print(f"frame of {encode['width']:.0f} x {encode['height']:.0f} encoded as run encodes it: "
          f"{encode['real'] * 1e3:.2f} ms, PNG of {encode['png_bytes'] / 1e3:,.0f} kB")
    print(f"encoding is {share:.0%} of a frame's cost in run on this one core ({ONE_CORE_PIPELINE}: "
          f"{medians[ONE_CORE_PIPELINE] * 1e3:.2f} ms a frame drawn, handed over, encoded and written; target at most "
          f"{TARGETS['encode_share']:.0%}: {met(share <= TARGETS['encode_share'])}), and {against_drawing:.0%} of "
          f"drawing and encoding alone (frame_after_update + frame_encode)")
    return gauges


def report_pipeline(bench, repetitions, cores):
    runs = time_medians(bench, repetitions, cores, f"^(frame_after_update|{PIPELINE})/")
    drawing_per_s = 1.0 / runs["frame_after_update"]["real"]
    pipelines = {int(name.split(":")[1]): run for name, run in runs.items() if name.startswith(PIPELINE)}
    where = "on cores " + cores if cores is not None else "on any core (not pinned)"
    print(f"run's frame pipeline, {where}, files on {pipelines[1]['label']}, medians of {repetitions} repetitions:")
    print(f"{'workers':>8}{'frames/s':>10}{'x 1 worker':>12}{'x drawing':>11}{'drawing thread':>16}{'busy':>7}"
          f"{'repeated':>10}")
    per_s = {}
    busy = {}
    for workers, run in sorted(pipelines.items()):
        per_s[workers] = run["frames"] / run["real"]
        busy[workers] = run["cpu"] / run["real"]
        print(f"{workers:>8}{per_s[workers]:>10.1f}{per_s[workers] / per_s[1]:>12.2f}"
              f"{per_s[workers] / drawing_per_s:>11.2f}{run['cpu'] / run['frames'] * 1e3:>13.2f} ms"
              f"{busy[workers]:>7.0%}{run['repeated']:>10.0f}")
    print(f"drawing alone (frame_after_update, same run): {drawing_per_s:.1f} frames/s; 'drawing thread' is the "
          "CPU time per frame of the thread that draws and hands frames over, 'busy' the share of the run's time "
          "it was on a core")
    # More workers cannot help once the drawing thread is busy all the time: there the
    # frames a second are bound by drawing, not by encoding.
    counts = sorted(per_s)
    grows = all(per_s[a] < per_s[b] or busy[a] >= DRAWING_BOUND for a, b in zip(counts, counts[1:]))
    bound = [w for w in counts if busy[w] >= DRAWING_BOUND]
    where = f", bound by the drawing thread from {bound[0]} workers on" if bound else ""
    print(f"frames/s grows with workers up to {counts[-1]} or until the drawing thread is busy "
          f"{DRAWING_BOUND:.0%} of the time{where}: {met(grows)}")
    if any(run["repeated"] for run in pipelines.values()):
        print("some frames repeated the one before and were not encoded: the figures above undercount encoding")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bench", default="build/native/out/panel_bench")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--core", type=int, default=0, help="the one core to run on (none: -1)")
    parser.add_argument("--cores", default=None,
                        help="the cores the frame pipeline runs on, as taskset takes them (4-12); it needs nine "
                             "for eight workers (default: any)")
    args = parser.parse_args()
    core = None if args.core < 0 else args.core

    gauges = report_single_core(args.bench, args.repetitions, core)
    report_pipeline(args.bench, args.repetitions, args.cores)

    if shutil.which("valgrind") is None:
        sys.exit("valgrind is not installed: no instruction counts")
    total, module, cycles = count_instructions(args.bench, core, gauges)
    per = lambda n: n / cycles / gauges
    print(f"update cycle instructions ({cycles} cycles under callgrind), per placement per cycle:")
    print(f"  all {per(total):,.0f}, modules' own code {per(module):,.0f}, "
          f"host {per(total - module):,.0f} (target at most {TARGETS['host_per_placement']})")


if __name__ == "__main__":
    main()
