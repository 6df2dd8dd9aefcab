// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "assessment/sheet_summary.h"

#include "chart/chart_widget.h"
#include "components/fields/date_mask_edit.h"
#include "components/fields/flat_combo_box.h"
#include "components/fields/flat_line_edit.h"
#include "components/fields/spin_field.h"
#include "mainwindow/main_window.h"
#include "mainwindow/sample_patient.h"
#include "mainwindow/summary_field.h"
#include "tests/widgets/support/modal_answer.h"
#include "tests/widgets/support/regional_fixtures.h"

namespace kalimbra {

using testing::whenModalShows;

namespace {

// Also the date expected in the exam date field, where a French window shows it as 05/03/24.
const QDate kExamDate(2024, 3, 5);
constexpr int kMillion = 1'000'000;

// Differs from the French settings in both respects that matter here: month before day without
// leading zeros, and a point as decimal separator.
RegionalSettings american() {
    return RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Records the buttons of the presses a widget receives.
class PressRecorder : public QObject {
public:
    // Kept in order of arrival, so a test can check the sequence as well as the count.
    QList<Qt::MouseButton> buttons;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            buttons << static_cast<QMouseEvent*>(event)->button();
        }
        // Lets the event through to the watched widget; returning true would swallow the press and
        // the widget could not react to it.
        return false;
    }
};

}  // namespace

// Drives the real window through its object names: texts are set in the fields, compute() is
// called, and results are read back from the fields, the chart and the hidden summary. The window
// stays hidden unless a test needs focus, keys or activation, because the first activation itself
// runs a computation.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The window is not shown, so at the start of each test the sample patient is filled in but
    // nothing has been computed.
    void init() { m_form = std::make_unique<MainWindow>(testing::frenchSettings(), kExamDate); }
    void cleanup() { m_form.reset(); }

    void creationFillsTheSamplePatient() {
        QCOMPARE(field("Edit3")->text(), QStringLiteral("BOULIMIC"));
        QCOMPARE(field("Edit4")->text(), QStringLiteral("Maxime"));
        QCOMPARE(date("MaskEdit1")->displayText(), QStringLiteral("17/06/77"));
        QCOMPARE(date("MaskEdit2")->displayText(), QStringLiteral("05/03/24"));
        QCOMPARE(m_form->findChild<FlatComboBox*>("FlatComboBox1")->selectedText(),
                 QStringLiteral("Masculin"));
        QCOMPARE(field("Edit2")->text(), QStringLiteral("167"));
        QCOMPARE(field("Edit5")->text(), QStringLiteral("81,8"));
        QCOMPARE(chart()->title(), QStringLiteral("BOULIMIC Maxime"));
        // The results and the bars stay empty after construction; they wait for the first Compute.
        QCOMPARE(field("FlatEdit1")->text(), QString());
        QCOMPARE(m_form->bars()->points().size(), 0);
    }

    // The sample patient that the design gives, and that the build exports for
    // the end-to-end tests, is every field's text once the first Compute has
    // run, under any settings.
    void everyFieldShowsTheSamplePatientOfTheDesign_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("American") << QLocale(QLocale::English, QLocale::UnitedStates);
    }

    void everyFieldShowsTheSamplePatientOfTheDesign() {
        QFETCH(QLocale, locale);
        const RegionalSettings settings = RegionalSettings::fromLocale(locale);
        // Builds its own window, since the one from init() always has the French settings.
        MainWindow form(settings, kExamDate);
        form.compute();
        const PatientSheet shown = form.readSheet();
        const PatientSheet sample = samplePatientSheet(settings, kExamDate);
        // Each description holds a pointer to a text member of PatientSheet, so the loop compares
        // the same member on both sides without naming the fields. A field added to
        // patientFields() is covered at once.
        for (const PatientFieldDescription& field : patientFields()) {
            QCOMPARE(QString::fromStdString(shown.*field.text),
                     QString::fromStdString(sample.*field.text));
        }
    }

    void examDateFollowsTheShortDateFormat() {
        MainWindow form(american(), kExamDate);
        auto* examDate = form.findChild<DateMaskEdit*>("MaskEdit2");
        // The mask keeps two places for day and month. The fifth of March is 3/5/24 in this
        // format, so each single digit gets a blank in front, drawn as an underscore on screen and
        // returned as a space by dateText().
        QCOMPARE(examDate->displayText(), QStringLiteral("_3/_5/24"));
        QCOMPARE(examDate->dateText(), QStringLiteral(" 3/ 5/24"));
        QCOMPARE(form.findChild<SpinField*>("Edit5")->text(), QStringLiteral("81.8"));
    }

    // The sample birth date is written in the short date format, as the exam
    // date is, so that each separator lands in the field's mask.
    void sampleBirthDateFollowsTheShortDateFormat_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("read");
        // A format with a four-digit year still gives two digits here, as the French and Dutch
        // rows show.
        QTest::newRow("French dd/MM/yyyy")
            << QLocale(QLocale::French, QLocale::France) << "17/06/77"
            << "17/06/77";
        QTest::newRow("German dd.MM.yy") << QLocale(QLocale::German, QLocale::Germany) << "17.06.77"
                                         << "17.06.77";
        QTest::newRow("American M/d/yy")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "_6/17/77"
            << " 6/17/77";
        QTest::newRow("Dutch dd-MM-yyyy")
            << QLocale(QLocale::Dutch, QLocale::Netherlands) << "17-06-77"
            << "17-06-77";
    }

    void sampleBirthDateFollowsTheShortDateFormat() {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        QFETCH(QString, read);
        MainWindow form(RegionalSettings::fromLocale(locale), kExamDate);
        auto* birthDate = form.findChild<DateMaskEdit*>("MaskEdit1");
        QCOMPARE(birthDate->displayText(), shown);
        QCOMPARE(birthDate->dateText(), read);
        // The sheet receives the padded text, leading space included, not the one with
        // underscores.
        QCOMPARE(QString::fromStdString(form.readSheet().BirthDateText), read);
    }

    void theFirstActivationComputesOnce() {
        showAndActivate();
        // The sample weighs 81,8 kg. The difference is 81,8 - 62,75 = 19,05 and the ratio 81,8 /
        // 62,75 = 1,30358565737052, shown with 15 significant digits.
        QCOMPARE(field("FlatEdit1")->text(), QStringLiteral("62,75"));
        QCOMPARE(field("FlatEdit")->text(), QStringLiteral("19,05"));
        QCOMPARE(field("Edit12")->text(), QStringLiteral("1,30358565737052"));
        // The summary of the fields as they stand (its lines: BuildSheetSummary).
        QCOMPARE(summary(), QString::fromStdString(BuildSheetSummary(m_form->readSheet())));
        QVERIFY(summary().startsWith(QStringLiteral("Nom : BOULIMIC\r\n")));
        // The first bar is the actual weight and the second the ideal one, as plain numbers,
        // independent of the decimal comma in the fields.
        const QList<BarPoint> bars = m_form->bars()->points();
        QCOMPARE(bars.size(), 2);
        QCOMPARE(bars[0], (BarPoint{0, 81.8, "ACTUEL", QColor(126, 93, 126)}));
        QCOMPARE(bars[1], (BarPoint{1, 62.75, "IDEAL", QColor(255, 128, 0)}));

        // Later activations do not recompute.
        field("Edit5")->setText("90");
        // A window can only be activated again after losing activation, so a second one takes it
        // for a moment. The weight is 90 by now: a second computation would show 90 - 62,75 =
        // 27,25 instead of the old 19,05.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QCOMPARE(field("FlatEdit")->text(), QStringLiteral("19,05"));
    }

    void computeShowsTheResults_data() {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("ideal");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("ratio");
        // The difference is actual minus ideal, 75 - 72,5 = 2,5, and the ratio is 75 / 72,5.
        QTest::newRow("a tall man") << "180"
                                    << "75" << 0 << "72,5"
                                    << "2,5"
                                    << "1,03448275862069";
        // Below the ideal weight the difference turns negative, 55,5 - 56 = -0,5, and the ratio
        // falls under 1.
        QTest::newRow("a woman") << "160"
                                 << "55,5" << 1 << "56"
                                 << "-0,5"
                                 << "0,991071428571429";
        // Empty fields count as zero, with no error box. The ideal weight then becomes negative,
        // the difference is 0 - (-62,5) = 62,5, and the ratio of 0 to -62,5 has to appear as 0
        // without a minus sign.
        QTest::newRow("empty fields") << ""
                                      << "" << 0 << "-62,5"
                                      << "62,5"
                                      << "0";
    }

    void computeShowsTheResults() {
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(int, sex);
        QFETCH(QString, ideal);
        QFETCH(QString, difference);
        QFETCH(QString, ratio);
        field("Edit2")->setText(height);
        field("Edit5")->setText(weight);
        m_form->findChild<FlatComboBox*>("FlatComboBox1")->setCurrentIndex(sex);
        clickCompute();
        QCOMPARE(field("FlatEdit1")->text(), ideal);
        QCOMPARE(field("FlatEdit")->text(), difference);
        QCOMPARE(field("Edit12")->text(), ratio);
        // Matters for the row with empty fields: Compute writes a value back into a height left
        // empty.
        QVERIFY(!field("Edit2")->text().isEmpty());
        QVERIFY(summary().contains("Poids idéal : " + ideal + " kg"));
        QCOMPARE(m_form->bars()->points().size(), 2);
    }

    // The first Compute leaves known results behind. After the sex is cleared and the weight
    // changed, the second one must keep those results and the bars but still rebuild the summary
    // from the fields, with an empty sex and the new weight.
    void withoutASexOnlyTheSummaryChanges() {
        clickCompute();
        m_form->findChild<FlatComboBox*>("FlatComboBox1")->clearSelection();
        field("Edit5")->setText("90");
        clickCompute();
        QCOMPARE(field("FlatEdit")->text(), QStringLiteral("19,05"));
        QCOMPARE(m_form->bars()->points()[0].value, 81.8);
        QVERIFY(summary().contains("Sexe : \r\n"));
        QVERIFY(summary().contains("Poids actuel : 90 kg"));
    }

    void aTextThatDoesNotConvertShowsTheErrorBox_data() {
        QTest::addColumn<bool>("americanSettings");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("weightAfter");
        // The height has to be a whole number, so a decimal comma that is fine in the weight is
        // refused here.
        QTest::newRow("decimal height") << false << "1,5"
                                        << "81,8"
                                        << "'1,5' n'est pas une valeur entière correcte."
                                        << "81,8";
        // Compute fills an empty weight with 00,00, comma included, whatever the settings. Under
        // French settings this reads as zero; with a decimal point it does not convert, and the
        // message quotes the filled-in text, which stays in the field.
        QTest::newRow("empty weight under a decimal point")
            << true << "167"
            << ""
            << "'00,00' n'est pas une valeur en virgule flottante correcte."
            << "00,00";
        // A well-formed number, but the largest double is about 1.8E308, so it fails with the
        // overflow message instead of the one for bad text.
        QTest::newRow("weight beyond a double") << false << "167"
                                                << "1E400"
                                                << "Débordement en virgule flottante."
                                                << "1E400";
    }

    void aTextThatDoesNotConvertShowsTheErrorBox() {
        QFETCH(bool, americanSettings);
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(QString, message);
        QFETCH(QString, weightAfter);
        if (americanSettings) {
            // Replaces the French window from init() before anything has been computed in it.
            m_form = std::make_unique<MainWindow>(american(), kExamDate);
        }
        // A valid computation first, so that the final checks compare real results. Without it the
        // fields would be empty before and after, and "unchanged" would prove little.
        clickCompute();
        const QString idealBefore = field("FlatEdit1")->text();
        const QString summaryBefore = summary();
        field("Edit2")->setText(height);
        field("Edit5")->setText(weight);
        QString shown;
        // Has to be set up before Compute: the error box is modal and holds compute() until it is
        // answered, so no later line of the test could reach it.
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            shown = box->text();
            // Closes the box, which lets compute() return and the test go on.
            box->buttons().front()->click();
        });
        clickCompute();
        QCOMPARE(shown, message);
        QCOMPARE(field("Edit5")->text(), weightAfter);
        // A failed conversion must leave the former ideal weight and the former summary as they
        // were, not half updated.
        QCOMPARE(field("FlatEdit1")->text(), idealBefore);
        QCOMPARE(summary(), summaryBefore);
    }

    // Every one-line field of the window takes a pasted million characters
    // up to its limit, with a beep; the date fields keep their eight.
    void aHugePasteKeepsTheFieldsLimit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QChar>("pasted");
        QTest::addColumn<QChar>("shown");
        // A small letter is pasted and its capital expected, so the conversion to capitals has to
        // hold for the whole text that is kept.
        QTest::newRow("Nom, in capitals") << "Edit3" << QChar(u'd') << QChar(u'D');
        QTest::newRow("Prénom") << "Edit4" << QChar(u'j') << QChar(u'j');
        QTest::newRow("Taille") << "Edit2" << QChar(u'7') << QChar(u'7');
        QTest::newRow("Poids") << "Edit5" << QChar(u'8') << QChar(u'8');
    }

    void aHugePasteKeepsTheFieldsLimit() {
        QFETCH(QString, name);
        QFETCH(QChar, pasted);
        QFETCH(QChar, shown);
        // The paste goes in as a key press to the focused field, so the window must be active.
        showAndActivate();
        auto* edit = m_form->findChild<FlatLineEdit*>(name);
        // Connected before the paste, since a spy only sees signals sent after its creation.
        QSignalSpy rejected(edit, &FlatLineEdit::testHookKeyRejected);
        paste(edit, QString(kMillion, pasted));
        QCOMPARE(edit->text().size(), FlatLineEdit::kMaxTextLength);
        // QVERIFY instead of QCOMPARE, so that a failure does not print two very long texts.
        QVERIFY(edit->text() == QString(FlatLineEdit::kMaxTextLength, shown));
        // One signal for the whole paste, not one for each character that did not fit.
        QCOMPARE(rejected.size(), 1);
    }

    // The error box quotes the first 80 characters of a huge height and shows
    // the cut; the full stop follows as for any message.
    void aHugeHeightShowsItsBeginningInTheErrorBox() {
        showAndActivate();
        paste(field("Edit2"), QString(kMillion, u'7'));
        QString shown;
        QSize boxSize;
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            shown = box->text();
            boxSize = box->size();
            box->buttons().front()->click();
        });
        clickCompute();
        // The quotation marks enclose 80 digits and the ellipsis, so the mark of the cut stands
        // inside the quotation.
        const QString expected =
            "'" + QString(80, u'7') + u"\u2026' n'est pas une valeur entière correcte."_qs;
        // Only the first 200 characters go into the failure message, in case the text was not
        // shortened.
        QVERIFY2(shown == expected, qPrintable(shown.left(200)));
        // Measured while the box was open; a box sized for the uncut text could leave its button
        // off the screen.
        QVERIFY(boxSize.width() <= m_form->screen()->availableSize().width());
        QVERIFY(boxSize.height() <= m_form->screen()->availableSize().height());
    }

    void theTitleFollowsNameAndFirstName() {
        // Puts the caret at the end, so that the typed letter is appended. The field turns the
        // small s into a capital, and the title shows it without any Compute.
        QTest::keyClick(field("Edit3"), Qt::Key_End);
        QTest::keyClicks(field("Edit3"), "s");
        QCOMPARE(chart()->title(), QStringLiteral("BOULIMICS Maxime"));
        field("Edit4")->clear();
        QCOMPARE(chart()->title(), QStringLiteral("BOULIMICS "));
        field("Edit3")->clear();
        // The title is always name, space, first name, so two empty fields still leave the single
        // space.
        QCOMPARE(chart()->title(), QStringLiteral(" "));
    }

    void aPressOnTheChartBecomesOneLeftClick() {
        showAndActivate();
        PressRecorder recorder;
        // Qt drops the filter by itself when the recorder goes out of scope before the chart.
        chart()->installEventFilter(&recorder);
        const QPoint point(100, 100);
        // Brings the real pointer to the same spot as the simulated press, so that code asking for
        // either position gets the same answer.
        QCursor::setPos(chart()->mapToGlobal(point));
        QTest::mousePress(chart(), Qt::RightButton, {}, point);
        QTest::mouseRelease(chart(), Qt::RightButton, {}, point);
        // The left press follows through the event loop after the right one, so its arrival has to
        // be waited for.
        QTRY_COMPARE(recorder.buttons.size(), 2);
        // Leaves time for a third press to show up: the left press must not set off another one.
        QTest::qWait(50);
        QCOMPARE(recorder.buttons, (QList<Qt::MouseButton>{Qt::RightButton, Qt::LeftButton}));
    }

    void aRightClickOnTheBackgroundAsksToQuit() {
        showAndActivate();
        // A changed weight makes an unwanted computation visible at the end, when the window has
        // regained activation from the box.
        field("Edit5")->setText("90");
        QString text, title;
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            text = box->text();
            title = box->windowTitle();
            // Answers as the Escape key would, which declines to quit.
            box->escapeButton()->click();
        });
        // At x = 20 the point lies left of every control but the background picture, as the other
        // boxes start at x = 28 or beyond; the event therefore goes to the background.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 300),
                                m_form->mapToGlobal(QPoint(20, 300)));
        QApplication::sendEvent(m_form->childAt(20, 300), &event);
        QCOMPARE(title, QStringLiteral("Confirmation"));
        // The question has 43 characters and is followed by 11 spaces, 54 in all. The spaces
        // belong to the expected text and must not be trimmed.
        QCOMPARE(text, "Voulez-vous vraiment quitter le programme ?" + QString(11, ' '));
        QCOMPARE(text.size(), 54);
        QEventLoop loop;  // returns at once, with -1, once the application was told to quit
        // Ends the loop with 0 after 20 ms, so a result of 0 shows that no quit had been
        // requested.
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(field("FlatEdit")->text(), QStringLiteral("19,05"));
    }

private:
    // Looks up by the QLineEdit base class, so it serves plain, number and date fields alike. The
    // result is null when no such child exists.
    QLineEdit* field(const char* name) const { return m_form->findChild<QLineEdit*>(name); }
    DateMaskEdit* date(const char* name) const { return m_form->findChild<DateMaskEdit*>(name); }
    ChartWidget* chart() const { return m_form->findChild<ChartWidget*>("Chart1"); }
    QString summary() const { return m_form->findChild<SummaryField*>("RichEdit1")->summary(); }

    // Calls the command directly instead of clicking its picture, so it works on a window that is
    // not shown.
    void clickCompute() { m_form->compute(); }

    // Replaces a field's whole text with a paste of `text`.
    static void paste(QLineEdit* edit, const QString& text) {
        // Overwrites the system clipboard. The field needs the focus for the key press, and the
        // selection makes the paste replace the old text instead of adding to it.
        QGuiApplication::clipboard()->setText(text);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    void showAndActivate() {
        m_form->show();
        m_form->activateWindow();
        // The window system may grant activation later, so the helper waits for it. The first
        // activation also computes the sample patient, which is why a test can find results after
        // this call without having asked for them.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    std::unique_ptr<MainWindow> m_form;
};

}  // namespace kalimbra

// Creates the QApplication before any window, clipboard or cursor is used.
QTEST_MAIN(kalimbra::MainWindowTest)
#include "main_window_test.moc"
