#!/usr/bin/env python3
"""Prints one table of the benchmark results in Google Benchmark JSON files: min and median
over the repetitions of each figure, and where the goals file names them, its yardstick (run in
the same program), the ratio of the medians and the goal; then the medians of the counters a
frame benchmark gives a move (the program's and the X server's CPU, frames and pixels), and the
machine's load average as each program started."""
import json
import os
import statistics
import sys


def read_goals(path):
    """program, figure -> (yardstick or '', goal text). Goals are 'N x' the yardstick or an
    absolute time such as '2 ms'."""
    goals = {}
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            program, figure, yardstick, goal = (line.split("\t") + ["", "", ""])[:4]
            goals[(program, figure)] = (yardstick.strip(), goal.strip())
    return goals


UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


COUNTERS = [("app_us", "program {:.0f} us"), ("server_us", "X server {:.0f} us"), ("frames", "{:.3g} frames"),
            ("pixels", "{:.0f} pixels"), ("sleeps", "{:.2f} sleeps")]


def read_runs(path):
    """figure -> list of seconds per iteration, one per repetition, in the order run; figure ->
    counter -> values; the load averages when the program started."""
    with open(path) as f:
        data = json.load(f)
    runs, counters = {}, {}
    for run in data.get("benchmarks", []):
        if run.get("run_type") != "iteration" or run.get("error_occurred"):
            continue
        seconds = run["real_time"] * UNITS[run.get("time_unit", "ns")]
        runs.setdefault(run["run_name"], []).append(seconds)
        for name, _ in COUNTERS:
            if name in run:
                counters.setdefault(run["run_name"], {}).setdefault(name, []).append(run[name])
    return runs, counters, data.get("context", {}).get("load_avg", [])


def show(seconds):
    for unit in ("s", "ms", "us", "ns"):
        if seconds >= UNITS[unit] or unit == "ns":
            return f"{seconds / UNITS[unit]:.3g} {unit}"


def verdict(value, goal, ratio):
    text = goal.replace(" ", "")
    if text.endswith("x") and ratio is not None:
        return "met" if ratio <= float(text[:-1]) else "MISSED"
    for unit in ("ms", "us", "ns", "s"):
        if text.endswith(unit):
            return "met" if value <= float(text[: -len(unit)]) * UNITS[unit] else "MISSED"
    return ""


def main():
    goals = read_goals(sys.argv[1])
    header = ["program", "figure", "min", "median", "yardstick", "yardstick median", "ratio", "goal", ""]
    rows, moves, loads = [], [], []
    for path in sys.argv[2:]:
        program = os.path.basename(path).removesuffix(".json")
        runs, counters, load = read_runs(path)
        loads.append((program, load))
        for figure, values in counters.items():
            if "frames" not in values and "app_us" not in values:
                continue
            moves.append((figure, ", ".join(text.format(statistics.median(values[name]))
                                            for name, text in COUNTERS if name in values)))
        for figure, values in runs.items():
            median = statistics.median(values)
            yardstick, goal = goals.get((program, figure), ("", ""))
            base = statistics.median(runs[yardstick]) if yardstick in runs else None
            ratio = median / base if base else None
            rows.append([program, figure, show(min(values)), show(median), yardstick,
                         show(base) if base else "", f"{ratio:.2f}x" if ratio else "", goal,
                         verdict(median, goal, ratio) if goal else ""])
    widths = [max(len(str(r[i])) for r in [header] + rows) for i in range(len(header))]
    for row in [header, ["-" * w for w in widths]] + rows:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(row, widths)).rstrip())
    if moves:
        print("\nA move (medians):")
        width = max(len(figure) for figure, _ in moves)
        for figure, text in moves:
            print(f"  {figure.ljust(width)}  {text}")
    print("\nLoad average (1, 5, 15 min) as each program started:")
    for program, load in loads:
        print(f"  {program}: " + ", ".join(f"{value:.1f}" for value in load))


main()
