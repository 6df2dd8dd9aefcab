# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""kalimbra.exe under Wine, for the suites of the Windows build (tests/wine).

  wine_prefix      the run's template prefix, and each program's private copy of it
  desktop          the desktop of a clinic's Windows PC on a test's X server
  program          kalimbra.exe driven as the Linux suites drive the Linux program
  sheet            the printed job as Wine's printer driver hands it over
  linux_reference  the Linux build's windows, to compare kalimbra.exe's with
  state            what a prefix's drive C: and registry hold
  installer        the installer and its uninstaller, on private computers
"""
