#!/usr/bin/env python3
"""A long autoplay session headless: resident memory after each mission, and the cost of
a game second over the run, tenth by tenth.

    python3 bench/session_soak.py [--binary build/release/app/gaveltown] [--missions 30] [--seed 7]
                                  [--clock 2026-12-22T10:00:00Z]

The game prints one line per mission as it ends; at each line the script reads the
process's resident set and its CPU time from /proc. Wall time per game second is noisy on
a shared machine, so CPU time per game second goes beside it.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

MISSION = re.compile(r"^mission (\d+): .*?([\d.]+) game s, (.*)$")


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime are the 14th and 15th fields of the whole line.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=os.path.join(here, "..", "build", "release", "app", "gaveltown"))
    ap.add_argument("--missions", type=int, default=30)
    ap.add_argument("--seed", type=int, default=7)
    # The game's offers and rewards follow the wall clock, so a run started at another
    # time of day may play differently; a fixed start keeps runs comparable.
    ap.add_argument("--clock", default="2026-12-22T10:00:00Z", help="the game's wall clock at start")
    ap.add_argument("--lines", help="also write the mission lines to this file")
    args = ap.parse_args()

    with tempfile.TemporaryDirectory(prefix="soak_") as data:
        cmd = [args.binary, "--headless", "--data-dir", data, "--clock", args.clock, "--seed", str(args.seed),
               "--autoplay", str(args.missions)]
        start = time.monotonic()
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        rows = []
        lines = []
        for line in proc.stdout:
            line = line.rstrip("\n")
            m = MISSION.match(line)
            if not m:
                continue
            lines.append(line)
            rows.append((int(m.group(1)), float(m.group(2)), rss_mb(proc.pid), time.monotonic() - start,
                         cpu_seconds(proc.pid), m.group(3)))
            print(f"mission {rows[-1][0]:3d}: {rows[-1][1]:7.1f} game s  rss {rows[-1][2]:7.1f} MB  "
                  f"wall {rows[-1][3]:8.1f} s  cpu {rows[-1][4]:8.1f} s  {rows[-1][5]}", flush=True)
        status = proc.wait()

    if args.lines:
        with open(args.lines, "w") as f:
            f.write("\n".join(lines) + "\n")
    if not rows:
        print("no mission lines; exit status", status)
        return 1

    print()
    by_number = {r[0]: r for r in rows}
    for n in (1, 10, 30):
        if n in by_number:
            print(f"resident memory after mission {n}: {by_number[n][2]:.1f} MB")
    if 1 in by_number and rows[-1][0] > 1:
        print(f"growth from mission 1 to {rows[-1][0]}: {100.0 * (rows[-1][2] / by_number[1][2] - 1.0):+.1f} %")

    print("\ntenth  missions  game s   wall ms/game s   cpu ms/game s")
    tenth = max(1, len(rows) // 10)
    prev_wall, prev_cpu = 0.0, 0.0
    for i in range(0, len(rows) - len(rows) % tenth if len(rows) >= 10 else len(rows), tenth):
        chunk = rows[i:i + tenth]
        game = sum(r[1] for r in chunk)
        wall, cpu = chunk[-1][3] - prev_wall, chunk[-1][4] - prev_cpu
        prev_wall, prev_cpu = chunk[-1][3], chunk[-1][4]
        print(f"{i // tenth + 1:5d}  {chunk[0][0]:3d}-{chunk[-1][0]:<3d}  {game:7.1f}  {1000 * wall / game:14.1f}  "
              f"{1000 * cpu / game:14.1f}")
    return status


if __name__ == "__main__":
    sys.exit(main())
