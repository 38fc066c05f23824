#!/usr/bin/env python3
"""Times commands in interleaved rounds: every round runs each command once, in turn, so that
a change in the machine's load touches all of them alike. Prints the min and the median
wall-clock time of each, and each one's median against the first's.

usage: interleave.py ROUNDS PREPARE -- COMMAND -- COMMAND ...
PREPARE runs through the shell before every timed run and is not timed ("" for none)."""

import os
import shlex
import statistics
import subprocess
import sys
import time


def main():
    rounds = int(sys.argv[1])
    prepare = sys.argv[2]
    words = sys.argv[3:]
    commands = []
    for word in words:
        if word == "--":
            commands.append([])
        else:
            commands[-1].append(word)
    times = [[] for _ in commands]
    for round_ in range(rounds + 1):  # round 0 warms the caches and is not counted
        for command, spent in zip(commands, times):
            if prepare:
                subprocess.run(prepare, shell=True, check=True)
            start = time.perf_counter()
            subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
            if round_ > 0:
                spent.append(time.perf_counter() - start)
    base = statistics.median(times[0])
    for command, spent in zip(commands, times):
        median = statistics.median(spent)
        print(f"  {min(spent) * 1000:8.1f} ms min {median * 1000:8.1f} ms median "
              f"{median / base:5.2f} x   {shlex.join([os.path.basename(command[0]), *command[1:]])}")


main()
