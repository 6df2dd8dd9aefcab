// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>

#include "assessment/number_text.h"
#include "components/dialogs/confirmation_dialog.h"
#include "components/dialogs/error_box.h"
#include "kalimbra_version.h"
#include "tests/widgets/support/modal_answer.h"

namespace kalimbra {

using testing::whenModalShows;

namespace {

// Pixels of a red the message box's black text never gives.
int redPixels(const QImage& image) {
    // Each pixel adds 0 or 1. A grey has equal channels, so it cannot have red above 150 and green
    // below 100 at once; a pure red of 255, 0, 0 counts.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += colour.red() > 150 && colour.green() < 100 && colour.blue() < 100;
        }
    }
    return count;
}

}  // namespace

// Every test here hands whenModalShows its answer first and opens the box second, since a modal
// box holds the caller until it is answered. What the answer reads from the box goes into locals
// captured by reference, and the checks on them run after the box has closed.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void confirmationShowsTheQuestion() {
        // The question has 40 characters and nine trailing blanks, so the size of 49 checked below
        // shows that the box keeps the blanks.
        const QString message = "Copier la fiche vers le presse papiers ?" + QString(9, ' ');
        QString title, text, defaultText, escapeText;
        QMessageBox::Icon icon{};
        QPoint centre;
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            defaultText = box->defaultButton()->text();
            escapeText = box->escapeButton()->text();
            centre = box->frameGeometry().center();
            box->defaultButton()->click();
        });
        QVERIFY(askConfirmation(nullptr, message));
        QCOMPARE(title, QStringLiteral("Confirmation"));
        QCOMPARE(text, message);
        QCOMPARE(text.size(), 49);
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(defaultText, QStringLiteral("&Oui"));
        QCOMPARE(escapeText, QStringLiteral("&Non"));
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        // Centres are whole pixels and may be rounded. A box one pixel off in x and one in y has a
        // Manhattan length of 2 and still passes.
        QVERIFY((centre - screenCentre).manhattanLength() <= 2);
    }

    void confirmationButtonsAreCentredInAFixedSizeDialog() {
        int buttonsCentre = 0, boxCentre = 0;
        bool yesFirst = false, fixedSize = false;
        Qt::WindowFlags flags;
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            const QWidget* yes = box->defaultButton();
            const QWidget* no = box->escapeButton();
            // The button corners are mapped into the box's coordinates, whatever widget holds the
            // buttons. With Oui starting at 100 and Non ending at 260, the pair is centred at 180,
            // the middle of a box 360 wide.
            const int yesLeft = yes->mapTo(box, QPoint(0, 0)).x();
            const int noRight = no->mapTo(box, QPoint(no->width(), 0)).x();
            buttonsCentre = (yesLeft + noRight) / 2;
            boxCentre = box->width() / 2;
            yesFirst = yesLeft < no->mapTo(box, QPoint(0, 0)).x();
            fixedSize = box->minimumSize() == box->maximumSize();
            flags = box->windowFlags();
            box->defaultButton()->click();
        });
        askConfirmation(nullptr, "Voulez-vous vraiment quitter le programme ?" + QString(11, ' '));
        // Both centres come from integer divisions that drop up to half a pixel, so a difference
        // of 1 is only rounding.
        QVERIFY2(std::abs(buttonsCentre - boxCentre) <= 1,
                 qPrintable(QStringLiteral("buttons centred at %1, the box at %2")
                                .arg(buttonsCentre)
                                .arg(boxCentre)));
        QVERIFY(yesFirst);
        QVERIFY(fixedSize);
        // CustomizeWindowHint turns off the default title bar hints, so each title bar button has
        // to be asked for by its own flag.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void confirmationAnswers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Enter chooses Oui") << int(Qt::Key_Return) << true;
        // O and N are the mnemonics of &Oui and &Non; a message box takes them without Alt.
        QTest::newRow("O chooses Oui") << int(Qt::Key_O) << true;
        QTest::newRow("N chooses Non") << int(Qt::Key_N) << false;
        QTest::newRow("Escape is Non") << int(Qt::Key_Escape) << false;
    }

    void confirmationAnswers() {
        QFETCH(int, key);
        QFETCH(bool, yes);
        whenModalShows([key](QWidget* modal) { QTest::keyClick(modal, Qt::Key(key)); });
        QCOMPARE(askConfirmation(nullptr, "Question ?"), yes);
    }

    void closingTheConfirmationIsNo() {
        // Closing the window presses no button; the box then answers with its escape button, Non.
        whenModalShows([](QWidget* modal) { modal->close(); });
        QVERIFY(!askConfirmation(nullptr, "Question ?"));
    }

    void errorBoxShowsTheMessageWithItsFullStop() {
        QString title, text;
        QMessageBox::Icon icon{};
        int buttons = 0;
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = int(box->buttons().size());
            box->buttons().front()->click();
        });
        // guarded runs the step and turns the exception it throws into the box. The thrown message
        // has no full stop; the one expected below is added on the way to the box.
        guarded(nullptr,
                [] { throw EConvertError("'1,5' n'est pas une valeur entière correcte"); });
        QCOMPARE(title, QStringLiteral("KALIMBRA ( Version " KALIMBRA_VERSION " )"));
        QCOMPARE(text, QStringLiteral("'1,5' n'est pas une valeur entière correcte."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
    }

    // A weight the user typed reaches the box through the number reading's
    // message, whole and as typed.
    void errorBoxShowsTheTextAsTyped_data() {
        QTest::addColumn<QByteArray>("weight");
        QTest::addColumn<QString>("shown");
        const QString reason =
            QStringLiteral("' n'est pas une valeur en virgule flottante correcte.");
        QTest::newRow("markup stays text")
            << QByteArray("<h1>GROS</h1><font color=red>ROUGE</font>")
            << "'<h1>GROS</h1><font color=red>ROUGE</font>" + reason;
        // The length 6 is needed: without it the QByteArray would end at the NUL and hold only 90.
        QTest::newRow("a NUL shows as U+FFFD, the rest follows")
            << QByteArray("90\0XYZ", 6) << u"'90\uFFFDXYZ"_qs + reason;
    }

    void errorBoxShowsTheTextAsTyped() {
        QFETCH(QByteArray, weight);
        QFETCH(QString, shown);
        QString text;
        QImage label;
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            text = box->text();
            // qt_msgbox_label is the object name QMessageBox gives its text label. The label is
            // grabbed as painted, because text() returns the same string whether or not markup was
            // interpreted.
            label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->grab().toImage();
            box->buttons().front()->click();
        });
        guarded(nullptr, [&] { ParseDecimalNumber(weight.toStdString(), U','); });
        QCOMPARE(text, shown);
        QVERIFY(!label.isNull());
        // Had the label taken the markup as rich text, ROUGE would be painted red.
        QCOMPARE(redPixels(label), 0);
    }

    void ctrlCCopiesTheErrorMessage() {
        // A known text goes in first, so that the message found at the end can only come from
        // Ctrl+C.
        QGuiApplication::clipboard()->setText("before");
        whenModalShows([](QWidget* modal) {
            QTest::keyClick(modal, Qt::Key_C, Qt::ControlModifier);
            qobject_cast<QMessageBox*>(modal)->buttons().front()->click();
        });
        showErrorBox(nullptr, "Débordement en virgule flottante");
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Débordement en virgule flottante."));
    }

    void guardedEndsTheHandlerAtTheError() {
        whenModalShows([](QWidget* modal) { modal->close(); });
        // The throw comes from a nested call, as in a handler whose inner step fails: it unwinds
        // past the assignment to after and ends in guarded, which returns normally.
        const auto failingStep = [] {
            throw EOverflow("Débordement en virgule flottante");
        };
        bool after = false;
        guarded(nullptr, [&] {
            failingStep();
            after = true;
        });
        QVERIFY(!after);
    }
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::DialogsTest)
#include "dialogs_test.moc"
