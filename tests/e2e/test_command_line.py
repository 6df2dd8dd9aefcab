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

from harness.application import BINARY
from harness.design import VERSION, WINDOW
from harness.x_server import XServer, poll

# The manual page's sources, English and French.
MANUALS = [path for path in os.environ.get("KALIMBRA_MANUALS", "").split(":") if path]
USAGE = "Utilisation : kalimbra [options]\n"
LICENCE = ("Copyright © 2026 les contributeurs de KALIMBRA\n"
           "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
           "Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.\n"
           "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n")


def headless_env(**extra):
    """The environment of an SSH session: no display of any kind."""
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(extra)
    return env


def run_headless(*arguments, lang="fr_FR.UTF-8"):
    return subprocess.run([BINARY, *arguments], env=headless_env(LANG=lang),
                          capture_output=True, text=True, encoding="utf-8", timeout=30)


class AnswersWithoutADisplay(unittest.TestCase):
    def test_help_prints_the_usage_on_standard_output(self):
        for option in ("--help", "-h"):
            for lang in ("fr_FR.UTF-8", "en_US.UTF-8", "C"):
                with self.subTest(option=option, lang=lang):
                    result = run_headless(option, lang=lang)
                    self.assertEqual((result.returncode, result.stderr), (0, ""))
                    self.assertTrue(result.stdout.startswith(USAGE), result.stdout)
                    self.assertIn("-v, --version  Affiche la version et quitte.\n",
                                  result.stdout)

    def test_version_prints_the_name_and_the_number(self):
        for option in ("--version", "-v"):
            with self.subTest(option=option):
                result = run_headless(option)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (0, "kalimbra %s\n%s" % (VERSION, LICENCE), ""))

    def test_anything_unknown_prints_the_usage_and_fails(self):
        # Status 1, not the platform plugin's abort: nothing tried to reach a display.
        for arguments, error in ((["--bogus"], "Option inconnue « --bogus »."),
                                 (["-x"], "Option inconnue « -x »."),
                                 (["-display"], "Valeur manquante après « -display »."),
                                 (["patient.txt"], "Argument inattendu « patient.txt ».")):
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

    def test_the_manual_pages_document_every_option_of_the_help(self):
        shown = re.findall(r"^\s+(-\w), (--\w+)", run_headless("--help").stdout, re.M)
        self.assertTrue(shown)
        self.assertEqual([os.path.basename(path) for path in MANUALS],
                         ["kalimbra.1.in", "kalimbra.fr.1.in"])
        for path in MANUALS:
            with open(path, encoding="utf-8") as f:
                manual = f.read().replace("\\-", "-")
            for short, long in shown:
                with self.subTest(manual=os.path.basename(path), option=long):
                    self.assertRegex(manual,
                                     r"(?m)^\.TP\n\\fB%s\\fR, \\fB%s\\fR" % (short, long))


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
