# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Runs a command with a private print queue of the chosen variant.

    python3 -m harness.print_queue --variant default -- COMMAND [ARGS...]

The command finds the scheduler through CUPS_SERVER, the capture folder
through KALIMBRA_CAPTURE_DIR and the queue's name through
KALIMBRA_PRINT_QUEUE, and the scheduler's process through KALIMBRA_CUPSD_PID
(none for the variant "none"). With --fake-servers, every misbehaving server
of fake_servers runs too, and KALIMBRA_FAKE_PRINT_SERVERS lists them as
kind=address pairs separated by blanks. The scheduler is stopped when the
command ends, also on failure or on SIGTERM. The exit status is the command's.
"""

import argparse
import contextlib
import signal
import subprocess
import sys

from harness.print_queue import QUEUE, VARIANTS, PrintQueue
from harness.print_queue.fake_servers import FakeServers


def main():
    parser = argparse.ArgumentParser(prog="python3 -m harness.print_queue")
    parser.add_argument("--variant", choices=VARIANTS, default="default")
    parser.add_argument("--fake-servers", action="store_true")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command given")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    with PrintQueue(args.variant) as queue, contextlib.ExitStack() as stack:
        env = dict(queue.env(), KALIMBRA_CAPTURE_DIR=queue.capture, KALIMBRA_PRINT_QUEUE=QUEUE)
        if queue.process is not None:
            env["KALIMBRA_CUPSD_PID"] = str(queue.process.pid)
        if args.fake_servers:
            servers = stack.enter_context(FakeServers(queue.socket if queue.process else None))
            env["KALIMBRA_FAKE_PRINT_SERVERS"] = servers.env_value()
        return subprocess.run(command, env=env).returncode


if __name__ == "__main__":
    sys.exit(main())
