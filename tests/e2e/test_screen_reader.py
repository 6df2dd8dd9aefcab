# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""What Orca says, in French, at each step of a consultation driven by the
keyboard: the fields, the sex chosen, Compute and New, the questions of Copy,
Print and Quit, the about box.

Orca runs headless on the test's X server, under openbox, with its own session
and accessibility buses, and speaks through speech-dispatcher, whose one output
module here writes each text it is given to a file, and has espeak-ng speak it
into a WAV file beside it. The test reads the texts in the order they were
spoken.
"""

import os
import subprocess
import unittest

from harness import figures
from harness.accessibility_bus import AccessibilityBus
from harness.application import ApplicationTest
from harness.x_server import poll

SPEECHD_CONF = """\
AddModule "to-file" "sd_generic" "to-file.conf"
DefaultModule "to-file"
DefaultLanguage "fr"
AudioOutputMethod "libao"
"""
# Each text goes to the file named by KALIMBRA_SPOKEN, one line each, and as
# speech into that name with ".wav".
MODULE_CONF = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> \\"$KALIMBRA_SPOKEN\\"; \
espeak-ng -v $VOICE -w \\"$KALIMBRA_SPOKEN.wav\\" \\'$DATA\\'"
GenericCmdDependency "espeak-ng"
GenericPunctNone ""
GenericPunctSome "--punct=\\"()[]{};:\\""
GenericPunctMost "--punct=\\"()[]{};:\\""
GenericPunctAll "--punct"
GenericLanguage "fr" "fr" "utf-8"
AddVoice "fr" "MALE1" "fr"
"""
READY = "Lecteur d’écran activé."
WINDOW = "KALIMBRA ( Version 2.0 ) cadre."


class Opening(str):
    """A spoken line heard by its opening words only."""


class ScreenReaderTest(ApplicationTest):
    managers = ("openbox",)  # which gives the window the focus back after a question

    def extra_env(self):
        return {"DBUS_SESSION_BUS_ADDRESS": self.bus.address,
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def prepare_display(self):
        """Orca, speaking, before the application starts."""
        self.bus = AccessibilityBus()
        self.addCleanup(self.bus.stop)
        home = os.path.join(self.bus.runtime, "home")
        modules = os.path.join(home, ".config", "speech-dispatcher", "modules")
        os.makedirs(modules)
        with open(os.path.join(modules, "..", "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        with open(os.path.join(modules, "to-file.conf"), "w") as conf:
            conf.write(MODULE_CONF)
        self.spoken = os.path.join(self.bus.runtime, "spoken.txt")
        self.orca = subprocess.Popen(
            ["orca", "--replace"],
            env=self.bus.env(DISPLAY=self.x.display, HOME=home,
                             XDG_CONFIG_HOME=os.path.join(home, ".config"),
                             LANG="fr_FR.UTF-8", KALIMBRA_SPOKEN=self.spoken),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop_speech)
        self.heard(READY)

    def stop_speech(self):
        self.orca.terminate()
        try:
            self.orca.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.orca.kill()
            self.orca.wait(timeout=10)
        pid_file = os.path.join(self.bus.runtime, "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        if os.path.exists(pid_file):
            with open(pid_file) as pid:
                os.kill(int(pid.read()), 15)

    def lines(self):
        if not os.path.exists(self.spoken):
            return []
        with open(self.spoken, encoding="utf-8") as spoken:
            return [line.rstrip("\n") for line in spoken]

    @staticmethod
    def says(line, text):
        line = line.rstrip()  # the questions end in blanks
        return line.startswith(text) if isinstance(text, Opening) else line == text

    def heard(self, *texts, timeout=20):
        """Waits until each text has been spoken, in this order, after what
        was heard before; returns the lines spoken meanwhile."""
        start = getattr(self, "position", 0)
        def found():
            lines = self.lines()
            position = start
            for text in texts:
                position = next((i + 1 for i in range(position, len(lines))
                                 if self.says(lines[i], text)), None)
                if position is None:
                    return None
            return position
        position = poll(found, timeout)
        if position is None:
            self.fail("not heard in this order: %r; heard: %r" % (texts, self.lines()[start:]))
        self.position = position
        return self.lines()[start:position]

    @staticmethod
    def results(texts):
        return "notification %s." % figures.results_notice(texts)

    def test_a_screen_reader_hears_each_step(self):
        # The window, then the results of the first Compute.
        self.heard(WINDOW, self.results(figures.results(167, "81.8", figures.MALE, ",")))
        # Each field by its name, unit included, then its text, whole.
        self.keys("Tab", "Tab")
        self.heard("Taille en centimètres texte.", "167 sélectionné.")
        self.keys("Tab")
        self.heard("Poids actuel en kilogrammes texte.", "81,8 sélectionné.")
        self.keys("Tab", "Tab", "Tab")
        # The pick list by its name, then its choice, and each new choice.
        self.heard("Sexe liste déroulante.", "Masculin.")
        self.keys("Down")
        self.heard("Féminin.")
        # The date fields by their names first.
        self.keys("Tab")
        self.heard("Date de l'examen lecture seule texte.")
        self.keys("Tab")
        self.heard("Date de naissance texte.", "17/06/77 sélectionné.")
        self.keys("Tab")
        self.heard("Prénom texte.", "Maxime sélectionné.")
        self.keys("F9")
        self.heard(self.results(figures.results(167, "81.8", figures.FEMALE, ",")))
        self.keys("ctrl+n")
        self.heard("Nom texte.", self.results(dict.fromkeys(figures.RESULT_FIELDS, "")))
        # Each question, and the window again once it is answered.
        for keys, question in (("ctrl+shift+c", "Copier la fiche vers le presse papiers ?"),
                               ("ctrl+p", "Imprimer le contenu de la fiche en cours ?")):
            self.keys(keys)
            self.heard("alerte Confirmation.", question, "Oui bouton.")
            self.keys("Escape")
            self.wait_until_closed("^Confirmation$")
            self.heard(WINDOW)
        self.keys("F1")
        self.heard(Opening("A propos boîte de dialogue Ce logiciel a été développé par"
                           " Dr Claire Fontaine"))
        self.keys("Menu")
        self.heard(WINDOW)
        self.keys("ctrl+q")
        self.heard("alerte Confirmation.", "Voulez-vous vraiment quitter le programme ?",
                   "Oui bouton.")
        self.keys("Return")
        self.wait_for(lambda: self.app.process.poll() is not None, what="the process to end")
        self.assertEqual(self.app.process.returncode, 0)
        # The speech itself, as espeak-ng said it (the file is rewritten for
        # each text, so it may be seen while it is being written).
        wav = self.spoken + ".wav"
        self.assertTrue(poll(lambda: os.path.exists(wav) and os.path.getsize(wav) > 1000, 10))


if __name__ == "__main__":
    unittest.main()
