#!/usr/bin/env python3
"""The render benchmarks, in one run, every comparison in interleaved rounds (each round runs
every command once, in turn), each output file removed before its run so that no run waits for
an earlier run's pages to reach the disk:
  - zarnmap render of a 256 x 256-cell map (8192 x 8192 pixels) to BMP and to PNG, beside Tiled's
    tmxrasterizer rendering the TMX that zarnmap tmx wrote to the same formats, after checking
    that each pair holds the same pixels; the goal is zarnmap at least 3 x faster for each;
  - nanoseconds per pixel of zarnmap render for 64 x 64, 256 x 256 and 1024 x 1024 cells, to BMP
    and to PNG: the cost should grow linearly with the pixels;
  - the peak memory of rendering 1024 x 1024 cells (32768 x 32768 pixels), from /usr/bin/time -v;
    the goal is under 128 MB.
Times are min and median in milliseconds.

usage: render-bench.py ZARNMAP DATA_FOLDER   (the folder make-bench-data.py filled)"""

import os
import re
import statistics
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
zarnmap, data = os.path.abspath(sys.argv[1]), sys.argv[2]
os.chdir(data)
MAX = ["--max-pixels", str(32768 * 32768)]


def render(map_name, out):
    return [zarnmap, "render", *MAX, "sheet.td", map_name, out]


def run(command, out):
    if os.path.exists(out):
        os.remove(out)
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def interleaved(commands, rounds):
    """commands: name -> (argv, output file); returns name -> list of seconds."""
    times = {name: [] for name in commands}
    for _ in range(rounds):
        for name, (command, out) in commands.items():
            times[name].append(run(command, out))
    for _, out in commands.values():
        os.remove(out)
    return times


def ms(seconds):
    return f"{min(seconds) * 1000:8.0f} {statistics.median(seconds) * 1000:8.0f}"


def versus_tiled():
    subprocess.run([zarnmap, "tmx", "sheet.td", "render.map", "render.tmx"], check=True)
    for fmt in ("bmp", "png"):
        subprocess.run(render("render.map", f"zarnmap.{fmt}"), check=True)
        subprocess.run(["tmxrasterizer", "render.tmx", f"tiled.{fmt}"], check=True,
                       stderr=subprocess.DEVNULL)
        subprocess.run([sys.executable, os.path.join(here, "same-pixels.py"), f"zarnmap.{fmt}",
                        f"tiled.{fmt}"], check=True)
    commands = {}
    for fmt in ("bmp", "png"):
        commands[f"zarnmap {fmt}"] = (render("render.map", f"zarnmap.{fmt}"), f"zarnmap.{fmt}")
        commands[f"tmxrasterizer {fmt}"] = (["tmxrasterizer", "render.tmx", f"tiled.{fmt}"], f"tiled.{fmt}")
    times = interleaved(commands, 10)
    print("== render of 256 x 256 cells (8192 x 8192 pixels), 10 interleaved rounds")
    print(f"{'':20} {'min ms':>8} {'median':>8}")
    for name, seconds in times.items():
        print(f"{name:20} {ms(seconds)}")
    for fmt in ("bmp", "png"):
        ours, theirs = times[f"zarnmap {fmt}"], times[f"tmxrasterizer {fmt}"]
        print(f"{fmt}: zarnmap {statistics.median(theirs) / statistics.median(ours):.2f} x faster by the "
              f"median, {min(theirs) / min(ours):.2f} x by the min (goal 3 x)")


def per_pixel():
    print("\n== ns per pixel of zarnmap render (min, median)")
    print(f"{'cells':12} {'pixels':>14} {'bmp min':>8} {'median':>8} {'png min':>8} {'median':>8}")
    for side, rounds in ((64, 20), (256, 10), (1024, 3)):
        name = "render.map" if side == 256 else f"render{side}.map"
        times = interleaved({fmt: (render(name, f"size.{fmt}"), f"size.{fmt}") for fmt in ("bmp", "png")}, rounds)
        pixels = (side * 32) ** 2
        cells = " ".join(f"{min(t) * 1e9 / pixels:8.2f} {statistics.median(t) * 1e9 / pixels:8.2f}"
                         for t in times.values())
        print(f"{side} x {side:<6} {pixels:14} {cells}")


def peak_memory():
    print("\n== peak memory of render of 1024 x 1024 cells (32768 x 32768 pixels; goal under 128 MB)")
    for fmt in ("bmp", "png"):
        out = f"peak.{fmt}"
        result = subprocess.run(["/usr/bin/time", "-v", *render("render1024.map", out)], check=True,
                                capture_output=True, text=True)
        kbytes = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", result.stderr).group(1))
        size = os.path.getsize(out)
        os.remove(out)
        print(f"{fmt}: {kbytes / 1024:.1f} MiB ({kbytes * 1024 / 1e6:.1f} MB) resident at most, "
              f"{size / 1e6:.0f} MB written")


versus_tiled()
per_pixel()
peak_memory()
