// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QLabel>
#include <QTest>

#include "chart/chart_widget.h"
#include "components/fields/date_mask_edit.h"
#include "components/fields/flat_combo_box.h"
#include "components/fields/spin_field.h"
#include "components/labels/link_label.h"
#include "components/labels/shadow_label.h"
#include "components/window/window_shape.h"
#include "kalimbra_version.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_design.h"
#include "mainwindow/summary_field.h"
#include "tests/widgets/support/built_control.h"
#include "tests/widgets/support/layout_check.h"
#include "tests/widgets/support/regional_fixtures.h"

namespace kalimbra {

namespace {

// Shared by the free function designed() and the data function that checks it; it has to be
// emptied before the rows are written, or names from an earlier fill would still count.
testing::WrittenOutRows g_writtenOut;

const QColor kWhite(255, 255, 255);
const QColor kCream(255, 255, 232);
const QColor kLightYellow(255, 255, 183);
// Alignments are kept as int because designed() passes them on as an int column, with zero left
// free to mean "not checked".
constexpr int kCentred = Qt::AlignCenter;
constexpr int kCaption = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kUnit = Qt::AlignRight | Qt::AlignVCenter;

// One control as the design describes it; a null text, an invalid colour or a
// zero alignment is not checked.
void designed(const char* name, QRect box, const char* family, int pixelSize, bool bold,
              QColor colour = {}, const char* text = nullptr, int alignment = 0) {
    // Records the name along with the data row, so that the design table can later be held against
    // the names written out here.
    g_writtenOut.add(name);
    // The values must follow the order and types of the columns set up by
    // addDesignedControlColumns(). A null text stays a null QString, while "" becomes an empty but
    // non-null one, so "no text given" and "must be empty" remain distinct.
    QTest::newRow(name) << box << QString::fromUtf8(family) << pixelSize << bold << colour
                        << (text != nullptr ? QString::fromUtf8(text) : QString()) << alignment;
}

// The row's tag is the control's object name, and the test uses it for the lookup. The three
// values follow the column order flat, focused, readOnly.
void field(const char* name, QColor flat, QColor focused, bool readOnly) {
    QTest::newRow(name) << flat << focused << readOnly;
}

}  // namespace

// Walks the design table and checks the built window against every row; then
// checks it against the design's own rows, written out here.
class MainWindowDesignTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, after the data function has run. The window is
    // built but never shown here, so the checks see it as construction leaves it.
    void init() {
        m_form = std::make_unique<MainWindow>(testing::frenchSettings(), QDate(2024, 3, 5));
    }
    void cleanup() { m_form.reset(); }

    void everyControlStandsAtItsBoxWithItsFont_data() { rows(); }
    void everyControlStandsAtItsBoxWithItsFont() {
        QFETCH(int, index);
        const DesignRow& row = mainWindowDesign()[index];
        QWidget* control = m_form->findChild<QWidget*>(QString::fromUtf8(row.name));
        QVERIFY2(control != nullptr, row.name);
        QCOMPARE(control->geometry(), row.box);
        // The fallback replaces the font as a whole: a row that gives a size but no family is
        // still checked against the size of kFieldFont.
        const DesignFont font = row.font.family != nullptr ? row.font : kFieldFont;
        // the design's family, resolved to the face standing in for it
        QCOMPARE(control->font().family(), QFont::substitute(QString::fromUtf8(font.family)));
        QCOMPARE(control->font().pixelSize(), font.size);
        QCOMPARE(control->font().bold(), font.bold);
        if (row.colour != 0) {
            // fromRgba() keeps the alpha byte of the row's colour, whereas building a QColor
            // straight from the number would make it opaque.
            QVERIFY(testing::drawsColour(control, QColor::fromRgba(row.colour)));
        }
        if (row.accessibleName != nullptr) {
            QCOMPARE(control->accessibleName(), QString::fromUtf8(row.accessibleName));
        }
    }

    void everyControlHoldsItsTextAndSettings_data() { rows(); }
    void everyControlHoldsItsTextAndSettings() {
        QFETCH(int, index);
        const DesignRow& row = mainWindowDesign()[index];
        QWidget* control = m_form->findChild<QWidget*>(QString::fromUtf8(row.name));
        QVERIFY2(control != nullptr, row.name);
        const QString text = QString::fromUtf8(row.text);
        // The order of the casts matters. A SpinField is also a FlatLineEdit, so it must be tried
        // first, or its range and step would never be compared. A control of none of these
        // classes, such as the chart, passes through to the check on the kind.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->alignment(), row.alignment);
        } else if (auto* shadow = qobject_cast<ShadowLabel*>(control)) {
            QCOMPARE(shadow->text(), text);
        } else if (auto* link = qobject_cast<LinkLabel*>(control)) {
            QCOMPARE(link->text(), text);
            QCOMPARE(link->target(), QString::fromUtf8(row.target));
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        } else if (auto* spin = qobject_cast<SpinField*>(control)) {
            // Both sides of QCOMPARE must have the same type, hence the conversion to double. Qt
            // compares doubles with a small relative tolerance, so a step such as 0.1 does not
            // fail on its last binary digit.
            QCOMPARE(double(spin->minimum()), row.spin.minimum);
            QCOMPARE(double(spin->maximum()), row.spin.maximum);
            QCOMPARE(double(spin->step()), row.spin.step);
        } else if (auto* field = qobject_cast<FlatLineEdit*>(control)) {
            // DateMaskEdit is a FlatLineEdit too, but its text comes from a date and the regional
            // format, not from the row. Only this comparison is skipped for it.
            if (!qobject_cast<DateMaskEdit*>(control)) {
                QCOMPARE(field->text(), text);
            }
            QCOMPARE(field->colorFlat(), QColor::fromRgba(row.field.colorFlat));
            QCOMPARE(field->colorFocused(), QColor::fromRgba(row.field.colorFocused));
            QCOMPARE(field->isReadOnly(), row.field.readOnly);
            QCOMPARE(field->isDragModeAutomatic(), row.field.dragAutomatic);
            QCOMPARE(field->isUpperCase(), row.field.upperCase);
            // A line edit normally shows the text cursor; the arrow tells the user that nothing
            // can be typed here.
            if (row.field.readOnly) {
                QCOMPARE(field->cursor().shape(), Qt::ArrowCursor);
            }
        }
        if (row.kind == DesignKind::PictureButton) {
            QCOMPARE(control->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        }
    }

    // The expected values are literals and do not come from mainWindowDesign(). A wrong number in
    // the table that the window faithfully copies passes the table tests but fails here. A
    // deliberate change to the design therefore has to be made in both places.
    void everyControlIsTheOneOfTheDesign_data() {
        g_writtenOut = {};
        testing::addDesignedControlColumns();
        const char* arial = "Arial";
        const char* sans = "MS Sans Serif";
        // Starts at the origin and fills the 633 by 472 window, so every visible control lies over
        // it; the overlap test names it as background for this reason.
        designed("Image1", {0, 0, 633, 472}, sans, 11, false);
        designed("Label3D4", {28, 14, 333, 83}, "Bookman Old Style", 64, true, kWhite, "KALimbra");
        designed("Label21", {30, 92, 283, 25}, arial, 24, false, kCream, "Calcul du poids idéal");
        designed("Image6", {546, 18, 70, 70}, sans, 11, false);
        // The one label aligned to the top of its box. The box ends before y = 414 + 25 = 439 and
        // the link's box starts at 432, so they share seven pixel rows, and the alignment draws
        // the text away from them.
        designed("Label1", {60, 414, 513, 25}, arial, 16, true, kCream,
                 "Logiciel conçu par le Dr Claire Fontaine", Qt::AlignHCenter | Qt::AlignTop);
        designed("AsUrlLabel2", {194, 432, 245, 25}, arial, 19, false, kCream,
                 "c.fontaine@example.org", kCentred);
        // The six command pictures share y = 96 and a height of 25, so they end before y = 121.
        designed("Image5", {279, 96, 48, 25}, sans, 11, false);
        designed("Image10", {335, 96, 49, 25}, sans, 11, false);
        designed("Image9", {390, 96, 48, 25}, sans, 11, false);
        designed("Image11", {446, 96, 48, 25}, sans, 11, false);
        designed("Image7", {501, 96, 48, 25}, sans, 11, false);
        designed("Image8", {557, 96, 48, 25}, sans, 11, false);
        // Captions start at y = 120, one pixel row inside the pictures, and are wider than the
        // pictures they name.
        designed("Label30", {275, 120, 57, 18}, arial, 11, false, kWhite, "Nouveau", kCentred);
        designed("Label29", {331, 120, 57, 18}, arial, 11, false, kWhite, "Calculer", kCentred);
        designed("Label28", {383, 120, 63, 18}, arial, 11, false, kWhite, "Copier", kCentred);
        designed("Label27", {443, 120, 55, 18}, arial, 11, false, kWhite, "Imprimer", kCentred);
        designed("Label25", {498, 120, 55, 18}, arial, 11, false, kWhite, "A propos", kCentred);
        designed("Label26", {555, 120, 55, 18}, arial, 11, false, kWhite, "Quitter", kCentred);
        designed("Label2", {30, 150, 63, 20}, arial, 11, false, kWhite, "Nom", kCaption);
        designed("Label3", {30, 174, 99, 20}, arial, 11, false, kWhite, "Prénom", kCaption);
        designed("Label4", {30, 198, 99, 20}, arial, 11, false, kWhite, "Date de naissance",
                 kCaption);
        designed("Label5", {30, 223, 99, 20}, arial, 11, false, kWhite, "Date de l' examen",
                 kCaption);
        designed("Label6", {30, 247, 87, 20}, arial, 11, false, kWhite, "Sexe", kCaption);
        designed("Label7", {30, 271, 87, 20}, arial, 11, false, kWhite, "Taille", kCaption);
        designed("Label8", {30, 295, 87, 20}, arial, 11, false, kWhite, "Poids actuel", kCaption);
        designed("Label9", {30, 320, 87, 20}, arial, 11, false, kWhite, "Poids idéal", kCaption);
        designed("Label10", {30, 344, 87, 20}, arial, 11, false, kWhite, "Poids différentiel",
                 kCaption);
        designed("Label11", {30, 368, 115, 20}, arial, 11, false, kWhite, "Rapport actuel / idéal",
                 kCaption);
        // The units share the rows of their captions. This box starts at x = 104 while the
        // caption's runs up to 30 + 87 = 117, so 13 columns overlap; right alignment keeps the
        // unit at the far end.
        designed("Label13", {104, 271, 33, 20}, arial, 11, false, kWhite, "cm", kUnit);
        designed("Label14", {104, 295, 33, 20}, arial, 11, false, kWhite, "kg", kUnit);
        designed("Label15", {104, 320, 33, 20}, arial, 11, false, kWhite, "kg", kUnit);
        designed("Label12", {104, 344, 33, 20}, arial, 11, false, kWhite, "kg", kUnit);
        // The fields pass {} as their colour because they have two, flat and focused, which
        // everyFieldHasTheColoursOfTheDesign() checks.
        designed("Edit3", {152, 150, 105, 20}, sans, 11, false, {}, "BOULIMIC");
        designed("Edit4", {152, 174, 105, 20}, sans, 11, false, {}, "Maxime");
        // No text is given for the two date fields, as what they show depends on the regional
        // settings and the exam date.
        designed("MaskEdit1", {152, 198, 105, 20}, sans, 11, false);
        designed("MaskEdit2", {152, 222, 105, 20}, sans, 11, false);
        designed("FlatComboBox1", {152, 246, 105, 19}, sans, 11, false);
        designed("Edit2", {152, 270, 105, 20}, sans, 11, false, {}, "167");
        designed("Edit5", {152, 295, 105, 20}, sans, 11, false, {}, "81,8");
        // An empty string is a real expectation here: the three result fields hold nothing until
        // the first Compute, and building the window does not run it.
        designed("FlatEdit1", {152, 320, 105, 19}, sans, 11, false, {}, "");
        designed("FlatEdit", {152, 344, 105, 19}, sans, 11, false, {}, "");
        designed("Edit12", {152, 368, 105, 19}, sans, 11, false, {}, "");
        designed("Chart1", {272, 142, 340, 251}, sans, 11, false);
        designed("RichEdit1", {696, 112, 314, 329}, arial, 16, false);
        // Must stay behind the last designed() call, since a row added after it would not yet be
        // in the collection.
        g_writtenOut.checkEveryRowOf(mainWindowDesign());
    }
    // The helper takes only the window; what to compare comes from the current data row.
    void everyControlIsTheOneOfTheDesign() { testing::checkDesignedControl(m_form.get()); }

    void everyFieldHasTheColoursOfTheDesign_data() {
        QTest::addColumn<QColor>("flat");
        QTest::addColumn<QColor>("focused");
        QTest::addColumn<bool>("readOnly");
        field("Edit3", kWhite, kLightYellow, false);
        field("Edit4", kWhite, kLightYellow, false);
        field("MaskEdit1", kWhite, kLightYellow, false);
        // Read-only, yet white like the fields that can be edited; light yellow is kept for the
        // computed results. In each read-only row both colours are equal, so taking the focus does
        // not change the look.
        field("MaskEdit2", kWhite, kWhite, true);
        field("Edit2", kWhite, kLightYellow, false);
        field("Edit5", kWhite, kLightYellow, false);
        field("FlatEdit1", kLightYellow, kLightYellow, true);
        field("FlatEdit", kLightYellow, kLightYellow, true);
        field("Edit12", kLightYellow, kLightYellow, true);
    }
    void everyFieldHasTheColoursOfTheDesign() {
        QFETCH(QColor, flat);
        QFETCH(QColor, focused);
        QFETCH(bool, readOnly);
        // The tag of the current row doubles as the object name, so no separate name column is
        // needed. The lookup by FlatLineEdit also covers the number and date fields, which derive
        // from it.
        auto* control =
            m_form->findChild<FlatLineEdit*>(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(control != nullptr);
        QCOMPARE(control->colorFlat(), flat);
        QCOMPARE(control->colorFocused(), focused);
        QCOMPARE(control->isReadOnly(), readOnly);
    }

    // Repeats the limits as literals, because the table-driven test would accept any range on
    // which the table and the window agree. The height moves in whole steps, the weight in tenths.
    void theNumberFieldsHaveTheRangesOfTheDesign() {
        auto* height = m_form->findChild<SpinField*>(QStringLiteral("Edit2"));
        QCOMPARE(double(height->minimum()), 50.0);
        QCOMPARE(double(height->maximum()), 250.0);
        QCOMPARE(double(height->step()), 1.0);
        auto* weight = m_form->findChild<SpinField*>(QStringLiteral("Edit5"));
        QCOMPARE(double(weight->minimum()), 10.0);
        QCOMPARE(double(weight->maximum()), 200.0);
        QCOMPARE(double(weight->step()), 0.1);
    }

    // The title's box holds the logo with its shadow: no letter is cut.
    void theTitleShowsItsWholeTextAndShadow() {
        auto* title = m_form->findChild<ShadowLabel*>(QStringLiteral("Label3D4"));
        QVERIFY(title != nullptr);
        QVERIFY(testing::showsItsWholeText(*title));
    }

    // children() follows the stacking order, in which a later widget covers an earlier one. A
    // control moved in the table changes what hides what, above all around the background picture.
    void controlsAreStackedInTheTableOrder() {
        QStringList built;
        for (const QObject* child : m_form->children()) {
            if (child->isWidgetType()) {
                built << child->objectName();
            }
        }
        QStringList designed;
        for (const DesignRow& row : mainWindowDesign()) {
            designed << QString::fromUtf8(row.name);
        }
        QCOMPARE(built, designed);
    }

    // Walks Qt's circular focus chain instead of sending Tab keys, so the window needs neither to
    // be shown nor to be active.
    void tabGoesThroughTheFieldsInTheirOrder() {
        const auto order = mainWindowTabOrder();
        QWidget* current = m_form->findChild<QWidget*>(order[0]);
        QCOMPARE(current->focusPolicy(), Qt::ClickFocus);
        // The extra round with i equal to order.size() checks the way back to the start. The
        // expected name is then order[1], because order[0] takes the focus by click only and Tab
        // never stops there.
        for (std::size_t i = 1; i <= order.size(); ++i) {
            do {
                // Steps at least once, then passes over whatever Tab would skip: widgets without
                // Qt::TabFocus and disabled ones.
                current = current->nextInFocusChain();
            } while (!(current->focusPolicy() & Qt::TabFocus) || !current->isEnabled());
            // after the last field, Tab comes back to the hidden summary
            QCOMPARE(current->objectName(), QString(order[i < order.size() ? i : 1]));
        }
    }

    void theWindowIsBorderlessAndRounded() {
        QVERIFY(m_form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(m_form->size(), QSize(633, 472));
        // Equal minimum and maximum sizes are what stop the user from resizing the window.
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        // The frameless flag only removes the frame; the corners are cut by the mask, so the
        // region itself is compared.
        QCOMPARE(m_form->mask(), roundRectRegion(0, 0, 633, 472, 118, 118));
        // The literals are joined at compile time, so KALIMBRA_VERSION has to be a string literal.
        // The window title and the caption differ in their spacing and are checked separately; of
        // the caption only the beginning is fixed.
        QCOMPARE(m_form->windowTitle(),
                 QStringLiteral("KALIMBRA ( Version " KALIMBRA_VERSION " )"));
        QVERIFY(m_form->caption().startsWith(" KALIMBRA (Version " KALIMBRA_VERSION " - "));
    }

    // The hidden summary lies out of sight on purpose.
    void everyControlLiesInsideTheWindow() {
        // Its box starts at x = 696, to the right of the window's last column at 632, so it has to
        // be exempted by name.
        const char* const outside[] = {"RichEdit1"};
        testing::checkEveryControlInsideTheWindow(mainWindowDesign(), kMainWindowSize, outside);
    }

    void noTwoControlsOverlapButThoseTheDesignOverlays() {
        const char* const background[] = {"Image1"};
        // Lists each pair whose boxes meet, even by a single pixel. Image10 ends before x = 335 +
        // 49 = 384 and Label28 starts at 383, so the pair is needed. Label27 ends before 443 + 55
        // = 498, exactly where Label25 starts, so those two only touch and are not listed. Moving
        // or widening a box can call for a new pair.
        const testing::ControlPair overlaid[] = {
            // the logo and the subtitle, down to the top of the command pictures
            {"Label3D4", "Label21"},
            {"Label3D4", "Image5"},
            {"Label3D4", "Image10"},
            {"Label21", "Image5"},
            // each command's caption, just under its picture and wider than it
            {"Image5", "Label30"},
            {"Image10", "Label29"},
            {"Image10", "Label28"},
            {"Image9", "Label28"},
            {"Image11", "Label27"},
            {"Image7", "Label25"},
            {"Image8", "Label26"},
            {"Label30", "Label29"},
            {"Label29", "Label28"},
            {"Label28", "Label27"},
            // the units, right-aligned over the end of their captions
            {"Label7", "Label13"},
            {"Label8", "Label14"},
            {"Label9", "Label15"},
            {"Label10", "Label12"},
            // the e-mail address, under the credit line
            {"Label1", "AsUrlLabel2"},
        };
        testing::checkNoControlsOverlap(mainWindowDesign(), background, overlaid);
    }

    void theChartStartsWithTheFocus() {
        QCOMPARE(m_form->focusWidget()->objectName(), QStringLiteral("Chart1"));
    }

private:
    // Serves both table-driven tests. It reads the table alone and not m_form, which is still null
    // when Qt Test calls a data function.
    static void rows() {
        QTest::addColumn<int>("index");
        const auto design = mainWindowDesign();
        for (std::size_t i = 0; i < design.size(); ++i) {
            QTest::newRow(design[i].name) << int(i);
        }
    }

    // Filled by init() and emptied by cleanup(), so it lives for one data row.
    std::unique_ptr<MainWindow> m_form;
};

}  // namespace kalimbra

// Supplies main() with the QApplication that widgets need. The class is declared in a source file,
// so the moc output has to be included after it.
QTEST_MAIN(kalimbra::MainWindowDesignTest)
#include "main_window_design_test.moc"
