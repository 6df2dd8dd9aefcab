// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// What the printed sheet's tests share: the start-up's font substitutions,
// the sample patient of the main window's design, the sheet's print document
// written to a file, and
// reading a PDF back through poppler-utils (pdftotext -bbox gives each word's
// box in points from the top-left).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTest>
#include <optional>
#include <string>

#include "assessment/patient_field.h"
#include "chart/bar_series.h"
#include "components/texts/regional_settings.h"
#include "mainwindow/sample_patient.h"
#include "printsheet/sheet_document.h"
#include "printsheet/sheet_report.h"
#include "printsheet/sheet_report_design.h"
#include "tests/widgets/support/regional_fixtures.h"

namespace kalimbra::testing {

// The main window's bars for the sample patient.
inline void addSampleBars(BarSeries& series) {
    series.add(81.8, QStringLiteral("ACTUEL"), QColor(126, 93, 126));
    series.add(62.75, QStringLiteral("IDEAL"), QColor(255, 128, 0));
}

inline std::string& textOf(PatientSheet& sheet, PatientField field) {
    return sheet.*patientFields()[static_cast<std::size_t>(field)].text;
}

// The day of the examination in the sheets of the tests.
inline const QDate kExamDate(2024, 3, 5);

// The sample patient's texts as the main window shows them under French
// settings, with `field` holding `text` when one is given.
inline PatientSheet sampleSheet(std::optional<PatientField> field = {}, const QString& text = {}) {
    PatientSheet sheet = samplePatientSheet(frenchSettings(), kExamDate);
    if (field) {
        textOf(sheet, *field) = text.toStdString();
    }
    return sheet;
}

// What `report` prints for `texts`: its own chart, in its own style.
inline SheetContent contentFor(const SheetReport& report, const PatientSheet& texts) {
    SheetContent content = report.content();
    content.texts = texts;
    return content;
}

// Writes the document a print sends for `content` to `path`; false when it
// could not be made or written.
[[nodiscard]] inline bool writeSheetPdf(const SheetContent& content, const QString& path) {
    const QByteArray document = sheetPdf(content);
    QFile file(path);
    return document.startsWith("%PDF-") && file.open(QIODevice::WriteOnly) &&
           file.write(document) == document.size();
}

inline QByteArray runToolBytes(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

inline QString runTool(const QString& program, const QStringList& arguments) {
    return QString::fromUtf8(runToolBytes(program, arguments));
}

// The page as poppler renders it.
inline QImage pdfPicture(const QString& pdf, int dpi) {
    return QImage::fromData(
        runToolBytes(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), pdf}),
        "PNG");
}

inline QColor pixelAt(const QImage& page, QPointF mm, int dpi) {
    return page.pixelColor((mm * dpi / 25.4).toPoint());
}

inline int countColour(const QImage& page, const QRectF& mm, int dpi, QRgb colour) {
    const double scale = dpi / 25.4;
    const QRect box = QRectF(mm.topLeft() * scale, mm.bottomRight() * scale).toAlignedRect();
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            count += (page.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
        }
    }
    return count;
}

struct PdfWord {
    QString text;
    QRectF mm;  // from the page's top-left corner
};

inline QList<PdfWord> pdfWords(const QString& pdf) {
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re"));
    constexpr double kMmPerPoint = 25.4 / 72;
    QList<PdfWord> words;
    const QString html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({text, QRectF(topLeft * kMmPerPoint, bottomRight * kMmPerPoint)});
    }
    return words;
}

// The words whose line starts at the top of `box` (mm) and that lie across it,
// left to right; `overhang` lets a centred text reach past the box's sides.
inline QList<PdfWord> wordsOfBox(const QList<PdfWord>& words, const QRectF& box,
                                 double overhang = 0.3) {
    QList<PdfWord> found;
    for (const PdfWord& w : words) {
        if (std::abs(w.mm.top() - box.top()) < 0.3 && w.mm.left() > box.left() - overhang &&
            w.mm.right() < box.right() + overhang) {
            found.append(w);
        }
    }
    return found;
}

inline QString joined(const QList<PdfWord>& words) {
    QStringList texts;
    for (const PdfWord& w : words) {
        texts.append(w.text);
    }
    return texts.join(QLatin1Char(' '));
}

struct PdfInfo {
    int pages = 0;
    QSizeF pageSizePoints;
};

inline PdfInfo pdfInfo(const QString& pdf) {
    PdfInfo info;
    const QString text = runTool(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s+(\d+)$)"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression size(QStringLiteral(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)"),
                                         QRegularExpression::MultilineOption);
    info.pages = pages.match(text).captured(1).toInt();
    const auto s = size.match(text);
    info.pageSizePoints = QSizeF(s.captured(1).toDouble(), s.captured(2).toDouble());
    return info;
}

}  // namespace kalimbra::testing
