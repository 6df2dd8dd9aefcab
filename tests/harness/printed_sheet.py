# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The printed sheet as the end-to-end suites read it from the job a print
queue captured.

A captured job is read back with poppler-utils: pdfinfo for the page,
pdftotext -bbox for where each word stands (points from the page's top-left
corner), pdftoppm for a pixel's colour.
"""

import html
import re
import subprocess

MM_PER_POINT = 25.4 / 72
TOLERANCE_MM = 0.3
JOB_TITLE = " Aperçu avant impression"


def pdf_words(pdf):
    """Each word of the page with its box in millimetres: (text, x0, y0, x1, y1)."""
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True,
                         check=True).stdout
    pattern = (r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">'
               r'(.*?)</word>')
    return [(html.unescape(m.group(5)),) + tuple(float(v) * MM_PER_POINT for v in m.groups()[:4])
            for m in re.finditer(pattern, out)]


def pdf_pixel(pdf, x_mm, y_mm, dpi=100):
    """The colour of the page at a point, as poppler renders it."""
    x, y = round(x_mm / 25.4 * dpi), round(y_mm / 25.4 * dpi)
    ppm = subprocess.run(["pdftoppm", "-r", str(dpi), "-x", str(x), "-y", str(y), "-W", "1",
                          "-H", "1", pdf], capture_output=True, check=True).stdout
    return tuple(ppm[-3:])


def pdf_info(pdf):
    out = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)$", out, re.M).group(1))
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", out, re.M)
    return pages, (float(size.group(1)), float(size.group(2)))


class CapturedPdfJob:
    """How a test reads a job the print queue captured: a PDF document."""

    def job_pdf(self, job):
        """The captured job as a PDF document."""
        return job["pdf"]

    def job_words(self, job):
        """Each word of the captured job's page, as pdf_words gives them."""
        return pdf_words(job["pdf"])
