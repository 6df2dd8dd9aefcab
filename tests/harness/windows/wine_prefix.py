# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Wine prefixes for the tests of the Windows build.

A template prefix is made once for a test run (wineboot, under the run's
LANG: Wine takes its regional settings from it). Each program then runs in a
private copy of the template with a wineserver of its own, so that no two
tests share Wine's state: its foreground window, the X display its clipboard
is exported to, its printers. The copy shares the template's system DLLs
through hard links (nothing writes them) and copies the rest, the registry
among it, which wineserver rewrites in place.

A template sees none of the machine's fonts: it carries a fontconfig
configuration naming no folder, under which every program in a copy of it
runs. It holds the faces of a clinic's Windows PC in its Fonts folder: Wine's
own (Debian's fonts-wine: MS Sans Serif, Tahoma for the dialogs, Marlett,
Symbol...) and Liberation's, shown to Windows programs under the names of the
families they stand in for (Arial, Times New Roman, Courier New); but no
Bookman Old Style, which only some software brings. A template made without
faces holds none at all, as a Windows that lacks even those.
"""

import os
import shutil
import subprocess
import tempfile

# Wine quiet, and neither Mono nor Gecko asked for.
WINE_ENV = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
# Wine hands no variable named QT_... of Unix to a Windows program: Qt's
# variables are set in the prefix's registry instead (HKCU\Environment). A
# program that Wine starts from Unix has no console window, so Qt would send
# its messages, and Qt Test its results, to the debugger only: they go to the
# standard streams, in every test.
TEMPLATE_QT_ENV = {"QT_FORCE_STDERR_LOGGING": "1"}
# The folders that every copy shares with its template: the system's DLLs, and
# the faces, which nothing writes either.
_SHARED_FOLDERS = ("drive_c/windows/system32", "drive_c/windows/syswow64",
                   "drive_c/windows/winsxs", "drive_c/windows/Fonts")
_FONT_CONFIGURATION = "kalimbra-fonts.conf"
_NO_FONT_FOLDER = """\
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>{cache}</cachedir>
</fontconfig>
"""
# Wine's own faces, which Wine installed from Debian's packages does not find
# by itself.
_WINE_FACES = "/usr/share/wine/fonts"
_LIBERATION = "/usr/share/fonts/truetype/liberation2"
_WINDOWS_FAMILIES = {"Arial": "Liberation Sans", "Times New Roman": "Liberation Serif",
                     "Courier New": "Liberation Mono"}


def _environment(prefix, extra=None):
    env = dict(os.environ, WINEPREFIX=prefix, **WINE_ENV)
    env.update(extra or {})
    font_configuration = os.path.join(prefix, _FONT_CONFIGURATION)
    if os.path.exists(font_configuration):
        env["FONTCONFIG_FILE"] = font_configuration
    return env


def create_template(path, windows_faces=True):
    """Makes the template prefix anew: with the faces of a Windows PC, or
    with no face at all."""
    remove(path)
    os.makedirs(path)
    with open(os.path.join(path, _FONT_CONFIGURATION), "w", encoding="utf-8") as conf:
        conf.write(_NO_FONT_FOLDER.format(cache=os.path.join(path, "fontconfig-cache")))
    env = _environment(path)
    _run(["wineboot", "-i"], env)
    # The boot leaves programs of its own behind (services, explorer); the
    # registry is written once they and their server have ended, by a server
    # that cannot be on its way out when the import connects.
    _run(["wineserver", "-w"], env)
    settings = {
        r"HKEY_CURRENT_USER\Environment": _string_values(TEMPLATE_QT_ENV),
        # A program that crashes ends at once instead of waiting in Wine's dialog.
        r"HKEY_CURRENT_USER\Software\Wine\WineDbg": {"ShowCrashDialog": "dword:00000000"},
    }
    if windows_faces:
        _install_windows_faces(path)
        settings[r"HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements"] = _string_values(
            _WINDOWS_FAMILIES)
    _import_registry(path, env, settings)
    _run(["wineserver", "-w"], env)


def _install_windows_faces(prefix):
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    os.makedirs(fonts, exist_ok=True)
    faces = [os.path.join(_WINE_FACES, name) for name in sorted(os.listdir(_WINE_FACES))]
    faces += [os.path.join(_LIBERATION, "%s-%s.ttf" % (family.replace(" ", ""), style))
              for family in _WINDOWS_FAMILIES.values()
              for style in ("Regular", "Bold", "Italic", "BoldItalic")]
    for face in faces:
        shutil.copy(face, fonts)


def _run(command, env):
    """Runs a command to its end; a failure names it with what it printed."""
    result = subprocess.run(command, env=env, capture_output=True, text=True, errors="replace")
    if result.returncode != 0:
        raise RuntimeError("%s ended with status %d:\n%s%s" % (
            " ".join(command), result.returncode, result.stdout, result.stderr))
    return result


def _string_values(values):
    return {name: '"%s"' % value.replace("\\", "\\\\").replace('"', '\\"')
            for name, value in values.items()}


def _import_registry(prefix, env, keys):
    """Writes registry values, {key: {name: data in .reg syntax}}, in one
    import."""
    lines = ["REGEDIT4", ""]
    for key, values in keys.items():
        lines.append("[%s]" % key)
        lines.extend('"%s"=%s' % (name, data) for name, data in values.items())
        lines.append("")
    name = "kalimbra-settings.reg"
    with open(os.path.join(prefix, "drive_c", name), "w", encoding="ascii") as reg:
        reg.write("\r\n".join(lines))
    try:
        _run(["wine", "regedit", "/S", "C:\\" + name], env)
    finally:
        os.remove(os.path.join(prefix, "drive_c", name))


def remove(path):
    """Ends the prefix's wineserver, with every program it still serves, and
    removes the prefix."""
    if os.path.isdir(path):
        subprocess.run(["wineserver", "-k"], env=_environment(path),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shutil.rmtree(path, ignore_errors=True)


def _copy(template, path):
    def shared_folders(folder, names):
        relative = os.path.relpath(folder, template)
        return [name for name in names
                if os.path.normpath(os.path.join(relative, name)) in _SHARED_FOLDERS]
    shutil.copytree(template, path, symlinks=True, ignore=shared_folders)
    for shared in _SHARED_FOLDERS:
        source = os.path.join(template, shared)
        if os.path.isdir(source):
            shutil.copytree(source, os.path.join(path, shared), symlinks=True,
                            copy_function=os.link)


class PrivatePrefix:
    """A private copy of a template, removed with its wineserver by stop()."""

    def __init__(self, template):
        if not os.path.isfile(os.path.join(template, "system.reg")):
            raise RuntimeError("no Wine prefix at %s: the wine_prefix fixture makes it" % template)
        self.root = tempfile.mkdtemp(prefix="kalimbra-wine-")
        self.path = os.path.join(self.root, "prefix")
        _copy(template, self.path)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def env(self, extra=None):
        """The environment of a program of this prefix."""
        return _environment(self.path, extra)

    def set_qt_environment(self, variables, desktop=None):
        """Sets Qt's variables, and values of the desktop's settings
        (HKCU\\Control Panel\\Desktop, in .reg syntax), for the programs
        started from now on, in one import."""
        keys = {r"HKEY_CURRENT_USER\Environment": _string_values(variables)}
        if desktop:
            keys[r"HKEY_CURRENT_USER\Control Panel\Desktop"] = desktop
        _import_registry(self.path, self.env(), keys)

    def set_windows_version(self, version):
        """The version of Windows that Wine shows its programs: "win10", "win7"..."""
        _import_registry(self.path, self.env(),
                         {r"HKEY_CURRENT_USER\Software\Wine": _string_values({"Version": version})})

    def drive_c(self, *parts):
        """A path inside the prefix's drive C:."""
        return os.path.join(self.path, "drive_c", *parts)

    def stop(self):
        remove(self.path)
        shutil.rmtree(self.root, ignore_errors=True)

