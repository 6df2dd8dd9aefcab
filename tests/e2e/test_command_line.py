# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The command line of the real binary: --help and --version answer without a
display, anything unknown is refused before a window could open, and Qt's own
options still reach Qt."""

import os
import re
import subprocess
import tempfile
import unittest

from kalimbra_e2e import BINARY, VERSION, WINDOW, XServer, poll

MANUAL = os.environ.get("KALIMBRA_MANUAL", "")
USAGE = "Usage: kalimbra [options]\n"


def headless_env(**extra):
    """The environment of an SSH session: no display of any kind."""
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(extra)
    return env


def run_headless(*arguments):
    return subprocess.run([BINARY, *arguments], env=headless_env(LANG="fr_FR.UTF-8"),
                          capture_output=True, text=True, timeout=30)


class AnswersWithoutADisplay(unittest.TestCase):
    def test_help_prints_the_usage_on_standard_output(self):
        for option in ("--help", "-h"):
            with self.subTest(option=option):
                result = run_headless(option)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertTrue(result.stdout.startswith(USAGE), result.stdout)
                self.assertIn("--version", result.stdout)

    def test_version_prints_the_name_and_the_number(self):
        for option in ("--version", "-v"):
            with self.subTest(option=option):
                result = run_headless(option)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (0, "kalimbra %s\n" % VERSION, ""))

    def test_anything_unknown_prints_the_usage_and_fails(self):
        # Status 1, not the platform plugin's abort: nothing tried to reach a display.
        for arguments, error in ((["--bogus"], "Unknown option 'bogus'."),
                                 (["-x"], "Unknown option 'x'."),
                                 (["-display"], "Missing value after '-display'."),
                                 (["patient.txt"], "Unexpected argument 'patient.txt'.")):
            with self.subTest(arguments=arguments):
                result = run_headless(*arguments)
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertTrue(result.stderr.startswith("kalimbra: %s\n%s" % (error, USAGE)),
                                result.stderr)

    def test_a_platform_that_cannot_start_ends_with_status_1_and_qts_reason(self):
        # Qt itself would abort (status 134); nothing may end that way.
        for arguments in ([], ["-platform", "bogus"], ["-display", ":9999"], ["--"]):
            with self.subTest(arguments=arguments):
                result = run_headless(*arguments)
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertIn("kalimbra: This application failed to start because no Qt "
                              "platform plugin could be initialized.", result.stderr)

    def test_the_manual_page_documents_every_option_of_the_help(self):
        with open(MANUAL, encoding="utf-8") as f:
            manual = f.read().replace("\\-", "-")
        shown = re.findall(r"^\s+(-\w), (--\w+)", run_headless("--help").stdout, re.M)
        self.assertTrue(shown)
        for short, long in shown:
            self.assertRegex(manual, r"(?m)^\.TP\n\\fB%s\\fR, \\fB%s\\fR" % (short, long))


class PassesQtsOptionsToQt(unittest.TestCase):
    def start(self, arguments, env):
        log = tempfile.TemporaryFile(mode="w+")
        self.addCleanup(log.close)
        process = subprocess.Popen([BINARY, *arguments], stdout=log, stderr=subprocess.STDOUT,
                                   env=dict(env, QT_LOGGING_RULES="kalimbra.*.info=true"))
        self.addCleanup(process.wait, timeout=10)
        self.addCleanup(process.kill)

        def started():
            log.seek(0)
            text = log.read()
            return "kalimbra.startup" in text or process.poll() is not None

        poll(started, 20)
        log.seek(0)
        self.assertIsNone(process.poll(), "the application ended: " + log.read())
        return process

    def test_platform_chooses_the_platform_plugin_in_every_spelling(self):
        runtime = tempfile.TemporaryDirectory()
        self.addCleanup(runtime.cleanup)
        for arguments in (["-platform", "offscreen"], ["--platform", "offscreen"],
                          ["-platform=offscreen"], ["--platform=offscreen"]):
            with self.subTest(arguments=arguments):
                process = self.start(arguments, headless_env(LANG="fr_FR.UTF-8",
                                                             XDG_RUNTIME_DIR=runtime.name))
                process.kill()
                process.wait(timeout=10)

    def test_display_style_and_reverse_open_the_window_on_that_display(self):
        x = XServer()
        self.addCleanup(x.stop)
        env = headless_env(LANG="fr_FR.UTF-8", XDG_RUNTIME_DIR=x.runtime)
        process = self.start(["--display=" + x.display, "-style", "Fusion", "-reverse"], env)
        windows = subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(process.pid),
             "--name", "KALIMBRA"], env=x.env(), capture_output=True, text=True).stdout.split()
        self.assertEqual(len(windows), 1)
        geometry = x.run("xdotool", "getwindowgeometry", "--shell", windows[0])
        self.assertIn("WIDTH=%d\nHEIGHT=%d" % WINDOW, geometry)


if __name__ == "__main__":
    unittest.main()
