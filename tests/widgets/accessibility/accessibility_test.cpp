// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The main window and the about box as a screen reader finds them: through
// QAccessible::queryAccessibleInterface, the role, name, value or description
// and state of each control, and the press action of the command pictures and
// the links.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "about/about_box.h"
#include "about/about_box_design.h"
#include "components/accessibility/accessibility.h"
#include "components/fields/flat_combo_box.h"
#include "mainwindow/main_window.h"
#include "tests/widgets/support/modal_answer.h"
#include "tests/widgets/support/regional_fixtures.h"

namespace kalimbra {

using testing::whenModalShows;

namespace {

// Passed to the main window as the day of the examination; the row for MaskEdit2 expects it back
// as "05/03/24", so the two change together.
const QDate kExamDate(2024, 3, 5);

// Searches all descendants of the window by object name and returns null when none matches. Apart
// from checkControl, callers dereference the result at once, so they must name a control that
// exists. The interface belongs to Qt's accessibility cache and goes away with its widget: never
// delete it or keep it past cleanup().
QAccessibleInterface* accessibleChild(QWidget* window, const QString& name) {
    auto* control = window->findChild<QWidget*>(name);
    return control != nullptr ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

// An interface without actions gives an empty list instead of a null pointer, so callers can ask
// contains() of a plain label as well as of a button.
QStringList actionsOf(QAccessibleInterface* accessible) {
    QAccessibleActionInterface* actions = accessible->actionInterface();
    return actions != nullptr ? actions->actionNames() : QStringList();
}

// A failed QVERIFY returns from this helper only: the failure is recorded, the action is not run,
// and the calling test goes on with its next statement.
void press(QAccessibleInterface* accessible) {
    QVERIFY(actionsOf(accessible).contains(QAccessibleActionInterface::pressAction()));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Builds the failure message for the tree walk. An interface may have no QObject behind it, hence
// the test before objectName(); the role is printed as its number.
QString describe(QAccessibleInterface* accessible) {
    return QStringLiteral("%1 (role %2) \"%3\"")
        .arg(accessible->object() ? accessible->object()->objectName() : QString())
        .arg(int(accessible->role()))
        .arg(accessible->text(QAccessible::Name));
}

// Every interface below `root`, as a screen reader walks the tree.
void collect(QAccessibleInterface* root, QList<QAccessibleInterface*>& found) {
    // Depth first, each child ahead of its own children; root itself is not added. Null children
    // are skipped, so the callers can dereference every entry found.
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            found << child;
            collect(child, found);
        }
    }
}

// The roles a user acts on, which must each carry a name.
bool isInteractive(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::Button:
        case QAccessible::Link:
        case QAccessible::Chart:
            return true;
        default:
            return false;
    }
}

// Which text of the interface a row checks besides its name.
enum Detail { NoDetail = -1, Value = QAccessible::Value, Description = QAccessible::Description };

// The order and types here must match the values streamed in addControl, and the names must match
// the QFETCH calls in checkControl. Role and detail travel as plain int and are compared or cast
// back there.
void addControlColumns() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("detail");
    QTest::addColumn<QString>("detailText");
    QTest::addColumn<bool>("pressable");
}

// The object name doubles as the row's tag, so a failure report names the control. Names and
// details go through fromUtf8 because they carry accents, as in "Prénom"; object names are plain
// Latin-1.
void addControl(const char* object, QAccessible::Role role, const char* name,
                Detail detail = NoDetail, const char* detailText = "", bool pressable = false) {
    QTest::newRow(object) << QString::fromLatin1(object) << int(role) << QString::fromUtf8(name)
                          << int(detail) << QString::fromUtf8(detailText) << pressable;
}

// For a picture whose name says everything: a button that can be pressed and has no further text
// to check. Image10 goes through addControl instead because its description, the shortcuts, is
// checked too.
void addCommand(const char* object, const char* name) {
    addControl(object, QAccessible::Button, name, NoDetail, "", true);
}

// Runs once per data row, against the window the calling test passes in. The window must already
// be shown, as init() sees to, or the visibility check at the end fails.
void checkControl(QWidget* window) {
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(int, detail);
    QFETCH(QString, detailText);
    QFETCH(bool, pressable);

    QAccessibleInterface* accessible = accessibleChild(window, object);
    QVERIFY(accessible != nullptr);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // NoDetail is -1, which is no QAccessible::Text value; the other two enumerators equal Qt's
    // own, which is what makes the cast back valid.
    if (detail != NoDetail) {
        QCOMPARE(accessible->text(QAccessible::Text(detail)), detailText);
    }
    // Checked both ways: a command without the press action fails, and so does a control that
    // offers one its row doesn't expect, such as the caption Label29 beside the button Image10,
    // both named "Calculer".
    QCOMPARE(actionsOf(accessible).contains(QAccessibleActionInterface::pressAction()), pressable);
    QCOMPARE(accessible->state().invisible, false);
}

// Records the addresses the system would have opened.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // Kept in the order of opening, which the links test relies on. The recorder outlives each
    // test, so init() empties the list.
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by its name, given as the string "open" in initTestCase(), so it
    // must remain a slot taking a QUrl; renaming it means changing that string too.
    void open(const QUrl& url) { urls << url; }
};

}  // namespace

// Each test, and each data row, gets a newly built main window and about box from init(), so a
// test may change fields or clear the form without affecting the next. Only m_now and the URL
// recorder last for the whole run.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so accessibility is installed before any window of
    // this test is built. The handlers divert both schemes to the recorder; without them a press
    // on a link would start the system's mail program or browser.
    void initTestCase() {
        installAccessibility();
        for (const char* scheme : {"mailto", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_opened, "open");
        }
    }

    // The handlers are global to the process and refer to m_opened, so they are removed while that
    // member still exists.
    void cleanupTestCase() {
        for (const char* scheme : {"mailto", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    // The order matters: the main window must become active, since that triggers the calculation
    // whose results the rows expect, and only then does the about box open and become visible. The
    // box is given a clock that reads m_now at each call, so a test moves time by assigning to it.
    void init() {
        m_form = std::make_unique<MainWindow>(testing::frenchSettings(), kExamDate);
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));  // the first Compute
        m_about = std::make_unique<AboutBox>([this] { return m_now; }, nullptr);
        m_about->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
        m_opened.urls.clear();
    }

    void cleanup() {
        m_about.reset();
        m_form.reset();
    }

    // The figures belong together: with a height of 167 the ideal weight is 62,75, the difference
    // is 81,8 − 62,75 = 19,05 and the ratio 81,8 / 62,75 = 1,30358565737052. Commas and day-first
    // dates come with the French settings, so changing one input or the settings means changing
    // several rows.
    void mainWindowControls_data() {
        addControlColumns();
        using R = QAccessible::Role;
        addControl("Edit3", R::EditableText, "Nom", Value, "BOULIMIC");
        addControl("Edit4", R::EditableText, "Prénom", Value, "Maxime");
        addControl("MaskEdit1", R::EditableText, "Date de naissance", Value, "17/06/77");
        addControl("MaskEdit2", R::EditableText, "Date de l'examen", Value, "05/03/24");
        addControl("Edit2", R::EditableText, "Taille en centimètres", Value, "167");
        addControl("Edit5", R::EditableText, "Poids actuel en kilogrammes", Value, "81,8");
        addControl("FlatEdit1", R::EditableText, "Poids idéal en kilogrammes", Value, "62,75");
        addControl("FlatEdit", R::EditableText, "Poids différentiel en kilogrammes", Value,
                   "19,05");
        addControl("Edit12", R::EditableText, "Rapport actuel / idéal", Value, "1,30358565737052");
        addCommand("Image5", "Nouveau");
        addControl("Image10", R::Button, "Calculer", Description,
                   "Raccourcis clavier : F9 ou Ctrl+Entrée", true);
        addCommand("Image9", "Copier");
        addCommand("Image11", "Imprimer");
        addCommand("Image7", "A propos");
        addCommand("Image8", "Quitter");
        // The visible name says what the link does; its target is read as the description. The
        // about box has a control of the same object name, which is why lookups start from one
        // window.
        addControl("AsUrlLabel2", R::Link, "Écrire à l'auteur", Description,
                   "c.fontaine@example.org", true);
        addControl("Chart1", R::Chart, "Graphique des poids actuel et idéal", Description,
                   "ACTUEL : 81,8 ; IDEAL : 62,75");
        addControl("Label3D4", R::StaticText, "KALimbra");
        addControl("Label21", R::StaticText, "Calcul du poids idéal");
        addControl("Label2", R::StaticText, "Nom");
        addControl("Label7", R::StaticText, "Taille en centimètres");
        addControl("Label8", R::StaticText, "Poids actuel en kilogrammes");
        addControl("Label12", R::StaticText, "kg");
        addControl("Label29", R::StaticText, "Calculer");
        // A picture that offers no command is expected to have an empty name. The tree walk
        // accepts this because Graphic is not among the roles of isInteractive.
        addControl("Image6", R::Graphic, "");
    }

    void mainWindowControls() { checkControl(m_form.get()); }

    void aboutBoxControls_data() {
        addControlColumns();
        using R = QAccessible::Role;
        addControl("AsUrlLabel2", R::Link, "Écrire à l'auteur", Description,
                   "c.fontaine@example.org", true);
        addControl("AsUrlLabel3", R::Link, "Site Web de l'auteur", Description,
                   "https://fontaine.example.org", true);
        addControl("Label3D4", R::StaticText, "KALimbra");
        addControl("Label6", R::StaticText, "Ce logiciel a été développé par");
        addControl("Label1", R::StaticText, "E mail :");
        addControl("Image6", R::Graphic, "");
        addControl("Image1", R::Graphic, "");
    }

    void aboutBoxControls() { checkControl(m_about.get()); }

    // Named after its caption; its choice is its value and its text, where a
    // screen reader reads a pick list's value; below it, the list of its
    // items with the chosen one selected.
    void thePickListSaysItsCaptionItsChoiceAndItsItems() {
        // The interfaces are fetched once and questioned again after each change of choice, so
        // they must answer from the widget's present state, not from a copy taken at creation.
        auto* list = m_form->findChild<FlatComboBox*>("FlatComboBox1");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(accessible->role(), QAccessible::ComboBox);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Sexe"));
        QVERIFY(accessible->state().expandable);
        QVERIFY(accessible->state().collapsed);
        QCOMPARE(accessible->childCount(), 1);
        QAccessibleInterface* items = accessible->child(0);
        QCOMPARE(items->role(), QAccessible::List);
        QCOMPARE(accessible->indexOfChild(items), 0);
        const struct {
            int choice;
            const char* text;
        } choices[] = {{0, "Masculin"}, {1, "Féminin"}, {-1, ""}};
        // The last case, -1, is no choice at all: the value is empty, the cursor stands at 0 and
        // neither item is selected, yet the list still has its two items. For "Masculin" the
        // cursor stands at 8, after the last character.
        for (const auto& [choice, text] : choices) {
            list->setCurrentIndex(choice);
            const QString shown = QString::fromUtf8(text);
            QCOMPARE(accessible->text(QAccessible::Value), shown);
            QAccessibleTextInterface* value = accessible->textInterface();
            QVERIFY(value != nullptr);
            QCOMPARE(value->text(0, value->characterCount()), shown);
            QCOMPARE(value->cursorPosition(), shown.size());
            QCOMPARE(items->childCount(), 2);
            for (int item = 0; item < items->childCount(); ++item) {
                QAccessibleInterface* entry = items->child(item);
                QCOMPARE(entry->text(QAccessible::Name), list->itemText(item));
                QCOMPARE(bool(entry->state().selected), item == choice);
            }
        }
    }

    void theWindowsAreAWindowAndADialog() {
        QAccessibleInterface* form = QAccessible::queryAccessibleInterface(m_form.get());
        QCOMPARE(form->role(), QAccessible::Window);
        // The main window's title only has to contain the program's name, whereas the about box
        // must match its title exactly.
        QVERIFY(form->text(QAccessible::Name).contains(QStringLiteral("KALIMBRA")));
        QAccessibleInterface* about = QAccessible::queryAccessibleInterface(m_about.get());
        QCOMPARE(about->role(), QAccessible::Dialog);
        QCOMPARE(about->text(QAccessible::Name), QStringLiteral("A propos"));
    }

    void everyControlAScreenReaderReachesHasARoleAndTheOnesToActOnAName() {
        for (QWidget* window :
             {static_cast<QWidget*>(m_form.get()), static_cast<QWidget*>(m_about.get())}) {
            QList<QAccessibleInterface*> found;
            // The window itself is not in the list, only what lies below it.
            collect(QAccessible::queryAccessibleInterface(window), found);
            // The walk reaches every control of the window.
            QSet<QObject*> reached;
            for (QAccessibleInterface* accessible : found) {
                reached << accessible->object();
            }
            // Only direct children are required to turn up; widgets nested inside a control, such
            // as the parts of a composite field, may be left out of the tree.
            for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
            }
            for (QAccessibleInterface* accessible : found) {
                const QByteArray what = describe(accessible).toUtf8();
                // A custom widget left as a plain client area says nothing of itself.
                const bool custom = accessible->object() != nullptr &&
                                    QByteArray(accessible->object()->metaObject()->className())
                                        .startsWith("kalimbra::");
                // The class name, with its namespace, tells the project's own widgets from Qt's.
                // Client is the role Qt gives a widget that declares nothing better, so a new
                // custom widget without an accessible role of its own fails here.
                QVERIFY2(!custom || accessible->role() != QAccessible::Client, what.constData());
                if (isInteractive(accessible->role())) {
                    QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), what.constData());
                }
            }
        }
    }

    // A screen reader reads a line in the runs of attributes it is made of:
    // each field's text, and the pick list's, is one run over all of it.
    void aFieldsTextIsOneAttributeRun_data() {
        // The fields come from three kinds of control: plain and masked edits and the pick list.
        // Each expected text must be non-empty, since the test ends by asking for the last
        // character.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        QTest::newRow("first name") << "Edit4"
                                    << "Maxime";
        QTest::newRow("birth date") << "MaskEdit1"
                                    << "17/06/77";
        QTest::newRow("height") << "Edit2"
                                << "167";
        QTest::newRow("ratio") << "Edit12"
                               << "1,30358565737052";
        QTest::newRow("sex") << "FlatComboBox1"
                             << "Masculin";
    }

    void aFieldsTextIsOneAttributeRun() {
        QFETCH(QString, object);
        QFETCH(QString, text);
        QAccessibleTextInterface* field = accessibleChild(m_form.get(), object)->textInterface();
        QVERIFY(field != nullptr);
        QCOMPARE(field->text(0, field->characterCount()), text);
        // Every offset has to report the whole text: for "17/06/77" the offsets 0 to 7 must each
        // give the run 0 to 8. Starting both ends at -1 makes an implementation that leaves them
        // unset fail.
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -1;
            int end = -1;
            field->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, int(text.size())));
        }
        int start = -1;
        int end = -1;
        // Asks for the line around the last character, not the position after it; the answer must
        // again be the full text.
        QCOMPARE(field->textAtOffset(int(text.size()) - 1, QAccessible::LineBoundary, &start, &end),
                 text);
    }

    // Fields typed into must be editable, while the three computed results and the examination
    // date must be announced as read-only.
    void readOnlyFieldsSaySo_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("name") << "Edit3" << false;
        QTest::newRow("birth date") << "MaskEdit1" << false;
        QTest::newRow("weight") << "Edit5" << false;
        QTest::newRow("exam date") << "MaskEdit2" << true;
        QTest::newRow("ideal weight") << "FlatEdit1" << true;
        QTest::newRow("difference") << "FlatEdit" << true;
        QTest::newRow("ratio") << "Edit12" << true;
    }

    void readOnlyFieldsSaySo() {
        QFETCH(QString, object);
        QFETCH(bool, readOnly);
        QAccessibleInterface* accessible = accessibleChild(m_form.get(), object);
        QCOMPARE(bool(accessible->state().readOnly), readOnly);
    }

    void thePictureButtonsPressActionRunsTheirCommands() {
        // A height of 180 moves the ideal weight from 62,75 to 72,5, so the wait below cannot be
        // satisfied by the result already on display.
        m_form->findChild<QLineEdit*>("Edit2")->setText("180");
        QAccessibleInterface* chart = accessibleChild(m_form.get(), "Chart1");

        press(accessibleChild(m_form.get(), "Image10"));
        // The command may run after the press has returned, so the field is polled. Once it has
        // changed, the chart is compared without waiting: both must be updated in the same run of
        // the command.
        QTRY_COMPARE(m_form->findChild<QLineEdit*>("FlatEdit1")->text(), QStringLiteral("72,5"));
        QCOMPARE(chart->text(QAccessible::Description),
                 QStringLiteral("ACTUEL : 81,8 ; IDEAL : 72,5"));

        press(accessibleChild(m_form.get(), "Image5"));
        QTRY_COMPARE(m_form->findChild<QLineEdit*>("Edit3")->text(), QString());
        // After the form is cleared, the chart has to say in words that it shows no bar, not keep
        // the old figures or fall silent.
        QCOMPARE(chart->text(QAccessible::Description), QStringLiteral("Aucune barre"));
    }

    // The screen reader's call must not wait for the question Copy asks.
    void aPressReturnsBeforeTheCommandsQuestion() {
        // Replaces whatever the clipboard held, so that text left by an earlier copy cannot pass
        // for the result awaited below.
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        bool pressReturned = false;
        bool answeredAfterThePress = false;
        // Set up before the press, because the question shows while the test is waiting further
        // down. The handler notes whether the press had returned by then and clicks the default
        // button, which lets the copy go ahead. Had the press shown the question itself, the
        // handler would have run inside it and noted false.
        whenModalShows([&](QWidget* modal) {
            answeredAfterThePress = pressReturned;
            auto* question = qobject_cast<QMessageBox*>(modal);
            QVERIFY(question != nullptr);
            question->defaultButton()->click();
        });
        press(accessibleChild(m_form.get(), "Image9"));
        pressReturned = true;
        // This wait runs the event loop in which the question appears and is answered; the flag is
        // meaningful only afterwards.
        QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Nom : ")));
        QVERIFY(answeredAfterThePress);
    }

    // One link from each window, pressed in turn, so the recorder must hold them in that order.
    // The mail link's description is the bare address, while the URL opened carries the mailto
    // scheme.
    void theLinksPressActionOpensTheirTargets() {
        press(accessibleChild(m_form.get(), "AsUrlLabel2"));
        press(accessibleChild(m_about.get(), "AsUrlLabel3"));
        QTRY_COMPARE(m_opened.urls.size(), 2);
        QCOMPARE(m_opened.urls[0], QUrl(QStringLiteral("mailto:c.fontaine@example.org")));
        QCOMPARE(m_opened.urls[1], QUrl(QStringLiteral("https://fontaine.example.org")));
        QVERIFY(accessibleChild(m_about.get(), "AsUrlLabel3")->state().linked);
    }

    // The line's name is the qualification shown at that moment.
    void theFadingLineSaysTheLineShown() {
        QAccessibleInterface* line = accessibleChild(m_about.get(), "TextFader1");
        QCOMPARE(line->role(), QAccessible::StaticText);
        const auto qualifications = aboutQualifications();
        // Times count from the creation of the box, here at 0. By the timings in the fader's tests
        // the first line is complete at 725 and the second starts at 1975 and is complete by 2695,
        // so 1000 and 3000 both fall where a single line is held.
        const std::pair<std::int64_t, QString> moments[] = {
            {0, QString()},  // before the first line
            {1000, QString::fromUtf8(qualifications[0])},
            {3000, QString::fromUtf8(qualifications[1])},
        };
        // No event loop runs between the moments: the name must be worked out from the clock when
        // it is asked for, not at the last step of the fade.
        for (const auto& [now, shown] : moments) {
            m_now = now;
            QCOMPARE(line->text(QAccessible::Name), shown);
        }
    }

private:
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<AboutBox> m_about;
    // Not reset by init(). The fading line's moments hold only if the box was built at 0, so
    // another test that moves this clock must put it back.
    std::int64_t m_now = 0;
    OpenedUrls m_opened;
};

}  // namespace kalimbra

// Supplies the application object that widgets and the clipboard need. The generated file included
// after it is required because classes with Q_OBJECT are defined in this source file, not in a
// header.
QTEST_MAIN(kalimbra::AccessibilityTest)
#include "accessibility_test.moc"
