#!/usr/bin/env python3
"""Start-up of the application against the minimal baseline window.

Both programs mark the end of their first paint with one "kalimbra.startup"
logging line written by kalimbra::traceStartupDone(). Three figures each:
instructions under callgrind up to that function's return (repeatable), the
wall time from launch to the line over alternating runs (noisy), and the peak
resident memory once started.

  bench/startup_bench.py build/release/app/kalimbra build/release/bench/baseline_window
"""

import argparse
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from kalimbra_e2e import XServer  # noqa: E402

TRACE = "kalimbra.startup"


def launch(x, command, log):
    env = x.env(LANG="fr_FR.UTF-8", QT_LOGGING_RULES="kalimbra.*.info=true")
    env.pop("LC_ALL", None)
    return subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)


def wait_for_trace(process, log, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        log.seek(0)
        if TRACE in log.read():
            return time.monotonic()
        if process.poll() is not None:
            raise RuntimeError("the program ended before its trace")
        time.sleep(0.002)
    raise RuntimeError("no trace within %d s" % timeout)


def wall_seconds(binary):
    x = XServer()
    try:
        with tempfile.TemporaryFile(mode="w+") as log:
            start = time.monotonic()
            process = launch(x, [binary], log)
            seconds = wait_for_trace(process, log, 30) - start
            process.kill()
            process.wait()
            return seconds
    finally:
        x.stop()


def peak_resident_kib(binary):
    """VmHWM once the first paint is done and the start-up has settled."""
    x = XServer()
    try:
        with tempfile.TemporaryFile(mode="w+") as log:
            process = launch(x, [binary], log)
            wait_for_trace(process, log, 30)
            time.sleep(0.5)
            with open("/proc/%d/status" % process.pid) as status:
                peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
            process.kill()
            process.wait()
            return peak
    finally:
        x.stop()


def instructions(binary):
    x = XServer()
    folder = tempfile.mkdtemp(prefix="kalimbra-callgrind-")
    try:
        out = os.path.join(folder, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", "--dump-after=*traceStartupDone*",
                   "--callgrind-out-file=" + out, binary]
        with tempfile.TemporaryFile(mode="w+") as log:
            process = launch(x, command, log)
            deadline = time.monotonic() + 600
            while not glob.glob(out + ".1") and time.monotonic() < deadline:
                time.sleep(0.2)
            time.sleep(0.5)
            process.kill()
            process.wait()
        with open(out + ".1") as dump:
            for line in dump:
                if line.startswith(("summary:", "totals:")):
                    return int(line.split()[1])
        raise RuntimeError("no totals in the callgrind dump")
    finally:
        x.stop()
        subprocess.run(["rm", "-rf", folder])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("application")
    parser.add_argument("baseline")
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()

    app_instructions = instructions(args.application)
    base_instructions = instructions(args.baseline)
    app_times, base_times = [], []
    for _ in range(args.runs):
        app_times.append(wall_seconds(args.application))
        base_times.append(wall_seconds(args.baseline))
    app_ms = statistics.median(app_times) * 1000
    base_ms = statistics.median(base_times) * 1000
    app_kib = statistics.median(peak_resident_kib(args.application) for _ in range(3))
    base_kib = statistics.median(peak_resident_kib(args.baseline) for _ in range(3))

    print("%-28s %16s %16s %8s" % ("start-up to first paint", "application", "baseline", "ratio"))
    print("%-28s %16d %16d %8.3f" % ("instructions (callgrind)", app_instructions,
                                     base_instructions, app_instructions / base_instructions))
    print("%-28s %16.1f %16.1f %8.2f" % ("wall time, median ms", app_ms, base_ms, app_ms / base_ms))
    print("%-28s %16d %16d %8.2f" % ("peak resident (VmHWM), KiB", app_kib, base_kib,
                                     app_kib / base_kib))
    print("goals: instructions and peak memory at most 1.3 times the baseline's")


if __name__ == "__main__":
    main()
