// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>

#include "mainwindow/summary_field.h"

namespace kalimbra {

namespace {

// Checks when a summary given to the field becomes visible in its editor: at once while it has the
// focus, otherwise when it next takes the focus or when an assistive technology reads it. Each
// test uses a small window with a line edit before the field, so that Tab moves the focus from one
// to the other. The summary goes in with CR LF and is expected in the editor with LF alone.
const QString kSummary = QStringLiteral("Nom : BOULIMIC\r\nPrénom : Maxime\r\n");
const QString kSummaryInEditor = QStringLiteral("Nom : BOULIMIC\nPrénom : Maxime\n");

// Reads the whole text through the accessibility interface, as a screen reader would, without
// giving the widget the focus.
QString accessibleText(QWidget* widget) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
    return text->text(0, text->characterCount());
}

}  // namespace

// What the keyboard and assistive technologies meet in the field: the summary
// as the last setSummary gave it, with LF line breaks.
class SummaryFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_window = std::make_unique<QWidget>();
        // Created before the summary field, which puts it first in the tab order: one Tab from
        // here reaches the field.
        m_before = new QLineEdit(m_window.get());
        m_field = new SummaryField(m_window.get());
        m_field->move(0, 40);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_before->setFocus();
    }
    void cleanup() {
        // Undoes what the accessibility test switches on, so that the other tests run with it off
        // whatever their order.
        QAccessible::setActive(false);
        m_window.reset();
    }

    void theFieldTakingTheFocusShowsTheLastSummary() {
        m_field->setSummary(QStringLiteral("RichEdit1"));
        // Replaces a text that was never shown; only this later one may appear.
        m_field->setSummary(kSummary);
        QTest::keyClick(m_before, Qt::Key_Tab);
        QVERIFY(m_field->hasFocus());
        QCOMPARE(m_field->toPlainText(), kSummaryInEditor);
    }

    void aSummaryGivenWhileFocusedShowsAtOnce() {
        m_field->setFocus();
        QVERIFY(m_field->hasFocus());
        m_field->setSummary(kSummary);
        QCOMPARE(m_field->toPlainText(), kSummaryInEditor);
        // An empty summary must clear the editor too, not leave the previous text standing.
        m_field->setSummary(QString());
        QCOMPARE(m_field->toPlainText(), QString());
    }

    void aSummaryChangedAwayFromTheFieldShowsAtTheNextFocus() {
        m_field->setFocus();
        m_field->setSummary(kSummary);
        // Takes the focus away, so the next summary has to wait for the Tab.
        m_before->setFocus();
        m_field->setSummary(QStringLiteral("Nom : X\r\n"));
        QTest::keyClick(m_before, Qt::Key_Tab);
        QCOMPARE(m_field->toPlainText(), QStringLiteral("Nom : X\n"));
    }

    void assistiveTechnologiesReadTheSummary() {
        m_field->setSummary(kSummary);
        // Activated after the summary was given, so a text still waiting must be found as well;
        // the second summary then arrives with accessibility already on.
        QAccessible::setActive(true);
        QCOMPARE(accessibleText(m_field), kSummaryInEditor);
        m_field->setSummary(QStringLiteral("Nom : X\r\n"));
        QCOMPARE(accessibleText(m_field), QStringLiteral("Nom : X\n"));
    }

    // A font given while the summary waits applies when it shows, and at once
    // while it is shown.
    void theEditorWritesInTheFieldsFont() {
        QFont large(QStringLiteral("Liberation Sans"));
        large.setPixelSize(16);
        m_field->setFont(large);
        m_field->setSummary(kSummary);
        QTest::keyClick(m_before, Qt::Key_Tab);
        QCOMPARE(m_field->document()->defaultFont(), m_field->font());
        QFont small = large;
        small.setPixelSize(11);
        m_field->setFont(small);
        QCOMPARE(m_field->document()->defaultFont(), m_field->font());
    }

    void theSummaryKeepsItsLineBreaks() {
        m_field->setSummary(kSummary);
        // Unlike the editor's text, summary() returns the CR LF it was given.
        QCOMPARE(m_field->summary(), kSummary);
    }

private:
    // Owns both widgets below, which are its children and go with it in cleanup().
    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_before = nullptr;
    SummaryField* m_field = nullptr;
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::SummaryFieldTest)
#include "summary_field_test.moc"
