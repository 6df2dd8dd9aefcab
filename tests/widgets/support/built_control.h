// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// What a built control shows, whatever its kind, for the design tests that
// compare it with rows written out from the design.
#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <cstdlib>
#include <span>

#include "components/design/design_row.h"
#include "components/fader/text_fader.h"
#include "components/fields/date_mask_edit.h"
#include "components/labels/link_label.h"
#include "components/labels/shadow_label.h"

namespace kalimbra::testing {

// A label's caption or a text field's text; null for a control without one.
inline QString shownText(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (auto* shadow = qobject_cast<const ShadowLabel*>(control)) {
        return shadow->text();
    }
    if (auto* link = qobject_cast<const LinkLabel*>(control)) {
        return link->text();
    }
    if (auto* field = qobject_cast<const QLineEdit*>(control);
        field != nullptr && qobject_cast<const DateMaskEdit*>(control) == nullptr) {
        return field->text();
    }
    return {};
}

// Whether the control, painted, shows some of its text in `colour`: the inside
// of a glyph, opaque and within two levels a channel of it. The fading line
// mixes two lines from one moment to the next: its colour is what it holds.
inline bool drawsColour(QWidget* control, const QColor& colour) {
    if (auto* fader = qobject_cast<const TextFader*>(control)) {
        return fader->colour() == colour;
    }
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const auto near = [](int a, int b) {
        return std::abs(a - b) <= 2;
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255 && near(qRed(pixel), colour.red()) &&
                near(qGreen(pixel), colour.green()) && near(qBlue(pixel), colour.blue())) {
                return true;
            }
        }
    }
    return false;
}

// Whether a shadowed label shows its whole text and shadow: its ink stays
// off the box's last column and last row, where a letter cut by the box
// would end.
inline bool showsItsWholeText(ShadowLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool atTheEdge = x == image.width() - 1 || y == image.height() - 1;
            if (atTheEdge && qAlpha(image.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

inline Qt::Alignment textAlignment(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        return label->alignment();
    }
    if (auto* link = qobject_cast<const LinkLabel*>(control)) {
        return link->alignment();
    }
    return {};
}

// The columns of a control as the design describes it, one row a control named
// by its data tag: box, family, pixelSize, bold, colour, text, alignment.
inline void addDesignedControlColumns() {
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
}

// The controls a design test has written out: names a data function adds
// rows for, to be held against the design's own rows.
class WrittenOutRows {
public:
    void add(const char* name) { m_names.append(QString::fromUtf8(name)); }

    // Fails, naming them, when `design` has rows written out nowhere here.
    void checkEveryRowOf(std::span<const DesignRow> design) const {
        QStringList missing;
        for (const DesignRow& row : design) {
            if (!m_names.contains(QString::fromUtf8(row.name))) {
                missing.append(QString::fromUtf8(row.name));
            }
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("rows of the design written out nowhere in this test: "
                                           "%1; write out how each looks")
                                .arg(missing.join(QStringLiteral(", ")))));
    }

private:
    QStringList m_names;
};

// Checks the child of `window` that the current row names against the row; a
// null family, an invalid colour, a null text or a zero alignment is not
// checked.
inline void checkDesignedControl(const QWidget* window) {
    QFETCH(QRect, box);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QWidget* control = window->findChild<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), box);
    if (!family.isNull()) {
        // the design's family, resolved to the face standing in for it
        QCOMPARE(control->font().family(), QFont::substitute(family));
        QCOMPARE(control->font().pixelSize(), pixelSize);
        QCOMPARE(control->font().bold(), bold);
    }
    if (colour.isValid()) {
        QVERIFY(drawsColour(control, colour));
    }
    if (!text.isNull()) {
        QCOMPARE(shownText(control), text);
    }
    if (alignment != 0) {
        QCOMPARE(int(textAlignment(control)), alignment);
    }
}

}  // namespace kalimbra::testing
