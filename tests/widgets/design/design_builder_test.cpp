// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QImage>
#include <QTest>
#include <QWidget>

#include "components/design/design_builder.h"
#include "components/design/design_font.h"
#include "components/fields/date_mask_edit.h"
#include "tests/widgets/support/regional_fixtures.h"

namespace kalimbra {

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr DesignFont kLarge{"Arial", 24, true};

// A row of each kind that paints its colour, red, with a text to show it.
// clang-format off
constexpr DesignRow kColouredRows[] = {
    {.name = "label",   .kind = DesignKind::Label,            .box = {0, 0, 120, 40},   .font = kLarge, .colour = kRed, .text = "88"},
    {.name = "shadow",  .kind = DesignKind::ShadowLabel,      .box = {0, 40, 120, 40},  .font = kLarge, .colour = kRed, .text = "88", .shadowColour = 0xFF333333, .shadowSize = 3},
    {.name = "link",    .kind = DesignKind::LinkLabel,        .box = {0, 80, 120, 40},  .font = kLarge, .colour = kRed, .text = "88", .target = "mailto:x@example.org"},
    {.name = "text",    .kind = DesignKind::TextField,        .box = {0, 120, 120, 40}, .font = kLarge, .colour = kRed, .text = "88"},
    {.name = "date",    .kind = DesignKind::DateField,        .box = {0, 160, 120, 40}, .font = kLarge, .colour = kRed},
    {.name = "whole",   .kind = DesignKind::WholeSpinField,   .box = {0, 200, 120, 40}, .font = kLarge, .colour = kRed, .spin = {0, 100, 1, 88}},
    {.name = "decimal", .kind = DesignKind::DecimalSpinField, .box = {0, 240, 120, 40}, .font = kLarge, .colour = kRed, .spin = {0, 100, 1, 88}},
};
// clang-format on
static_assert(paintsEveryColour(kColouredRows));

// A picture, a command picture, a pick list, a chart or the summary field
// paints no text colour: a row of those kinds that gives one is refused.
constexpr DesignRow kPictureWithColour[] = {
    {.name = "picture", .kind = DesignKind::Picture, .colour = kRed},
};
static_assert(!paintsEveryColour(kPictureWithColour));
constexpr DesignRow kPickListWithColour[] = {
    {.name = "sex", .kind = DesignKind::PickList, .colour = kRed},
};
static_assert(!paintsEveryColour(kPickListWithColour));

// Strongly red: the colour of a glyph's inside, not of its antialiased edge.
bool isRed(QRgb pixel) {
    return qAlpha(pixel) == 255 && qRed(pixel) > 240 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

int redPixels(QWidget* control) {
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += isRed(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

// Every kind that takes a row's colour draws its text in it.
class DesignBuilderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void eachKindDrawsItsRowsColour_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(kColouredRows); ++i) {
            QTest::newRow(kColouredRows[i].name) << static_cast<int>(i);
        }
    }

    void eachKindDrawsItsRowsColour() {
        QFETCH(int, index);
        QWidget window;
        window.resize(120, 280);
        const BuiltDesign built = buildDesign(
            &window, kColouredRows, [](const DesignRow&, QWidget*) { return nullptr; },
            testing::frenchSettings());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const DesignRow& row = kColouredRows[index];
        QWidget* control = built.control(row.name);
        if (row.kind == DesignKind::DateField) {
            qobject_cast<DateMaskEdit*>(control)->setDateText(QStringLiteral("88/88/88"));
        }
        QVERIFY2(redPixels(control) > 20, row.name);
    }
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::DesignBuilderTest)
#include "design_builder_test.moc"
