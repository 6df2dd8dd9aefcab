// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/sheet_document.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "printsheet/sheet_painter.h"

namespace kalimbra {

namespace {

// A printer's resolution, so that the text fitting and the chart's lines
// come out as they would on paper.
constexpr int kDocumentDpi = 1200;

}  // namespace

QByteArray sheetPdf(const SheetContent& content) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kDocumentDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(), QPageLayout::Millimeter));
        writer.setTitle(kSheetDocumentName);
        writer.setCreator(QStringLiteral("KALIMBRA"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        paintSheet(painter, content);
        if (!painter.end()) {
            return {};
        }
    }
    return pdf;
}

}  // namespace kalimbra
