# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The test harness of the Python suites: real parts, each started by a test
for itself, and the real program driven as a user drives it.

  x_server           a private Xvfb, its window managers and stand-ins, its outputs
  design             the designs the build exports: boxes, commands, fields, the
                     sample patient, the sheet, shapes
  colours            the design's colours, and how near a pixel must come to one
  screenshot         the screen's pixels at one moment
  pixels             reading rows of pixels: ink, edges
  application        the program on a test's display, and ApplicationTest with its hooks
  weston             a private headless Wayland compositor
  accessibility_bus  the session and accessibility buses a screen reader needs
  print_queue        a private CUPS scheduler, and print servers that misbehave
  print_queue_test   PrintQueueTest: the program against a private print queue
  printed_sheet      a captured job's page, read back with poppler
  figures            the figures of a consultation, worked out from the formula
  consultation       the test of a whole consultation, and its patients
  robustness         the sanitized program and the reports of its sanitizers
  package_build      the Debian package that cpack makes of a build tree
  windows            kalimbra.exe under Wine: prefixes, the program, its desktop,
                     its printed job, its installer

The suites find the package through PYTHONPATH, which the build sets to the
folder above it for every suite it runs; a script run by hand (bench/) puts
that folder on its path itself. Importing the package loads nothing: each
module reads the environment the build gives the suites (KALIMBRA_DESIGN,
KALIMBRA_BINARY, ...) when it is imported.
"""
