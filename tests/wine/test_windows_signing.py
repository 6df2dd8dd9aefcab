# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The Windows build's signatures, made with a throwaway certificate of the
test's own: kalimbra.exe signed by the step the build runs once it is linked,
the installer and its uninstaller by makensis's own steps under CPack, the
MSI by its packing script; each accepted by osslsigncode against that
certificate and no other. Without a certificate nothing is signed and every
step says so; a signature that fails fails its step; the password never
reaches a command line."""

import os
import shutil
import stat
import sys
import subprocess
import tempfile
import unittest

from harness.windows.installer import ALL_USERS, Computer, windows_path

SIGN_SCRIPT = os.environ.get("KALIMBRA_SIGN_SCRIPT", "")
PROGRAM = os.environ.get("KALIMBRA_WINDOWS_PROGRAM", "")
CPACK = os.environ.get("KALIMBRA_CPACK", "")
CPACK_CONFIG = os.environ.get("KALIMBRA_CPACK_CONFIG", "")
CMAKE = os.environ.get("KALIMBRA_CMAKE", "")
MSI_SCRIPT = os.environ.get("KALIMBRA_MSI_SCRIPT", "")
VERSION = os.environ.get("KALIMBRA_VERSION", "")

TIMEOUT = 300
# A password a shell or a command line would mangle.
PASSWORD = 'mot de "passe" $HOME; 1'
SIGNING_VARIABLES = ("KALIMBRA_SIGNING_CERTIFICATE", "KALIMBRA_SIGNING_PASSWORD",
                     "KALIMBRA_SIGNING_TIMESTAMP")

work = None


def make_certificate(folder, name):
    """A self-signed code-signing certificate: its PEM, and a PKCS#12 file of
    it with its key, under PASSWORD."""
    key, pem, pkcs12 = (os.path.join(folder, name + ext) for ext in (".key", ".pem", ".p12"))
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-keyout", key, "-out", pem, "-subj", "/CN=KALIMBRA test " + name,
                    "-addext", "extendedKeyUsage=codeSigning",
                    "-addext", "keyUsage=digitalSignature"], check=True, capture_output=True)
    subprocess.run(["openssl", "pkcs12", "-export", "-inkey", key, "-in", pem, "-out", pkcs12,
                    "-passout", "pass:" + PASSWORD], check=True, capture_output=True)
    return pem, pkcs12


def setUpModule():
    global work, CERTIFICATE, PKCS12, OTHER_CERTIFICATE
    if not (SIGN_SCRIPT and PROGRAM and CPACK and CPACK_CONFIG and CMAKE and MSI_SCRIPT):
        raise unittest.SkipTest("the build's signing step, program, CPack and MSI script are "
                                "not named")
    work = tempfile.mkdtemp(prefix="kalimbra-signing-")
    CERTIFICATE, PKCS12 = make_certificate(work, "signing")
    OTHER_CERTIFICATE, _ = make_certificate(work, "other")


def tearDownModule():
    if work:
        shutil.rmtree(work, ignore_errors=True)


def environment(certificate=True, **extra):
    env = {key: value for key, value in os.environ.items() if key not in SIGNING_VARIABLES}
    if certificate:
        env.update(KALIMBRA_SIGNING_CERTIFICATE=PKCS12, KALIMBRA_SIGNING_PASSWORD=PASSWORD)
    env.update(extra)
    return env


def sign(path, **env):
    return subprocess.run([sys.executable, SIGN_SCRIPT, path], env=environment(**env),
                          capture_output=True, text=True, timeout=TIMEOUT)


def verified(path, certificate):
    return subprocess.run(["osslsigncode", "verify", "-CAfile", certificate, "-in", path],
                          capture_output=True, text=True).returncode == 0


class SigningTest(unittest.TestCase):
    def copy_of_the_program(self):
        folder = tempfile.mkdtemp(dir=work)
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        copy = os.path.join(folder, "kalimbra.exe")
        shutil.copyfile(PROGRAM, copy)
        return copy

    def assertSignedByTheTestsCertificate(self, path):
        self.assertTrue(verified(path, CERTIFICATE), path + " is not signed by the certificate")
        self.assertFalse(verified(path, OTHER_CERTIFICATE), path + " verifies against any")


class TheProgram(SigningTest):
    def test_the_build_step_signs_the_program_with_the_given_certificate(self):
        program = self.copy_of_the_program()
        result = sign(program)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("signed", result.stdout)
        self.assertSignedByTheTestsCertificate(program)

    def test_without_a_certificate_the_program_is_left_as_it_is_and_the_step_says_so(self):
        program = self.copy_of_the_program()
        result = sign(program, certificate=False)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("left unsigned", result.stdout)
        with open(program, "rb") as signed, open(PROGRAM, "rb") as built:
            self.assertEqual(signed.read(), built.read())

    def test_a_signature_that_fails_fails_the_step_and_leaves_the_program(self):
        cases = (("a wrong password", dict(KALIMBRA_SIGNING_PASSWORD="faux")),
                 ("no such certificate",
                  dict(KALIMBRA_SIGNING_CERTIFICATE=os.path.join(work, "absent.p12"))))
        for name, env in cases:
            with self.subTest(name):
                program = self.copy_of_the_program()
                result = sign(program, **env)
                self.assertNotEqual(result.returncode, 0)
                self.assertFalse(verified(program, CERTIFICATE))
                self.assertEqual(os.path.getsize(program), os.path.getsize(PROGRAM))

    def test_the_password_reaches_osslsigncode_on_its_input_not_its_command_line(self):
        # An osslsigncode of the test's own, first on the PATH, notes what it is given.
        folder = tempfile.mkdtemp(dir=work)
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        witness = os.path.join(folder, "osslsigncode")
        with open(witness, "w", encoding="utf-8") as script:
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\n"
                         "cat > \"$0.input\"\n"
                         "while [ \"$1\" != -out ]; do shift; done; : > \"$2\"\n")
        os.chmod(witness, stat.S_IRWXU)
        program = self.copy_of_the_program()
        result = sign(program, PATH=folder + os.pathsep + os.environ["PATH"])
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(witness + ".arguments", encoding="utf-8") as arguments:
            self.assertNotIn(PASSWORD, arguments.read())
        with open(witness + ".input", encoding="utf-8") as given:
            self.assertEqual(given.read(), PASSWORD)


class ThePackages(SigningTest):
    def test_the_installer_and_the_uninstaller_it_installs_are_signed(self):
        output = tempfile.mkdtemp(dir=work)
        self.addCleanup(shutil.rmtree, output, ignore_errors=True)
        subprocess.run([CPACK, "-G", "NSIS", "--config", CPACK_CONFIG, "-B", output],
                       env=environment(), check=True, stdout=subprocess.DEVNULL,
                       timeout=TIMEOUT)
        installer = os.path.join(output, "kalimbra-%s-win64.exe" % VERSION)
        self.assertSignedByTheTestsCertificate(installer)
        with Computer() as computer:
            self.assertEqual(computer.run('"%s" /S %s' % (windows_path(installer),
                                                          ALL_USERS.switch)), 0)
            self.assertSignedByTheTestsCertificate(
                computer.drive_c(*ALL_USERS.folder, "Uninstall.exe"))

    def test_the_msi_is_signed(self):
        msi = os.path.join(tempfile.mkdtemp(dir=work), "kalimbra-%s-win64.msi" % VERSION)
        subprocess.run([CMAKE, "-DVERSION=" + VERSION, "-DOUTPUT=" + msi, "-P", MSI_SCRIPT],
                       env=environment(), check=True, stdout=subprocess.DEVNULL,
                       timeout=TIMEOUT)
        self.assertSignedByTheTestsCertificate(msi)


if __name__ == "__main__":
    unittest.main()
