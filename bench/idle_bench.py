#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Idle cost of the running application, with the about box hidden and shown.

Starts the binary on a private Xvfb, waits for its start-up trace, then
measures over a window of wall time, first with the about box hidden, then
with it shown (the About picture clicked):

- CPU: utime + stime from /proc/PID/stat (clock ticks), and the exact run
  time of every thread from /proc/PID/task/*/schedstat, per second of wall time;
- wake-ups: voluntary context switches per second, of the user-interface
  thread (the one the fading line's timer runs on) and of the whole process.

Goals: hidden, at most 0.1 % of one core and no wake-ups of the fader's own;
shown, at most 2 %.

  bench/idle_bench.py build/release/app/kalimbra [--seconds 20]
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from kalimbra_e2e import ORIGIN, XServer, poll  # noqa: E402
from startup_bench import wait_for_trace  # noqa: E402

ABOUT = (ORIGIN[0] + 525, ORIGIN[1] + 108)  # the About picture on the screen
TICKS = os.sysconf("SC_CLK_TCK")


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


def measure(pid, seconds):
    start = sample(pid)
    time.sleep(seconds)
    end = sample(pid)
    wall = end["wall"] - start["wall"]
    return {
        "cpu_stat": 100.0 * (end["ticks"] - start["ticks"]) / TICKS / wall,
        "cpu_exact": 100.0 * (end["ns"] - start["ns"]) / 1e9 / wall,
        "ui_wakeups": (end["ui"] - start["ui"]) / wall,
        "all_wakeups": (end["all"] - start["all"]) / wall,
    }


def wait_for_box(x, pid, timeout=10):
    def shown():
        return subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name",
             "A propos"], env=x.env(), capture_output=True, text=True).stdout.split()
    if not poll(shown, timeout):
        raise RuntimeError("the about box did not show")


def report(name, figures, cpu_goal):
    verdict = "ok" if figures["cpu_exact"] <= cpu_goal else "OVER GOAL"
    print("%-7s CPU %.3f %% of one core (stat ticks: %.3f %%), goal %.1f %%: %s"
          % (name, figures["cpu_exact"], figures["cpu_stat"], cpu_goal, verdict))
    print("        wake-ups per second: user-interface thread %.2f, whole process %.2f"
          % (figures["ui_wakeups"], figures["all_wakeups"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=20.0)
    args = parser.parse_args()

    x = XServer()
    try:
        with tempfile.TemporaryFile(mode="w+") as log:
            env = x.env(LANG="fr_FR.UTF-8", QT_LOGGING_RULES="kalimbra.*.info=true")
            env.pop("LC_ALL", None)
            process = subprocess.Popen([args.binary], env=env, stdout=log,
                                       stderr=subprocess.STDOUT)
            try:
                wait_for_trace(process, log, 30)
                time.sleep(1.0)  # let the first paint's aftermath settle
                # the pointer rests away from the window, as it will while shown
                x.run("xdotool", "mousemove", "--sync", "5", "5")
                hidden = measure(process.pid, args.seconds)
                x.run("xdotool", "mousemove", "--sync", str(ABOUT[0]), str(ABOUT[1]), "click",
                      "--delay", "0", "1")
                wait_for_box(x, process.pid)
                x.run("xdotool", "mousemove", "--sync", "5", "5")
                time.sleep(1.0)
                shown = measure(process.pid, args.seconds)
            finally:
                process.kill()
                process.wait()
    finally:
        x.stop()

    print("over %.0f s each, the fading line steps 25 times per 1970 ms while shown "
          "(12.7 per second)" % args.seconds)
    report("hidden", hidden, 0.1)
    report("shown", shown, 2.0)


if __name__ == "__main__":
    main()
