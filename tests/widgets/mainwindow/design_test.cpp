/*
 * Compares a freshly built form with the rows of mainWindowDesign(), which supply both the test
 * cases and the expected values. The two data-driven tests receive only an index from rows(), read
 * the row again and find the control by its object name. The other tests check what a single row
 * cannot tell: the order of the children, the Tab path, the window's shape and the first focus.
 * init() builds a new form for each data row and cleanup() destroys it, so nothing a check changes
 * reaches the next one.
 */
#include <QLabel>
#include <QTest>

#include "chart/chart_widget.h"
#include "components/date_mask_edit.h"
#include "components/flat_combo_box.h"
#include "components/link_label.h"
#include "components/shadow_label.h"
#include "components/spin_field.h"
#include "components/window_shape.h"
#include "mainwindow/principal.h"
#include "mainwindow/principal_design.h"
#include "mainwindow/summary_field.h"
#include "tests/widgets/support/regional_fixtures.h"

namespace kalimbra {

// Walks the design table and checks the built window against every row.
class DesignTest : public QObject {
    Q_OBJECT

private slots:
    // Fixed settings and a fixed date keep the texts the same on any machine and any day.
    void init() { m_form = std::make_unique<TForm1>(testing::frenchSettings(), QDate(2024, 3, 5)); }
    void cleanup() { m_form.reset(); }

    void everyControlStandsAtItsBoxWithItsFont_data() { rows(); }
    void everyControlStandsAtItsBoxWithItsFont() {
        QFETCH(int, index);
        const ControlRow& row = mainWindowDesign()[index];
        QWidget* control = m_form->findChild<QWidget*>(QString::fromUtf8(row.name));
        QVERIFY2(control != nullptr, row.name);
        QCOMPARE(control->geometry(), row.box);
        // A row without a family takes the whole of kFieldFont, pixel size and weight included,
        // not just the missing family.
        const FontSpec font = row.font.family != nullptr ? row.font : kFieldFont;
        // the design's family, resolved to the face standing in for it
        QCOMPARE(control->font().family(), QFont::substitute(QString::fromUtf8(font.family)));
        QCOMPARE(control->font().pixelSize(), font.pixelSize);
        QCOMPARE(control->font().bold(), font.bold);
        // Zero means that the row states no colour, so nothing is compared.
        if (row.colour != 0) {
            QCOMPARE(control->palette().color(QPalette::WindowText), QColor(row.colour));
        }
        if (row.accessibleName != nullptr) {
            QCOMPARE(control->accessibleName(), QString::fromUtf8(row.accessibleName));
        }
    }

    void everyControlHoldsItsTextAndSettings_data() { rows(); }
    void everyControlHoldsItsTextAndSettings() {
        QFETCH(int, index);
        const ControlRow& row = mainWindowDesign()[index];
        QWidget* control = m_form->findChild<QWidget*>(QString::fromUtf8(row.name));
        QVERIFY2(control != nullptr, row.name);
        const QString text = QString::fromUtf8(row.text);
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
            QCOMPARE(double(spin->minimum()), row.minimum);
            QCOMPARE(double(spin->maximum()), row.maximum);
            QCOMPARE(double(spin->step()), row.step);
        } else if (auto* field = qobject_cast<FlatLineEdit*>(control)) {
            // A date field shows a date in its mask, so its text is left out here while its
            // settings are still compared.
            if (!qobject_cast<DateMaskEdit*>(control)) {
                QCOMPARE(field->text(), text);
            }
            QCOMPARE(field->colorFlat(), QColor(row.colorFlat));
            QCOMPARE(field->colorFocused(), QColor(row.colorFocused));
            QCOMPARE(field->isReadOnly(), row.readOnly);
            QCOMPARE(field->isDragModeAutomatic(), row.dragAutomatic);
            QCOMPARE(field->isUpperCase(), row.upperCase);
            if (row.readOnly) {
                QCOMPARE(field->cursor().shape(), Qt::ArrowCursor);
            }
        }
        // Tested by the row's kind, not by the widget's class. With Qt::NoFocus a click on a
        // picture leaves the focus in the field being edited.
        if (row.kind == ControlKind::PictureButton) {
            QCOMPARE(control->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        }
    }

    // Qt keeps child widgets in stacking order, the last on top. Comparing whole lists also
    // catches a control that is missing, extra or unnamed.
    void controlsAreStackedInTheTableOrder() {
        QStringList built;
        for (const QObject* child : m_form->children()) {
            if (child->isWidgetType()) {
                built << child->objectName();
            }
        }
        QStringList designed;
        for (const ControlRow& row : mainWindowDesign()) {
            designed << QString::fromUtf8(row.name);
        }
        QCOMPARE(built, designed);
    }

    void tabGoesThroughTheFieldsInTheirOrder() {
        const auto order = mainWindowTabOrder();
        QWidget* current = m_form->findChild<QWidget*>(order[0]);
        QCOMPARE(current->focusPolicy(), Qt::ClickFocus);
        // Goes one step beyond the last name to see the chain close. With four names the expected
        // stops are order[1], order[2], order[3] and order[1] again, as order[0] takes the focus
        // by click only.
        for (std::size_t i = 1; i <= order.size(); ++i) {
            // Moves before it tests, so a field never counts as its own successor; labels and
            // disabled controls are passed over.
            do {
                current = current->nextInFocusChain();
            } while (!(current->focusPolicy() & Qt::TabFocus) || !current->isEnabled());
            // after the last field, Tab comes back to the hidden summary
            QCOMPARE(current->objectName(), QString(order[i < order.size() ? i : 1]));
        }
    }

    void theWindowIsBorderlessAndRounded() {
        QVERIFY(m_form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(m_form->size(), QSize(633, 472));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QCOMPARE(m_form->mask(), roundRectRegion(0, 0, 633, 472, 118, 118));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("KALIMBRA ( Version 2.0 )"));
        QVERIFY(m_form->caption().startsWith(" KALIMBRA (Version 2.0 - "));
    }

    // The form is not shown here, and focusWidget() then gives the child that will receive the
    // focus once it is.
    void theChartStartsWithTheFocus() {
        QCOMPARE(m_form->focusWidget()->objectName(), QStringLiteral("Chart1"));
    }

private:
    // Passes the index instead of the row, so the row type needs no registration with Qt's
    // meta-type system.
    static void rows() {
        QTest::addColumn<int>("index");
        const auto design = mainWindowDesign();
        for (std::size_t i = 0; i < design.size(); ++i) {
            QTest::newRow(design[i].name) << int(i);
        }
    }

    std::unique_ptr<TForm1> m_form;
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::DesignTest)
#include "design_test.moc"
