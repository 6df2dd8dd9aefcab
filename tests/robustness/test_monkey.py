# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Random input on the sanitized binary: a monkey test.

About ten thousand random events within a bounded time: left, right, middle
and double clicks, drags and wheel turns in and around the main window and on
whatever dialog is open; key presses; typed text; pastes of random clipboard
texts (up to 1 MB, control characters, invalid UTF-8, long numbers, dates);
questions answered at random, except Quit, which is answered Non. The run is
seeded and prints its seed: KALIMBRA_MONKEY_SEED replays the same random
choices (what they meet still depends on timing).
KALIMBRA_MONKEY_EVENTS and KALIMBRA_MONKEY_SECONDS bound it.

The application must never crash nor print a sanitizer report. If it ends,
it must have ended through a Quit question answered yes (a random key reached
a question the monkey had not seen yet); it is then started again. At the end
the window must still compute the sample patient, and quit without a leak.
"""

import collections
import os
import random
import time
import unittest

from harness import figures
from harness.design import FIELD_CONTROLS, FIELD_NAMES, ORIGIN, SAMPLE_PATIENT, WINDOW, tabs_to
from harness.robustness import CHART, COMMANDS, FIELDS, LINK, SanitizedApplicationTest, Window

# The sample patient's summary from its sex on, the lines the check gives again.
SAMPLE_SUMMARY_END = figures.summary(dict(SAMPLE_PATIENT, exam_date="")).split(
    "\r\n", FIELD_NAMES.index("sex"))[-1]
# Events after which a quit question the monkey has not seen may still be open.
QUIT_WINDOW = 100
ACCENTED = ["eacute", "egrave", "agrave", "ccedilla", "ugrave"]
KEYS = (
    [chr(c) for c in range(ord("a"), ord("z") + 1)]
    + [chr(c) for c in range(ord("A"), ord("Z") + 1)]
    + [str(d) for d in range(10)]
    + ["comma", "period", "slash", "minus", "plus", "space", "semicolon", "colon", "apostrophe",
       "parenleft", "parenright", "underscore"]
    + ACCENTED
    + ["Tab", "shift+Tab", "Return", "KP_Enter", "Escape", "Left", "Right", "Up", "Down", "Home",
       "End", "shift+Home", "shift+End", "shift+Left", "Page_Up", "Page_Down", "BackSpace",
       "Delete", "Insert", "Menu", "shift+F10", "F1", "F2",
       "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z", "ctrl+shift+z", "ctrl+y",
       "shift+Insert", "shift+Delete", "ctrl+Insert"]
)
CONTROL_BOXES = list(FIELDS.values()) + list(COMMANDS.values()) + [CHART, LINK]


def clipboard_text(rng):
    """Random clipboard bytes: mostly short texts of one kind, sometimes up to 1 MB."""
    kind = rng.choice(["number", "long number", "date", "words", "control", "invalid utf-8",
                       "unicode", "bytes", "mixed"])
    if kind == "number":
        text = rng.choice(["167", "81,8", "81.8", "-5", "+12,5", "0", "00,00", "1e308", "1,5E-5",
                           "1 234,5", "1\u202f234,5", "(12)", "\u0661\u0666\u0667", "\uff11\uff16",
                           "250", "251", "49", "10,05", ",", "-", "--1", "1,2,3"])
    elif kind == "long number":
        text = "".join(rng.choice("0123456789") for _ in range(rng.randint(20, 5000)))
        if rng.random() < 0.5:
            text = text[:rng.randint(1, len(text))] + "," + text
    elif kind == "date":
        text = rng.choice(["17/06/1977", "5/3/2024", "05/03/24", "31/12/9999", "1/2/3/4/5", "//",
                           "__/__/__", " 5/ 3/24", "2024-03-05", "12.05.2024", "/", "99/99/99",
                           "1/1", "\u0665\u200f/\u0663\u200f/2024", "17/06/1977\n"])
    elif kind == "words":
        text = " ".join("".join(rng.choice("abcdefghijklmnopqrstuvwxyzÉÈéèàç-'")
                                for _ in range(rng.randint(1, 12)))
                        for _ in range(rng.randint(1, 8)))
    elif kind == "control":
        text = "".join(chr(rng.choice(list(range(1, 32)) + [127, 0x85, 0x2028, 0x2029]))
                       for _ in range(rng.randint(1, 40)))
    elif kind == "invalid utf-8":
        return bytes(rng.choice([0x80, 0xbf, 0xc0, 0xc3, 0xe2, 0xed, 0xf0, 0xf8, 0xff, 0x41])
                     for _ in range(rng.randint(1, 64)))
    elif kind == "unicode":
        text = "".join(rng.choice(["\u0301", "\u200b", "\u200f", "\u202e", "\ufeff", "\uffff",
                                   "\U0001f600", "\u05d0", "\u0627", "\u4e2d", "\u00a0", "\u009c",
                                   "A", " "])
                       for _ in range(rng.randint(1, 60)))
    elif kind == "bytes":
        return bytes(rng.randrange(256) for _ in range(rng.randint(1, 200)))
    else:
        text = "DUPONT\r\nJean\t81,8\x00x" * rng.randint(1, 20)
    data = text.encode("utf-8", "surrogatepass")
    if rng.random() < 0.04:
        # up to 1 MB of the same, with a line break now and then
        data = (data + b"\n") * max(1, rng.randint(1, 1 << 20) // (len(data) + 1))
        data = data[:1 << 20]
    return data


class Monkey(SanitizedApplicationTest):
    def setUp(self):
        super().setUp()
        seed = os.environ.get("KALIMBRA_MONKEY_SEED")
        self.seed = int(seed) if seed else random.SystemRandom().randrange(1 << 32)
        print("\nmonkey seed %d: replay with KALIMBRA_MONKEY_SEED=%d" % (self.seed, self.seed),
              flush=True)
        self.rng = random.Random(self.seed)
        self.events = 0
        self.recent = collections.deque(maxlen=60)
        self.last_quit_trigger = -QUIT_WINDOW
        self.restarts = 0
        self.answers = collections.Counter()
        self.opened = collections.Counter()  # dialogs met, by kind
        self.met = set()
        # the accented letters on spare keycodes, as a French keyboard would type them
        for keycode, name in zip(range(232, 237), ACCENTED):
            self.x.run("xmodmap", "-e", "keycode %d = %s %s" % (keycode, name, name.capitalize()))
        self.measure_questions()
        print("question sizes: %s" % self.question_sizes, flush=True)

    # the record of what was sent
    def sent(self, what, events=1, quit_trigger=False):
        self.events += events
        self.recent.append(what)
        if quit_trigger:
            self.last_quit_trigger = self.events

    def context(self):
        return "seed %d, event %d, last actions:\n  %s" % (
            self.seed, self.events, "\n  ".join(self.recent))

    def check_still_running(self):
        """Restarts an application that ended through Quit; fails on any other end."""
        status = self.app.process.poll()
        if status is None:
            return
        report = self.output()
        self.assert_no_sanitizer_report()
        if status != 0 or self.events - self.last_quit_trigger > QUIT_WINDOW:
            self.fail("the application ended with status %d (%s):\n%s" % (
                status, self.context(), report[-5000:]))
        self.restarts += 1
        print("the application quit at event %d; restarting it. Last actions:\n  %s"
              % (self.events, "\n  ".join(list(self.recent)[-8:])), flush=True)
        self.start_application()

    # random input
    def point_around_main_window(self):
        """A screen point of a control, of the window, or just outside it."""
        rng = self.rng
        if rng.random() < 0.6:
            x, y, w, h = rng.choice(CONTROL_BOXES)
            cx, cy = x + rng.randrange(w), y + rng.randrange(h)
        else:
            cx = rng.randint(-40, WINDOW[0] + 40)
            cy = rng.randint(-40, WINDOW[1] + 40)
        return ORIGIN[0] + cx, ORIGIN[1] + cy

    def is_quit_trigger(self, sx, sy, button):
        """A press that may ask the Quit question: the Quit picture, or a right click."""
        if button == 3:
            return True
        x, y, w, h = COMMANDS["quit"]
        cx, cy = sx - ORIGIN[0], sy - ORIGIN[1]
        return button == 1 and x <= cx < x + w and y <= cy < y + h

    def random_click(self, sx, sy):
        rng = self.rng
        roll = rng.random()
        if roll < 0.62:
            button, repeat = 1, 1
        elif roll < 0.74:
            button, repeat = 3, 1
        elif roll < 0.88:
            button, repeat = 1, 2
        elif roll < 0.93:
            button, repeat = 2, 1
        else:
            button, repeat = rng.choice([4, 5]), rng.randint(1, 3)
        self.click_at(sx, sy, button, repeat)
        self.sent("click %d x%d at %d,%d" % (button, repeat, sx, sy), repeat,
                  self.is_quit_trigger(sx, sy, button))

    def random_drag(self):
        (x1, y1), (x2, y2) = self.point_around_main_window(), self.point_around_main_window()
        self.x.run("xdotool", "mousemove", str(x1), str(y1), "mousedown", "1", "mousemove",
                   str(x2), str(y2), "mouseup", "1")
        self.sent("drag %d,%d to %d,%d" % (x1, y1, x2, y2), 2)

    def random_keys(self):
        keys = [self.rng.choice(KEYS) for _ in range(self.rng.randint(1, 6))]
        self.x.run("xdotool", "key", "--delay", "2", *keys)
        self.sent("keys " + " ".join(keys), len(keys),
                  any(k in ("Menu", "shift+F10") for k in keys))

    def random_typing(self):
        text = "".join(self.rng.choice("abcdefghijklmnopqrstuvwxyz0123456789,./- ")
                       for _ in range(self.rng.randint(1, 16)))
        self.x.run("xdotool", "type", "--delay", "2", "--", text)
        self.sent("type %r" % text, len(text))

    def random_paste(self):
        data = clipboard_text(self.rng)
        target = "STRING" if self.rng.random() < 0.1 else "UTF8_STRING"
        self.set_clipboard(data, target)
        key = self.rng.choice(["ctrl+v", "ctrl+v", "shift+Insert"])
        self.x.run("xdotool", "key", key)
        self.sent("paste %d bytes as %s: %r" % (len(data), target, data[:40]), 1)

    def act_on_main_window(self):
        roll = self.rng.random()
        if roll < 0.55:
            self.random_click(*self.point_around_main_window())
        elif roll < 0.57:
            self.random_drag()
        elif roll < 0.82:
            self.random_keys()
        elif roll < 0.90:
            self.random_typing()
        else:
            self.random_paste()

    # dialogs
    def random_point_in(self, window, upper_part=False):
        fy = self.rng.uniform(0.05, 0.45) if upper_part else self.rng.random()
        return (window.x + int(self.rng.random() * (window.width - 1)),
                window.y + int(fy * (window.height - 1)))

    def answer_confirmation(self, window):
        if self.is_quit_question(window):
            self.last_quit_trigger = self.events
            if self.rng.random() < 0.3:
                # a click on the message, away from the buttons, answers nothing
                sx, sy = self.random_point_in(window, upper_part=True)
                self.click_at(sx, sy)
                self.sent("click on the quit question at %d,%d" % (sx, sy))
                return
            key = self.rng.choice(["n", "Escape", "alt+n"])
            self.answer_no(window, key)
            self.answers["quit: " + key] += 1
            self.sent("quit question answered " + key)
            return
        roll = self.rng.random()
        if roll < 0.25:
            sx, sy = self.random_point_in(window)
            self.click_at(sx, sy)
            self.sent("click on a question at %d,%d" % (sx, sy))
            return
        key = self.rng.choice(["o", "n", "Escape", "Return", "KP_Enter", "space", "alt+o",
                               "Tab", "Right"])
        if self.wait_for_focus(window):
            self.keys(key)
        self.answers["question: " + key] += 1
        self.sent("question answered " + key)

    def act_on_dialog(self, window):
        rng = self.rng
        if (self.restarts, window.wid) not in self.met:
            self.met.add((self.restarts, window.wid))
            self.opened[window.kind] += 1
        if window.kind == Window.CONFIRMATION:
            self.answer_confirmation(window)
        elif window.kind == Window.ERROR_BOX:
            if rng.random() < 0.3:
                sx, sy = self.random_point_in(window)
                self.click_at(sx, sy, rng.choice([1, 1, 3]))
                self.sent("click on the error box at %d,%d" % (sx, sy))
            else:
                key = rng.choice(["Return", "Escape", "space", "ctrl+c", "Tab", "x"])
                if self.wait_for_focus(window):
                    self.keys(key)
                self.sent("error box key " + key)
        elif window.kind == Window.ABOUT_BOX:
            sx, sy = self.random_point_in(window)
            button = 3 if rng.random() < 0.35 else 1
            if rng.random() < 0.2:
                key = rng.choice(["Escape", "Return", "space", "a", "Tab"])
                self.keys(key)
                self.sent("about box key " + key)
            else:
                self.click_at(sx, sy, button)
                self.sent("click %d on the about box at %d,%d" % (button, sx, sy))
        else:
            roll = rng.random()
            if roll < 0.35:
                self.keys("Escape")
                self.sent("popup Escape")
            elif roll < 0.65:
                keys = ["Down"] * rng.randint(0, 6) + [rng.choice(["Return", "space"])]
                self.keys(*keys)
                self.sent("popup keys " + " ".join(keys), len(keys))
            elif roll < 0.85:
                sx, sy = self.random_point_in(window)
                self.click_at(sx, sy)
                self.sent("click on a popup at %d,%d" % (sx, sy))
            else:
                self.random_click(*self.point_around_main_window())

    # the end: the window still answers
    def set_field(self, name, text):
        x, y, w, h = FIELDS[name]
        self.replace_field_text(x + w // 2, y + h // 2, text)
        self.close_dialogs()

    def type_into_field(self, name, text):
        """Types the text over a field's and reads it back: typed again while a
        key went elsewhere (a field that has not yet taken the focus after the
        monkey's last dialog), so that the figures after Compute follow from it."""
        for _ in range(3):
            self.set_field(name, text)
            found = self.read_field_by_tabs(name)
            if found == text:
                return
        self.fail("the %s field reads %r after %r was typed over it" % (name, found, text))

    def check_window_still_computes(self):
        self.close_dialogs()
        x, y, w, h = FIELDS["birth_date"]
        self.click(x + w // 2, y + h // 2)
        self.keys("Home")
        # the sample's birth date, complete, so that leaving the field raises nothing
        self.type_text(SAMPLE_PATIENT["birth_date"].replace("/", ""))
        self.close_dialogs()
        for field in ("height", "weight"):
            self.type_into_field(field, SAMPLE_PATIENT[field])
        self.click(300, 160)
        # the sex list's first item, the sample's
        self.keys(*(["Tab"] * tabs_to(FIELD_CONTROLS["sex"])), "Home")
        self.close_dialogs()
        self.command("compute")
        time.sleep(0.3)
        self.assertEqual(self.dialogs(), [], "Compute raised an error")
        for field in ("ideal_weight", "difference", "ratio"):
            self.assertEqual(self.read_field_by_tabs(field), SAMPLE_PATIENT[field])
        self.close_dialogs()

        marker = "kalimbra-monkey-%f" % time.monotonic()
        self.set_clipboard(marker.encode())
        self.command("copy")
        self.answer_yes(self.confirmation())
        summary = self.clipboard_after(marker, timeout=30)
        self.assertIsNotNone(summary, "Copy put nothing on the clipboard")
        self.assertTrue(summary.endswith(SAMPLE_SUMMARY_END), summary[-500:])

        self.command("quit")
        self.answer_yes(self.confirmation())
        status = self.wait_for_end()
        self.assert_no_sanitizer_report()
        self.assertEqual(status, 0, self.output()[-5000:])

    def test_random_input_neither_crashes_nor_corrupts(self):
        budget = int(os.environ.get("KALIMBRA_MONKEY_EVENTS", "10000"))
        seconds = float(os.environ.get("KALIMBRA_MONKEY_SECONDS", "170"))
        started = time.monotonic()
        deadline = started + seconds
        steps = dialogs = 0
        while self.events < budget and time.monotonic() < deadline:
            self.check_still_running()
            windows = self.windows()
            if len(windows) > 1:
                dialogs += 1
                self.act_on_dialog(windows[-1])
            else:
                self.act_on_main_window()
            steps += 1
            if steps % 100 == 0:
                self.assert_no_sanitizer_report()
            if os.environ.get("KALIMBRA_MONKEY_TRACE"):
                print("%7.2f %5d [%s] %s" % (time.monotonic() - started, self.events,
                                             " ".join(w.kind for w in windows), self.recent[-1]),
                      flush=True)
        elapsed = time.monotonic() - started
        print("%d events in %.0f s, %d steps on dialogs, %d restarts after Quit\n"
              "dialogs met: %s\nanswers: %s" % (self.events, elapsed, dialogs, self.restarts,
                                                dict(self.opened), dict(self.answers)),
              flush=True)
        messages = collections.Counter(
            line for line in self.output().splitlines() if not line.startswith("kalimbra."))
        if messages:
            print("the application's other messages:\n  " + "\n  ".join(
                "%dx %s" % (n, line[:200]) for line, n in messages.most_common(10)))
        self.check_still_running()
        try:
            self.check_window_still_computes()
        except AssertionError as error:
            raise AssertionError("%s\n(%s)" % (error, self.context())) from None


if __name__ == "__main__":
    unittest.main()
