# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The printed sheet as it leaves Wine: Wine's printer driver hands the print
queue PostScript, read like the Linux sheet's PDF (harness.printed_sheet).

The PostScript's fonts are partial copies of Liberation Sans whose boxes
depend on the letters each job uses, so the boxes of words that pdftotext
gives of it shift from one job to the next. Ghostscript's text extraction
gives each letter's baseline instead: a word's box is rebuilt from it with
Liberation Sans's own ascent and descent (0.905 and 0.212 em), which is the
box of the words of the Linux sheet's PDF, so that the Linux suites' checks
read both alike. ps2pdf gives the page count, size and colours.
"""

import html
import os
import re
import subprocess

from harness.design import SHEET_CHART

ASCENT_EM, DESCENT_EM = 0.905, 0.212
# Ghostscript's text extraction, in units of 1/720 inch.
_RESOLUTION = 720
_MM_PER_UNIT = 25.4 / _RESOLUTION
_MM_PER_POINT = 25.4 / 72
_SPAN = re.compile(r'<span bbox="[-\d ]+" font="[^"]*" size="([\d.]+)">(.*?)</span>', re.S)
_CHAR = re.compile(r'<char bbox="(-?\d+) (-?\d+) (-?\d+) (-?\d+)" c="([^"]*)"/>')


def postscript(job):
    """The captured job's document, which must be PostScript."""
    with open(job["pdf"], "rb") as document:
        if document.read(4) != b"%!PS":
            raise AssertionError("the job is no PostScript document")
    return job["pdf"]


def pdf_of(job):
    """The captured job's PostScript turned into a PDF, beside it."""
    pdf = job["pdf"][:-len(".pdf")] + ".converted.pdf"
    if not os.path.exists(pdf):
        subprocess.run(["ps2pdf", "-dAutoRotatePages=/None", postscript(job), pdf], check=True,
                       capture_output=True)
    return pdf


def sheet_words(job):
    """Each word of the page with its box in millimetres, (text, x0, y0, x1, y1)
    from the page's top-left corner, as printed_sheet.pdf_words gives them."""
    out = subprocess.run(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=txtwrite",
                          "-r%d" % _RESOLUTION, "-dTextFormat=1", "-sOutputFile=-",
                          postscript(job)], capture_output=True, text=True, check=True).stdout
    words = []
    for span in _SPAN.finditer(out):
        size_mm = float(span.group(1)) * _MM_PER_POINT
        word = []
        for x0, baseline, x1, _, text in _CHAR.findall(span.group(2)) + [(0, 0, 0, 0, " ")]:
            letter = html.unescape(text)
            if letter != " ":
                word.append((letter, int(x0) * _MM_PER_UNIT, int(baseline) * _MM_PER_UNIT,
                             int(x1) * _MM_PER_UNIT))
                continue
            if word:
                baseline_mm = word[0][2]
                words.append(("".join(w[0] for w in word), word[0][1],
                              baseline_mm - ASCENT_EM * size_mm, word[-1][3],
                              baseline_mm + DESCENT_EM * size_mm))
                word = []
    return words


_IMAGE_OPERATOR = re.compile(rb"^(?:color)?image(?:mask)?$", re.M)
_IMAGE_SIZE = re.compile(rb"/Width (\d+)\s+/Height (\d+)")


def postscript_images(job):
    """The images the captured job's PostScript paints: the size in pixels of
    each, as the dictionary before it gives it, or None."""
    with open(postscript(job), "rb") as document:
        data = document.read()
    images = []
    for operator in _IMAGE_OPERATOR.finditer(data):
        sizes = _IMAGE_SIZE.findall(data, max(0, operator.start() - 400), operator.start())
        images.append(tuple(map(int, sizes[-1])) if sizes else None)
    return images


def page_column(pdf, x_mm, top_mm, bottom_mm, dpi=100):
    """The colours of the page down one column of pixels, from top to bottom."""
    x, y = round(x_mm / 25.4 * dpi), round(top_mm / 25.4 * dpi)
    rows = round((bottom_mm - top_mm) / 25.4 * dpi)
    ppm = subprocess.run(["pdftoppm", "-r", str(dpi), "-x", str(x), "-y", str(y), "-W", "1",
                          "-H", str(rows), pdf], capture_output=True, check=True).stdout
    data = ppm[-3 * rows:]
    return [tuple(data[3 * i:3 * i + 3]) for i in range(rows)], 25.4 / dpi


def front_face_height_mm(pdf, x_mm, top_mm, bottom_mm):
    """The height of a bar's front face crossed by the column at x_mm between
    top_mm and bottom_mm: below its top face, one flat colour, the front face
    starts nearly white, and it ends at its last coloured pixel, on white."""
    white = (255, 255, 255)
    colours, mm = page_column(pdf, x_mm, top_mm, bottom_mm)
    coloured = [i for i, colour in enumerate(colours) if colour != white]
    if not coloured:
        raise AssertionError("no bar at %.1f mm" % x_mm)
    face = next(i for i in coloured if colours[i] == colours[i + 1])
    front = next(i for i in range(face, len(colours)) if min(colours[i]) >= 240)
    return (coloured[-1] + 1 - front) * mm


# A column through the left of each bar's front face, clear of its mark, as a
# fraction of the printed chart's width: ACTUEL, then IDEAL.
BAR_COLUMNS = (0.165, 0.595)


def bar_heights_mm(pdf):
    """The heights of the printed chart's two bars' front faces, ACTUEL then IDEAL."""
    left, top, width, height = SHEET_CHART
    return tuple(front_face_height_mm(pdf, left + width * at, top, top + height)
                 for at in BAR_COLUMNS)


class WindowsPrintedJob:
    """Mixed in ahead of a Linux print test, in place of its CapturedPdfJob:
    the captured job is Wine's PostScript, read through its PDF and
    Ghostscript's text."""

    def job_pdf(self, job):
        return pdf_of(job)

    def job_words(self, job):
        return sheet_words(job)
