#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Idle cost of the running application, with the about box hidden and shown,
against the floor of the shown box: its fading line alone.

Starts the binary on a private Xvfb, waits for its start-up trace and
measures over a window of wall time with the about box hidden. Then it shows
the about box (the About picture clicked) and starts the floor beside it on
the same X server (bench/fading_line_floor.cpp: a window of the box's size
with the box's background and the same line, font, timeline and mix,
repainting only the pixels that change, without MIT-SHM), and measures both
over the same windows of wall time, in rounds:

- CPU: utime + stime from /proc/PID/stat (clock ticks), and the exact run
  time of every thread from /proc/PID/task/*/schedstat, per second of wall
  time: other work on the machine shows in these, so the rounds are printed;
- wake-ups: voluntary context switches per second, of the user-interface
  thread (the one the fading line's timer runs on) and of the whole process.

Then each program runs again alone under callgrind, which counts the
instructions of all its threads over a window of wall time while the line
fades (repeatable, unlike CPU time; callgrind slows the program down, which
only matters if a frame then takes longer than the 30 ms between frames).

Both the line and the floor mix the two renderings only where they differ,
so a pixel that both share keeps its value through a fade, where the exact
mix, truncating its two terms, would darken it by one level: that is the one
difference from the exact mix (every fade frame is within one level of it per
channel, and every held line is pixel-identical to the line's own rendering).

Goals: hidden, at most 0.1 % of one core and no wake-ups of the fader's own;
shown, at most 1.3 times the floor.

  bench/idle_bench.py build/release/app/kalimbra build/release/bench/fading_line_floor \
      [--seconds 17.73] [--rounds 5] [--callgrind-seconds 17.73]
"""

import argparse
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests"))
from harness.design import ORIGIN  # noqa: E402
from harness.x_server import XServer, poll  # noqa: E402
from startup_bench import launch, wait_for_trace  # noqa: E402

ABOUT = (ORIGIN[0] + 525, ORIGIN[1] + 108)  # the About picture on the screen
TICKS = os.sysconf("SC_CLK_TCK")
FLOOR_GOAL = 1.3
# One pass through the nine lines, 1970 ms each: a window of whole passes
# holds the same frames wherever it starts.
PASS_SECONDS = 9 * 1.970


def stat_ticks(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def run_nanoseconds(pid):
    total = 0
    for path in glob.glob("/proc/%d/task/*/schedstat" % pid):
        with open(path) as schedstat:
            total += int(schedstat.read().split()[0])
    return total


def voluntary_switches(status_path):
    with open(status_path) as status:
        for line in status:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    return 0


def all_switches(pid):
    return sum(voluntary_switches(path) for path in glob.glob("/proc/%d/task/*/status" % pid))


def sample(pid):
    return {
        "ticks": stat_ticks(pid),
        "ns": run_nanoseconds(pid),
        "ui": voluntary_switches("/proc/%d/task/%d/status" % (pid, pid)),
        "all": all_switches(pid),
        "wall": time.monotonic(),
    }


def figures(start, end):
    wall = end["wall"] - start["wall"]
    return {
        "cpu_stat": 100.0 * (end["ticks"] - start["ticks"]) / TICKS / wall,
        "cpu_exact": 100.0 * (end["ns"] - start["ns"]) / 1e9 / wall,
        "ui_wakeups": (end["ui"] - start["ui"]) / wall,
        "all_wakeups": (end["all"] - start["all"]) / wall,
    }


def measure(pids, seconds):
    """The figures of each process over the same window of wall time."""
    start = [sample(pid) for pid in pids]
    time.sleep(seconds)
    end = [sample(pid) for pid in pids]
    return [figures(*pair) for pair in zip(start, end)]


def wait_for_box(x, pid, timeout=10):
    def shown():
        return subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name",
             "A propos"], env=x.env(), capture_output=True, text=True).stdout.split()
    if not poll(shown, timeout):
        raise RuntimeError("the about box did not show")


def open_about_box(x, process):
    x.run("xdotool", "mousemove", "--sync", str(ABOUT[0]), str(ABOUT[1]), "click",
          "--delay", "0", "1")
    wait_for_box(x, process.pid, timeout=120)
    # the pointer rests away from the windows, as it will while the box is shown
    x.run("xdotool", "mousemove", "--sync", "5", "1020")


def start(x, command, log):
    process = launch(x, command, log)
    wait_for_trace(process, log, 300)
    return process


def stop(process):
    process.kill()
    process.wait()


def side_by_side(application, floor, seconds, rounds):
    """The application's figures with the box hidden, then the box shown and
    the floor, round by round."""
    x = XServer()
    try:
        with tempfile.TemporaryFile(mode="w+") as app_log, \
                tempfile.TemporaryFile(mode="w+") as floor_log:
            app = start(x, [application], app_log)
            floor_process = None
            try:
                time.sleep(1.0)  # let the first paint's aftermath settle
                x.run("xdotool", "mousemove", "--sync", "5", "1020")
                hidden = measure([app.pid], seconds)[0]
                open_about_box(x, app)
                floor_process = start(x, [floor], floor_log)
                time.sleep(1.0)
                shown = [measure([app.pid, floor_process.pid], seconds) for _ in range(rounds)]
            finally:
                stop(app)
                if floor_process is not None:
                    stop(floor_process)
    finally:
        x.stop()
    return hidden, shown


def callgrind(command, x, folder, seconds, opens_box):
    out = os.path.join(folder, "callgrind.out")
    with tempfile.TemporaryFile(mode="w+") as log:
        process = start(x, ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out]
                        + command, log)
        try:
            if opens_box:
                open_about_box(x, process)
            time.sleep(3.0)
            subprocess.run(["callgrind_control", "--zero", str(process.pid)], check=True,
                           capture_output=True)
            began = time.monotonic()
            time.sleep(seconds)
            subprocess.run(["callgrind_control", "--dump", str(process.pid)], check=True,
                           capture_output=True)
            wall = time.monotonic() - began
        finally:
            stop(process)
    total = 0
    for dump in glob.glob(out + ".*"):
        with open(dump) as lines:
            for line in lines:
                if line.startswith(("summary:", "totals:")):
                    total += int(line.split()[1])
                    break
        os.remove(dump)
    return total / wall


def instructions_per_second(application, floor, seconds):
    x = XServer()
    folder = tempfile.mkdtemp(prefix="kalimbra-idle-callgrind-")
    try:
        return (callgrind([application], x, folder, seconds, opens_box=True),
                callgrind([floor], x, folder, seconds, opens_box=False))
    finally:
        x.stop()
        subprocess.run(["rm", "-rf", folder])


def report(name, figures, cpu_goal):
    verdict = "ok" if figures["cpu_exact"] <= cpu_goal else "OVER GOAL"
    print("%-7s CPU %.3f %% of one core (stat ticks: %.3f %%), goal %.1f %%: %s"
          % (name, figures["cpu_exact"], figures["cpu_stat"], cpu_goal, verdict))
    print("        wake-ups per second: user-interface thread %.2f, whole process %.2f"
          % (figures["ui_wakeups"], figures["all_wakeups"]))


def median(rounds, index, key):
    return statistics.median(figures[index][key] for figures in rounds)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("floor", help="the fading line alone")
    parser.add_argument("--seconds", type=float, default=PASS_SECONDS)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--callgrind-seconds", type=float, default=PASS_SECONDS)
    args = parser.parse_args()

    hidden, shown = side_by_side(args.binary, args.floor, args.seconds, args.rounds)
    app_instructions, floor_instructions = instructions_per_second(
        args.binary, args.floor, args.callgrind_seconds)

    print("over %.0f s each, the fading line steps 25 times per 1970 ms while shown "
          "(12.7 per second)" % args.seconds)
    print("note: the line and the floor mix their two renderings only where they differ, so a "
          "pixel both share keeps its value through a fade where the exact mix would darken it "
          "by one level: the one difference from the exact mix")
    report("hidden", hidden, 0.1)
    print("shown, side by side with the floor in %d rounds of %.0f s (CPU %% of one core, "
          "wake-ups per second of the whole process):" % (args.rounds, args.seconds))
    for number, (app, floor) in enumerate(shown, 1):
        print("  round %d: application %.3f %%, %.2f; floor %.3f %%, %.2f; CPU ratio %.2f"
              % (number, app["cpu_exact"], app["all_wakeups"], floor["cpu_exact"],
                 floor["all_wakeups"], app["cpu_exact"] / floor["cpu_exact"]))
    cpu_ratio = statistics.median(app["cpu_exact"] / floor["cpu_exact"] for app, floor in shown)
    print("%-44s %12s %12s %8s" % ("shown, medians of the rounds", "application", "floor",
                                   "ratio"))
    rows = [("CPU, % of one core", "cpu_exact", "%12.3f"),
            ("CPU by stat ticks, % of one core", "cpu_stat", "%12.3f"),
            ("wake-ups a second, user-interface thread", "ui_wakeups", "%12.2f"),
            ("wake-ups a second, whole process", "all_wakeups", "%12.2f")]
    for label, key, form in rows:
        app, floor = median(shown, 0, key), median(shown, 1, key)
        print(("%-44s " + form + " " + form + " %8.2f") % (label, app, floor,
                                                           app / floor if floor else 0.0))
    print("%-44s %12.0f %12.0f %8.2f" % ("instructions a second (callgrind, %.0f s)"
                                          % args.callgrind_seconds, app_instructions,
                                          floor_instructions,
                                          app_instructions / floor_instructions))
    print("shown: CPU %.2f times the floor (median of the rounds' ratios), goal at most %.1f: %s"
          % (cpu_ratio, FLOOR_GOAL, "ok" if cpu_ratio <= FLOOR_GOAL else "OVER GOAL"))


if __name__ == "__main__":
    main()
