// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The commands' keys, pressed in every kind of field of the main window: each
// runs what a click on its picture runs (the same question, the fields read as
// they stand, the focus left where it was, a date being edited not checked),
// and none types into the field or beeps.
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "components/fields/date_mask_edit.h"
#include "components/fields/flat_combo_box.h"
#include "components/fields/flat_line_edit.h"
#include "components/report_form.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_design.h"
#include "mainwindow/summary_field.h"
#include "tests/widgets/support/regional_fixtures.h"

namespace kalimbra {

namespace {

enum class Command { New, Compute, Copy, Print, About, Quit };

const QString kCopyQuestion = "Copier la fiche vers le presse papiers ?" + QString(9, ' ');
const QString kPrintQuestion = "Imprimer le contenu de la fiche en cours ?" + QString(9, ' ');
const QString kQuitQuestion = "Voulez-vous vraiment quitter le programme ?" + QString(11, ' ');

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Command command;
};

const Key kKeys[] = {
    {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, Command::New},
    {"F9", Qt::Key_F9, Qt::NoModifier, Command::Compute},
    {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, Command::Compute},
    {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier,
     Command::Compute},
    {"Ctrl+Shift+C", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, Command::Copy},
    {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, Command::Print},
    {"F1", Qt::Key_F1, Qt::NoModifier, Command::About},
    {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, Command::Quit},
};

// Where the focus can be: the chart at start, the hidden summary, a text
// field, the birth date being edited with its year incomplete, the read-only
// exam date, the pick list, the two number fields and a result field.
const char* const kFocusPlaces[] = {"Chart1",        "RichEdit1", "Edit3", "MaskEdit1", "MaskEdit2",
                                    "FlatComboBox1", "Edit2",     "Edit5", "FlatEdit1"};

// While it lives, hands every modal dialog that shows to its handler; no
// handler outlives the case that set it.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget*)> handler) : m_handler(std::move(handler)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal->isVisible()) {
                m_handler(modal);
            }
        });
        m_timer.start(10);
    }

private:
    std::function<void(QWidget*)> m_handler;
    QTimer m_timer;
};

// A report form that counts the prints the Print command asks for.
class CountingReport : public ReportForm {
public:
    int prints = 0;
    void print(const PatientSheet&, PrintFailureHandler) override { ++prints; }
};

}  // namespace

class ShortcutsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_form = std::make_unique<MainWindow>(testing::frenchSettings(), QDate(2024, 3, 5));
        m_form->setReportForm(&m_report);
        m_form->setAboutBox([this] { return &m_about; });
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));  // the first Compute
    }
    void cleanup() {
        m_form.reset();
        m_report.prints = 0;
    }

    void everyKeyRunsItsCommandFromEveryField_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Command>("command");
        for (const char* focus : kFocusPlaces) {
            for (const Key& key : kKeys) {
                QTest::addRow("%s in %s", key.name, focus)
                    << QString::fromLatin1(focus) << int(key.key) << key.modifiers << key.command;
            }
        }
    }

    void everyKeyRunsItsCommandFromEveryField() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Command, command);

        lineEdit("Edit5")->setText(QStringLiteral("90"));  // not computed yet
        QWidget* focused = focusOn(focus);
        const auto* field = qobject_cast<const QLineEdit*>(focused);
        const QString textBefore = field != nullptr ? field->text() : QString();
        const bool undoBefore = field != nullptr && field->isUndoAvailable();
        std::optional<QSignalSpy> beeps;
        if (auto* flatField = qobject_cast<FlatLineEdit*>(focused)) {
            beeps.emplace(flatField, &FlatLineEdit::testHookKeyRejected);
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));

        QString question;
        QWidget* modal = nullptr;
        const ModalWatch watch([&](QWidget* shown) {
            modal = shown;
            if (auto* box = qobject_cast<QMessageBox*>(shown)) {
                question = box->text();
                // Yes, except to the quit question, which would end the test.
                (command == Command::Quit ? box->escapeButton() : box->defaultButton())->click();
            } else {
                shown->close();
            }
        });
        QTest::keyClick(focused, Qt::Key(key), modifiers);
        QTest::qWait(20);  // a date check would show its box from the event loop

        // The birth date as it stands, unchecked, each '_' read as a blank.
        checkEffect(command, question, modal, focus == "MaskEdit1" ? "17/06/7 " : "17/06/77");
        if (command != Command::New) {
            QCOMPARE(m_form->focusWidget(), focused);
            // Nothing typed: no command but New changes the field this one is.
            if (field != nullptr) {
                QCOMPARE(field->text(), textBefore);
                QCOMPARE(field->isUndoAvailable(), undoBefore);
            }
        }
        if (beeps) {
            QCOMPARE(beeps->count(), 0);
        }
    }

    // The shortcuts are the ones the pictures' descriptions name.
    void thePicturesDescriptionsNameTheirKeys_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("description");
        QTest::newRow("Nouveau") << "Image5"
                                 << "Raccourci clavier : Ctrl+N";
        QTest::newRow("Calculer") << "Image10"
                                  << "Raccourcis clavier : F9 ou Ctrl+Entrée";
        QTest::newRow("Copier") << "Image9"
                                << "Raccourci clavier : Ctrl+Maj+C";
        QTest::newRow("Imprimer") << "Image11"
                                  << "Raccourci clavier : Ctrl+P";
        QTest::newRow("A propos") << "Image7"
                                  << "Raccourci clavier : F1";
        QTest::newRow("Quitter") << "Image8"
                                 << "Raccourci clavier : Ctrl+Q";
    }

    void thePicturesDescriptionsNameTheirKeys() {
        QFETCH(QString, picture);
        QFETCH(QString, description);
        QCOMPARE(m_form->findChild<QWidget*>(picture)->accessibleDescription(), description);
    }

private:
    QLineEdit* lineEdit(const char* name) const { return m_form->findChild<QLineEdit*>(name); }
    QString summary() const { return m_form->findChild<SummaryField*>("RichEdit1")->summary(); }

    // Puts the focus there as Tab does; the birth date is left being edited,
    // its year incomplete, a check pending for when the focus leaves it.
    QWidget* focusOn(const QString& name) {
        auto* widget = m_form->findChild<QWidget*>(name);
        widget->setFocus(Qt::TabFocusReason);
        if (auto* date = qobject_cast<DateMaskEdit*>(widget);
            date != nullptr && !date->isReadOnly()) {
            date->setCursorPosition(8);
            QTest::keyClick(date, Qt::Key_Backspace);
            [&] {
                QCOMPARE(date->displayText(), QStringLiteral("17/06/7_"));
            }();
        }
        [&] {
            QCOMPARE(QApplication::focusWidget(), widget);
        }();
        return widget;
    }

    void checkEffect(Command command, const QString& question, QWidget* modal,
                     const char* birthDate) {
        switch (command) {
            case Command::New:
                QCOMPARE(lineEdit("Edit3")->text(), QString());
                QCOMPARE(lineEdit("FlatEdit")->text(), QString());
                QCOMPARE(QApplication::focusWidget(), lineEdit("Edit3"));
                QCOMPARE(modal, nullptr);
                break;
            case Command::Compute:
                QCOMPARE(lineEdit("FlatEdit")->text(), QStringLiteral("27,25"));
                QVERIFY(summary().contains("Date de naissance : " + QString::fromLatin1(birthDate) +
                                           "\r\n"));
                QCOMPARE(modal, nullptr);
                break;
            case Command::Copy:
                QCOMPARE(question, kCopyQuestion);
                QCOMPARE(QGuiApplication::clipboard()->text(), summary());
                QVERIFY(summary().contains(QStringLiteral("Poids actuel : 81,8 kg")));
                break;
            case Command::Print:
                QCOMPARE(question, kPrintQuestion);
                QCOMPARE(m_report.prints, 1);
                break;
            case Command::About:
                QCOMPARE(modal, &m_about);
                break;
            case Command::Quit:
                QCOMPARE(question, kQuitQuestion);
                break;
        }
    }

    std::unique_ptr<MainWindow> m_form;
    CountingReport m_report;
    QDialog m_about;
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::ShortcutsTest)
#include "shortcuts_test.moc"
