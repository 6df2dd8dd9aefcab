// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "chart/chart_widget.h"
#include "components/fields/date_mask_edit.h"
#include "components/fields/flat_combo_box.h"
#include "components/report_form.h"
#include "mainwindow/main_window.h"
#include "mainwindow/sample_patient.h"
#include "mainwindow/summary_field.h"
#include "tests/widgets/support/modal_answer.h"
#include "tests/widgets/support/regional_fixtures.h"

namespace kalimbra {

using testing::whenModalShows;

namespace {

// Runs the main window's New, Copy, Print and About commands and checks the fields, the clipboard
// and what reaches the report form. Each test, and each row of a table, gets a fresh window that
// opens on the sample patient. A command that shows a box does not return until the box is closed,
// so the answer has to be arranged with whenModalShows or answerConfirmation before the command is
// called. RecordingReport stands in for the real report form, so nothing is printed.
const QString kCopyQuestion = "Copier la fiche vers le presse papiers ?" + QString(9, ' ');
// The nine blanks at the end of both questions belong to the message: the tests compare the text
// of the box exactly.
const QString kPrintQuestion = "Imprimer le contenu de la fiche en cours ?" + QString(9, ' ');

// The ways to close a confirmation. Yes alone lets the command go on; the other three must all
// leave things as they were.
enum class Answer { Yes, No, Escape, CloseBox };

// Answers the next confirmation, remembering its message.
void answerConfirmation(Answer answer, QString* message = nullptr) {
    // Runs later, while the box is open, so `message` must point to a string that lives until the
    // command has returned.
    whenModalShows([answer, message](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failed QVERIFY returns from this lambda, not from the test that arranged the answer.
        QVERIFY(box != nullptr);
        if (message != nullptr) {
            *message = box->text();
        }
        switch (answer) {
            case Answer::Yes:
                // Yes is pressed as the default button and No, below, as the escape button, so the
                // tests also depend on the box giving them those roles.
                box->defaultButton()->click();
                break;
            case Answer::No:
                box->escapeButton()->click();
                break;
            case Answer::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Answer::CloseBox:
                // QMessageBox ignores a close request when it has no escape button, so this way
                // out relies on one as well.
                box->close();
                break;
        }
    });
}

// A report form that records what the Print command hands it.
class RecordingReport : public ReportForm {
public:
    PatientSheet texts;
    int prints = 0;
    // Kept so that a test can report a failure after the Print command has returned, as a real
    // printer might.
    PrintFailureHandler onFailure;

    void print(const PatientSheet& sheet, PrintFailureHandler handler) override {
        texts = sheet;
        ++prints;
        onFailure = std::move(handler);
    }
};

// The day of the examination in the window of the tests.
const QDate kToday(2024, 3, 5);

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The fixed day makes the examination date the same on whatever day the tests run.
        m_form = std::make_unique<MainWindow>(testing::frenchSettings(), kToday);
        m_form->setReportForm(&m_report);
        m_form->show();
        m_form->activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the tests that look at
        // the focus would fail.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    void cleanup() {
        // The window goes first because it was given a pointer to the report. Resetting the report
        // then clears its count, its sheet and the failure handler, so nothing carries over to the
        // next test.
        m_form.reset();
        m_report = RecordingReport();
    }

    void newEmptiesThePatientButNotTheExamDate() {
        auto* birthDate = m_form->findChild<DateMaskEdit*>("MaskEdit1");
        birthDate->setFocus(Qt::TabFocusReason);
        QTest::keyClick(birthDate, Qt::Key_5);  // a change pending in the date field
        m_form->newPatient();
        QCOMPARE(field("Edit3")->text(), QString());
        QCOMPARE(field("Edit4")->text(), QString());
        // The same empty date seen in two ways: the mask shows missing digits as underscores,
        // while dateText() gives blanks.
        QCOMPARE(birthDate->displayText(), QStringLiteral("__/__/__"));
        QCOMPARE(birthDate->dateText(), QStringLiteral("  /  /  "));
        QCOMPARE(m_form->findChild<FlatComboBox*>("FlatComboBox1")->selectedText(), QString());
        // Height and weight go back to a text of zeros, not to an empty one.
        QCOMPARE(field("Edit2")->text(), QStringLiteral("000"));
        QCOMPARE(field("Edit5")->text(), QStringLiteral("00,00"));
        for (const char* result : {"FlatEdit1", "FlatEdit", "Edit12"}) {
            QCOMPARE(field(result)->text(), QString());
        }
        QCOMPARE(summary(), QString());
        QCOMPARE(m_form->bars()->points().size(), 0);
        // The title becomes a single blank, which is not the same as an empty string here.
        QCOMPARE(m_form->findChild<ChartWidget*>("Chart1")->title(), QStringLiteral(" "));
        QCOMPARE(QApplication::focusWidget(), field("Edit3"));
        QCOMPARE(m_form->findChild<DateMaskEdit*>("MaskEdit2")->displayText(),
                 QStringLiteral("05/03/24"));
        // Leaving the date field for the name field runs no check: a check
        // would show its box from the event loop, and this closes it.
        bool boxShown = false;
        // The 40 ms timer fires within the 50 ms wait below, so the reference to boxShown is still
        // valid. If a box did appear, the timer would run in its event loop and close it, and the
        // test would fail instead of hanging.
        QTimer::singleShot(40, [&boxShown] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxShown = true;
                box->close();
            }
        });
        QTest::qWait(50);
        QVERIFY(!boxShown);
    }

    // Each patient's typing would otherwise stay in the fields' undo history
    // for the rest of the day, growing with every consultation.
    void newLeavesNothingToUndo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::newRow("name") << QStringLiteral("Edit3") << QStringLiteral("dupont");
        QTest::newRow("first name") << QStringLiteral("Edit4") << QStringLiteral("Jeanne");
        QTest::newRow("birth date") << QStringLiteral("MaskEdit1") << QStringLiteral("120385");
        QTest::newRow("height") << QStringLiteral("Edit2") << QStringLiteral("172");
        QTest::newRow("weight") << QStringLiteral("Edit5") << QStringLiteral("64,5");
    }
    void newLeavesNothingToUndo() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        // The temporary byte array lives until the end of the statement, long enough for the
        // lookup.
        QLineEdit* edit = field(name.toLatin1().constData());
        // Three rounds, because a history that survives New would grow with each. selectAll makes
        // the typing replace the previous text and so adds an entry of its own.
        for (int patient = 0; patient < 3; ++patient) {
            edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            m_form->newPatient();
        }
        QVERIFY(!edit->isUndoAvailable());
        // Nothing of the last patient comes back.
        const QString afterNew = edit->text();
        edit->setFocus(Qt::TabFocusReason);
        // Tries the key as well as the flag: Ctrl+Z right after New must leave the emptied field
        // as it is.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), afterNew);
    }

    // Without a sex no result and no bars can be made, but the summary is still written, with the
    // sex left blank and the height as "000 cm".
    void newThenComputeWithoutASex() {
        m_form->newPatient();
        m_form->compute();
        QCOMPARE(field("FlatEdit1")->text(), QString());
        QCOMPARE(m_form->bars()->points().size(), 0);
        QVERIFY(summary().contains("\r\nSexe : \r\nTaille : 000 cm\r\n"));
    }

    void copyPutsTheSummaryOnTheClipboard() {
        // A known text beforehand, so that the comparison below cannot pass on what an earlier
        // test left on the clipboard.
        QGuiApplication::clipboard()->setText("before");
        QString message;
        answerConfirmation(Answer::Yes, &message);
        m_form->copySummary();
        QCOMPARE(message, kCopyQuestion);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, summary());
        // One line a field, between CR LF.
        QCOMPARE(copied.count("\r\n"), qsizetype(patientFields().size() - 1));
        QVERIFY(!copied.endsWith('\n'));
        QVERIFY(copied.startsWith("Nom : BOULIMIC\r\n"));
    }

    void copyAnsweredOtherwiseLeavesTheClipboard_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Non") << Answer::No;
        QTest::newRow("Escape") << Answer::Escape;
        QTest::newRow("the close box") << Answer::CloseBox;
    }
    void copyAnsweredOtherwiseLeavesTheClipboard() {
        QFETCH(Answer, answer);
        QGuiApplication::clipboard()->setText("before");
        answerConfirmation(answer);
        m_form->copySummary();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void copyTakesTheSummaryOfTheLastCompute() {
        // The weight changes without a Compute, so the summary, and with it the copy, must still
        // say 81,8 kg.
        field("Edit5")->setText("90");
        answerConfirmation(Answer::Yes);
        m_form->copySummary();
        QVERIFY(QGuiApplication::clipboard()->text().contains("Poids actuel : 81,8 kg"));
    }

    // Every field's text as the window shows it, the birth date with its
    // blanks where digits are missing.
    void printHandsEveryFieldsTextAfterYes() {
        // One digit a part instead of two: each missing digit becomes a blank in front, so "1/2/3"
        // is handed on as " 1/ 2/ 3".
        m_form->findChild<DateMaskEdit*>("MaskEdit1")->setDateText("1/2/3");
        QString message;
        answerConfirmation(Answer::Yes, &message);
        m_form->printSheet();
        QCOMPARE(message, kPrintQuestion);
        PatientSheet expected = samplePatientSheet(testing::frenchSettings(), kToday);
        expected.BirthDateText = " 1/ 2/ 3";
        // Goes through patientFields(), so a field added there is compared without a change here.
        // The loop variable hides the method field(), and the label tells which text differs.
        for (const PatientFieldDescription& field : patientFields()) {
            QVERIFY2(m_report.texts.*field.text == expected.*field.text, field.label);
        }
        QCOMPARE(m_report.prints, 1);
    }

    void aPrintThatFailsLaterShowsTheErrorBoxOverTheWindow() {
        answerConfirmation(Answer::Yes);
        m_form->printSheet();
        // The handler must still be callable after printSheet() has returned; an empty one would
        // throw when called below.
        QVERIFY(m_report.onFailure);
        QString shown;
        QWidget* parent = nullptr;
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            shown = box->text();
            parent = box->parentWidget();
            box->accept();
        });
        // The reason is passed without a full stop and the box shows it with one. Its parent must
        // be the main window, which keeps the box over it.
        m_report.onFailure(QStringLiteral("Le serveur d'impression ne répond pas"));
        QCOMPARE(shown, QStringLiteral("Le serveur d'impression ne répond pas."));
        QCOMPARE(parent, m_form.get());
    }

    void printAnsweredNoDoesNothing() {
        answerConfirmation(Answer::No);
        m_form->printSheet();
        QCOMPARE(m_report.prints, 0);
    }

    void aboutShowsTheBoxModallyAndNothingRecomputes() {
        QDialog about;
        // The window is given a function and calls it when it needs the box; here it returns a
        // dialog that belongs to the test.
        m_form->setAboutBox([&about] { return &about; });
        field("Edit5")->setText("90");
        bool wasModal = false;
        whenModalShows([&](QWidget* modal) {
            wasModal = modal == &about;
            // Ends the modal loop; without it showAbout() would not return.
            about.reject();
        });
        m_form->showAbout();
        QVERIFY(wasModal);
        QVERIFY(!about.isVisible());
        // The weight was set to 90 before the box opened. The result still being 19,05 shows that
        // opening and closing it computes nothing.
        QCOMPARE(field("FlatEdit")->text(), QStringLiteral("19,05"));
    }

    // The box is made when About is first chosen, and only then.
    void theAboutBoxIsMadeAtItsFirstOpening() {
        QDialog about;
        int made = 0;
        m_form->setAboutBox([&] {
            ++made;
            return &about;
        });
        // Handing over the function must not call it.
        QCOMPARE(made, 0);
        whenModalShows([&](QWidget*) { about.reject(); });
        m_form->showAbout();
        QCOMPARE(made, 1);
        // The answer is arranged again for the second opening. The count staying at 1 shows that
        // the window kept the first dialog.
        whenModalShows([&](QWidget*) { about.reject(); });
        m_form->showAbout();
        QCOMPARE(made, 1);
    }

    // Once the first consultation has made what is kept (the about box), a
    // consultation with every command and an error box leaves no object behind.
    void consultationsLeaveNoObjectsBehind() {
        // The dialog is a child of the window, so it is among the objects counted below and is
        // deleted with the window.
        m_form->setAboutBox([this] { return new QDialog(m_form.get()); });
        int errorBoxes = 0;
        const auto consultation = [&] {
            m_form->newPatient();
            QTest::keyClicks(field("Edit3"), "dupont");
            field("Edit2")->setText("1,5");  // Compute's error box
            whenModalShows([&errorBoxes](QWidget* box) {
                // Adds 1 only if the box is a message box, so another kind of window would leave
                // the total short.
                errorBoxes += qobject_cast<QMessageBox*>(box) != nullptr;
                box->close();
            });
            m_form->compute();
            for (void (MainWindow::*command)() :
                 {&MainWindow::copySummary, &MainWindow::printSheet}) {
                // Both commands ask for confirmation, so each needs its own answer, arranged just
                // before the call.
                answerConfirmation(Answer::Yes);
                (m_form.get()->*command)();
            }
            whenModalShows([](QWidget* about) { about->close(); });
            m_form->showAbout();
        };
        // The first round comes before the counting, because it makes the about box that is kept
        // from then on.
        consultation();
        const qsizetype objects = m_form->findChildren<QObject*>().size();
        // Counts all widgets of the application, which also finds those left without a parent and
        // so missing from findChildren.
        const qsizetype widgets = QApplication::allWidgets().size();
        for (int patient = 0; patient < 3; ++patient) {
            consultation();
        }
        QCOMPARE(m_form->findChildren<QObject*>().size(), objects);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        // One round before the counting and three after it: four error boxes and, below, four
        // prints. This proves that the rounds really ran every command.
        QCOMPARE(errorBoxes, 4);
        QCOMPARE(m_report.prints, 4);
    }

private:
    // Looks up by object name and gives null for an unknown one. The date field is found too, as
    // it is a QLineEdit.
    QLineEdit* field(const char* name) const { return m_form->findChild<QLineEdit*>(name); }
    QString summary() const { return m_form->findChild<SummaryField*>("RichEdit1")->summary(); }

    // Made in init() and destroyed in cleanup(), so it is valid only while a test runs.
    std::unique_ptr<MainWindow> m_form;
    RecordingReport m_report;
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::CommandsTest)
#include "commands_test.moc"
