#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""All the figures in one table.

Builds the release preset, then runs the number-text benchmark, the start-up
comparison against the minimal window (instructions, wall time, peak memory
at scales 1 and 3), the idle benchmark (about box hidden, and shown against
the fading line alone), the print benchmark and the huge-paste benchmark and
the day of use (memory over 1,000 consultations), and prints their figures
against their goals.

  bench/figures.py
"""

import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
BUILD = os.path.join(ROOT, "build", "release")
APP = os.path.join(BUILD, "app", "kalimbra")
BASELINE = os.path.join(BUILD, "bench", "baseline_window")
FIRST_SCREEN = os.path.join(BUILD, "bench", "first_screen_window")
FADING_LINE_FLOOR = os.path.join(BUILD, "bench", "fading_line_floor")


def run(*command):
    result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True, check=True)
    return result.stdout


def number(pattern, text):
    return float(re.search(pattern, text, re.MULTILINE).group(1))


def main():
    run("cmake", "--preset", "release")
    run("cmake", "--build", "--preset", "release", "--parallel", str(os.cpu_count() or 2))

    numbers = run(os.path.join(BUILD, "bench", "number_text_bench"), "--benchmark_repetitions=5",
                  "--benchmark_report_aggregates_only=true")
    startup = run(sys.executable, "bench/startup_bench.py", APP, FIRST_SCREEN, BASELINE,
                  "--runs", "30")
    idle = run(sys.executable, "bench/idle_bench.py", APP, FADING_LINE_FLOOR)
    printing = run(sys.executable, "bench/print_bench.py", APP)
    pastes = run(sys.executable, "bench/huge_paste_bench.py", APP)
    day = run(sys.executable, "bench/day_of_use.py", APP)
    # from the 100th consultation on, past the first copy, print and about box
    day_growth = r"^\s+100 to\s+1000\s+VmRSS\s+"

    rows = [
        ("start-up instructions / first screen by hand",
         number(r"^instructions.*?([\d.]+) +[\d.]+$", startup), "<= 1.10"),
        ("start-up instructions / minimal window",
         number(r"^instructions.*?([\d.]+)$", startup), "-"),
        ("start-up wall time, median / first screen by hand",
         number(r"^wall time, median.*?([\d.]+) +[\d.]+$", startup), "-"),
        ("start-up wall time, median / minimal window",
         number(r"^wall time, median.*?([\d.]+)$", startup), "-"),
        ("peak resident memory / minimal window, scale 1",
         number(r"^peak resident, KiB, scale 1.*?([\d.]+)$", startup), "<= 1.10"),
        ("peak resident memory / minimal window, scale 3",
         number(r"^peak resident, KiB, scale 3.*?([\d.]+)$", startup), "<= 1.10"),
        ("idle CPU, about box hidden, % of a core", number(r"^hidden\s+CPU ([\d.]+) %", idle),
         "<= 0.1"),
        ("idle CPU, about box shown, % of a core",
         number(r"^CPU, % of one core\s+([\d.]+)", idle), "-"),
        ("idle CPU, the fading line alone, % of a core",
         number(r"^CPU, % of one core\s+[\d.]+\s+([\d.]+)", idle), "-"),
        ("idle CPU, about box shown / fading line alone",
         number(r"^shown: CPU ([\d.]+) times the floor", idle), "<= 1.3"),
        ("idle wake-ups a second, about box shown / alone",
         number(r"^wake-ups a second, whole process.*?([\d.]+)$", idle), "-"),
        ("idle instructions a second, shown / alone",
         number(r"^instructions a second.*?([\d.]+)$", idle), "-"),
        ("print, Enter to queue, median ms", number(r"handed to the queue, median ms\s+([\d.]+)",
                                                   printing), "<= 100"),
        ("print job, KB", number(r"captured job, KB\s+([\d.]+)", printing), "<= 300"),
        ("huge paste to the window answering, slowest s",
         number(r"^slowest paste to the window answering, s\s+([\d.]+)", pastes), "< 1"),
        ("huge paste, memory growth / pasted text",
         number(r"^largest memory growth / pasted text\s+([\d.]+)", pastes), "<= 10"),
        ("day of use, KB of VmRSS per consultation", number(day_growth + r"([-+\d.]+)", day),
         "-"),
        ("day of use, KB of heap per consultation",
         number(day_growth + r"\S+\s+in_use\s+([-+\d.]+)", day), "-"),
    ]
    for figure in ("GeneralNumberText/window", "ParseDecimalNumber/window",
                   "GeneralNumberText/extreme", "ParseDecimalNumber/extreme"):
        rows.append(("%s / C library" % figure,
                     number(re.escape(figure) + r"\s+/.*= ([\d.]+)$", numbers), "<= 1.0"))

    print("%-46s %10s  %s" % ("figure", "value", "goal"))
    for name, value, goal in rows:
        print("%-46s %10.3f  %s" % (name, value, goal))


if __name__ == "__main__":
    main()
