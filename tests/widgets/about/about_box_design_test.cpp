// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QEnterEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "about/about_box.h"
#include "about/about_box_design.h"
#include "components/design/design_font.h"
#include "components/fader/text_fader.h"
#include "components/labels/link_label.h"
#include "components/labels/shadow_label.h"
#include "components/pictures/svg_picture.h"
#include "components/window/window_shape.h"
#include "tests/widgets/support/built_control.h"
#include "tests/widgets/support/layout_check.h"

namespace kalimbra {

namespace {

// Checks the about box against its design twice: once by walking the design table, once against
// rows written out by hand, so that a mistake in the table itself shows up too. A new hidden box
// is built for each test row, and its controls are found by object name. The hand-written rows
// also record their names in this shared list, which is emptied before they are added and compared
// with the table after the last one. The remaining tests cover what a single row can't show:
// stacking, overlaps, the window's shape, its colours and its place on the screen.
testing::WrittenOutRows g_writtenOut;

const QColor kWhite(255, 255, 255);
// Kept as int to match the alignment parameter of designed(), where zero means that the alignment
// isn't checked.
constexpr int kCentredAtTop = Qt::AlignHCenter | Qt::AlignTop;
constexpr int kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// One control as the design describes it, its text white when it has a font;
// a null family, a null text or a zero alignment is not checked.
void designed(const char* name, QRect box, const char* family = nullptr, int pixelSize = 0,
              bool bold = false, const char* text = nullptr, int alignment = 0) {
    // The name goes into the list as well as into the test row, so the closing check knows which
    // controls have been written out.
    g_writtenOut.add(name);
    // QtTest matches streamed values to columns by position and type, so this order must follow
    // the columns added by addDesignedControlColumns(). A null family gives a null string and an
    // invalid colour.
    QTest::newRow(name) << box << QString::fromUtf8(family) << pixelSize << bold
                        << (family != nullptr ? kWhite : QColor())
                        << (text != nullptr ? QString::fromUtf8(text) : QString()) << alignment;
}

}  // namespace

// Walks the about box's design table and checks the built box against it;
// then checks it against the design's own rows, written out here.
class AboutBoxDesignTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any box exists, so that fonts are already substituted when the controls
    // are built and when the tests ask QFont::substitute for the expected face.
    void initTestCase() { kalimbra::installFontSubstitutions(); }
    // QtTest calls init and cleanup around each data row, so a link left hovered or a box left
    // moved by one row can't affect the next.
    void init() { m_box = std::make_unique<AboutBox>(); }
    void cleanup() { m_box.reset(); }

    void everyControlStandsAtItsBoxWithItsFont_data() { rows(); }
    void everyControlStandsAtItsBoxWithItsFont() {
        QFETCH(int, index);
        const DesignRow& row = aboutBoxDesign()[index];
        QWidget* control = m_box->findChild<QWidget*>(QString::fromUtf8(row.name));
        // A failed check returns from the test function, so the control can be used without
        // another null test below.
        QVERIFY2(control != nullptr, row.name);
        QCOMPARE(control->geometry(), row.box);
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        // A null family marks a row without a font, such as a picture; its font isn't compared.
        if (row.font.family != nullptr) {
            // the design's family, resolved to the face standing in for it
            QCOMPARE(control->font().family(),
                     QFont::substitute(QString::fromUtf8(row.font.family)));
            // pixelSize() is -1 for a font set in points, so this also requires the size to have
            // been set in pixels.
            QCOMPARE(control->font().pixelSize(), row.font.size);
            QCOMPARE(control->font().bold(), row.font.bold);
            QVERIFY(!control->font().italic());
        }
        if (row.accessibleName != nullptr) {
            QCOMPARE(control->accessibleName(), QString::fromUtf8(row.accessibleName));
        }
    }

    void everyControlHoldsItsTextAndSettings_data() { rows(); }
    void everyControlHoldsItsTextAndSettings() {
        QFETCH(int, index);
        const DesignRow& row = aboutBoxDesign()[index];
        QWidget* control = m_box->findChild<QWidget*>(QString::fromUtf8(row.name));
        QVERIFY2(control != nullptr, row.name);
        const QString text = QString::fromUtf8(row.text);
        const QColor colour = QColor::fromRgba(row.colour);
        // Each kind is first cast to its widget class, since findChild only asked for a QWidget; a
        // control of the wrong class fails there, before its settings are read.
        switch (row.kind) {
            case DesignKind::Picture: {
                auto* picture = qobject_cast<SvgPicture*>(control);
                QVERIFY(picture != nullptr);
                QCOMPARE(picture->resource(), QString::fromUtf8(row.picture));
                QCOMPARE(picture->naturalSize(), row.pictureSize);
                QCOMPARE(picture->isCentred(), row.centred);
                break;
            }
            case DesignKind::Label: {
                auto* label = qobject_cast<QLabel*>(control);
                QVERIFY(label != nullptr);
                QCOMPARE(label->text(), text);
                QCOMPARE(label->alignment(), row.alignment);
                QVERIFY(testing::drawsColour(label, colour));
                // A label that filled its background would hide the picture lying beneath it.
                QVERIFY(!label->autoFillBackground());
                break;
            }
            case DesignKind::FadingLine: {
                auto* fader = qobject_cast<TextFader*>(control);
                QVERIFY(fader != nullptr);
                QCOMPARE(fader->colour(), colour);
                // The cast is needed because QCOMPARE wants the same type on both sides. Checking
                // the count first also keeps the loop below from reading past the qualifications.
                QCOMPARE(fader->lines().size(), qsizetype(aboutQualifications().size()));
                for (qsizetype i = 0; i < fader->lines().size(); ++i) {
                    QCOMPARE(fader->lines().at(i), QString::fromUtf8(aboutQualifications()[i]));
                }
                // The fader's timing is compared with numbers written here, not with fields of the
                // row, so a change of timing has to be made here as well.
                const FaderTiming timing = fader->timing();
                QCOMPARE(timing.firstDelay, 5);
                QCOMPARE(timing.fadeDelay, 30);
                QCOMPARE(timing.lineDelay, 1250);
                QCOMPARE(timing.fadeStep, 4);
                break;
            }
            case DesignKind::LinkLabel: {
                auto* link = qobject_cast<LinkLabel*>(control);
                QVERIFY(link != nullptr);
                QCOMPARE(link->text(), text);
                QCOMPARE(link->target(), QString::fromUtf8(row.target));
                QCOMPARE(link->colour(), colour);
                QCOMPARE(link->alignment(), row.alignment);
                QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
                break;
            }
            case DesignKind::ShadowLabel: {
                auto* shadow = qobject_cast<ShadowLabel*>(control);
                QVERIFY(shadow != nullptr);
                QCOMPARE(shadow->text(), text);
                QCOMPARE(shadow->colour(), colour);
                QCOMPARE(shadow->shadowColour(), QColor::fromRgba(row.shadowColour));
                QCOMPARE(shadow->shadowSize(), row.shadowSize);
                break;
            }
            // A kind added to the about box's table needs its own case above; until then its row
            // fails here instead of passing unchecked.
            default:
                QFAIL("a kind the about box does not use");
        }
    }

    void everyControlIsTheOneOfTheDesign_data() {
        // Starts from an empty list, so that names from an earlier run of this function can't
        // stand in for a row that has been removed.
        g_writtenOut = {};
        testing::addDesignedControlColumns();
        const char* arial = "Arial";
        // Without a family, text or alignment, only the box of this control is compared.
        designed("Image1", {0, 0, 402, 236});
        designed("Label6", {55, 88, 289, 22}, arial, 16, true, "Ce logiciel a été développé par",
                 kCentredAtTop);
        designed("Label5", {55, 108, 289, 22}, arial, 21, false, "Dr Claire Fontaine",
                 kCentredAtTop);
        designed("Label2", {55, 132, 289, 22}, arial, 16, false, "Endocrinologue", kCentredAtTop);
        // No text is given, as this control shows the qualifications in turn; its lines are
        // compared in the FadingLine case above.
        designed("TextFader1", {8, 152, 377, 25}, "MS Sans Serif", 11, false);
        designed("Label1", {72, 176, 56, 19}, arial, 16, true, "E mail :", kTopLeft);
        designed("AsUrlLabel2", {133, 176, 200, 18}, arial, 16, false, "c.fontaine@example.org",
                 Qt::AlignLeft | Qt::AlignVCenter);
        designed("AsUrlLabel3", {141, 198, 206, 18}, arial, 16, false,
                 "https://fontaine.example.org", kTopLeft);
        designed("Label4", {58, 198, 77, 19}, arial, 16, true, "Site Web :", kTopLeft);
        designed("Image6", {165, 14, 70, 70});
        designed("Label3D4", {40, 4, 323, 77}, "Bookman Old Style", 64, true, "KALimbra");
        // Must come after the last designed() call, because it compares the names collected so far
        // with the design table.
        g_writtenOut.checkEveryRowOf(aboutBoxDesign());
    }
    void everyControlIsTheOneOfTheDesign() { testing::checkDesignedControl(m_box.get()); }

    void theLinksLightUpAsTheDesignSays() {
        for (const char* name : {"AsUrlLabel2", "AsUrlLabel3"}) {
            auto* link = m_box->findChild<LinkLabel*>(QString::fromLatin1(name));
            QVERIFY(link != nullptr);
            // The event is sent straight to the link, so the hover look can be checked on a hidden
            // box, without a real pointer.
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(link, &enter);
            QCOMPARE(link->currentColour(), QColor(255, 255, 128));
            QVERIFY(link->currentFont().underline());
            QCOMPARE(link->currentFont().pixelSize(), 16);
        }
        QCOMPARE(m_box->findChild<LinkLabel*>(QStringLiteral("AsUrlLabel3"))->target(),
                 QStringLiteral("https://fontaine.example.org"));
    }

    void theTitleHasTheShadowOfTheDesign() {
        auto* title = m_box->findChild<ShadowLabel*>(QStringLiteral("Label3D4"));
        QVERIFY(title != nullptr);
        QCOMPARE(title->shadowColour(), QColor(51, 51, 51));
        QCOMPARE(title->shadowSize(), 3);
    }

    // The title's box holds the logo with its shadow: no letter is cut.
    void theTitleShowsItsWholeTextAndShadow() {
        auto* title = m_box->findChild<ShadowLabel*>(QStringLiteral("Label3D4"));
        QVERIFY(title != nullptr);
        QVERIFY(testing::showsItsWholeText(*title));
    }

    void everyControlLiesInsideTheBox() {
        testing::checkEveryControlInsideTheWindow(aboutBoxDesign(), kAboutBoxSize, {});
    }

    void noTwoControlsOverlapButThoseTheDesignOverlays() {
        // The background lies under the other controls, so its overlaps are expected and it is
        // listed apart from the pairs.
        const char* const background[] = {"Image1"};
        // The pairs follow from the boxes. Label6 starts at 88 and is 22 high, so it ends on row
        // 109, while Label5 starts at 108: they share two rows. TextFader1 covers rows 152 to 176,
        // meeting Label2 on 152 and 153, and Label1 and AsUrlLabel2 on 176. Moving a control can
        // make a pair appear or disappear.
        const testing::ControlPair overlaid[] = {
            // the title drawn over the logo
            {"Label3D4", "Image6"},
            // the author's name, just under the credit's opening words
            {"Label6", "Label5"},
            // the fading line, between the specialty and the e-mail row
            {"Label2", "TextFader1"},
            {"TextFader1", "Label1"},
            {"TextFader1", "AsUrlLabel2"},
        };
        testing::checkNoControlsOverlap(aboutBoxDesign(), background, overlaid);
    }

    void controlsAreStackedInTheTableOrder() {
        QStringList built;
        // Qt keeps child widgets in stacking order, the later ones drawn on top, so this list
        // tells which control covers which. Children that aren't widgets are skipped.
        for (const QObject* child : m_box->children()) {
            if (child->isWidgetType()) {
                built << child->objectName();
            }
        }
        QStringList designed;
        for (const DesignRow& row : aboutBoxDesign()) {
            designed << QString::fromUtf8(row.name);
        }
        // Comparing whole lists catches a missing, extra or swapped control alike.
        QCOMPARE(built, designed);
    }

    void theBoxIsBorderlessFixedAndRounded() {
        QCOMPARE(m_box->objectName(), QStringLiteral("ProposForm"));
        QCOMPARE(m_box->windowTitle(), QStringLiteral(" A propos"));
        QVERIFY(m_box->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(m_box->size(), QSize(402, 236));
        // Equal minimum and maximum sizes are what keep the box from being resized.
        QCOMPARE(m_box->minimumSize(), m_box->maximumSize());
        QCOMPARE(m_box->mask(), roundRectRegion(3, 2, 402, 236, 85, 85));
        // The region starts at column 3 and row 2, so (2, 118) and (200, 1) lie just outside it.
        // Column 401 is the last one inside, the right bound of 402 being excluded.
        QVERIFY(!m_box->mask().contains(QPoint(2, 118)));
        QVERIFY(!m_box->mask().contains(QPoint(200, 1)));
        QVERIFY(m_box->mask().contains(QPoint(401, 118)));
        // The box belongs to a unique_ptr here; if it deleted itself on closing, it would be
        // destroyed twice.
        QVERIFY(!m_box->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(m_box->isHidden());
    }

    // The background picture lies 1 pixel from the left, flush with the top;
    // the column at the right and the row at the bottom show the window colour.
    void thePictureLeavesTheWindowColourAtTheRightAndBottom() {
        const QColor buttonFace = QGuiApplication::palette().color(QPalette::Button);
        QCOMPARE(m_box->palette().color(QPalette::Window), buttonFace);
        auto* picture = m_box->findChild<SvgPicture*>(QStringLiteral("Image1"));
        QCOMPARE(picture->pictureOrigin(), QPoint(1, 0));
        // grab() paints the box without showing it and leaves out the mask, so the outermost
        // pixels can be read.
        const QImage shot = m_box->grab().toImage();
        // In a box of 402 by 236, column 401 and row 235 are the last ones. The two checks that
        // follow take pixels at the left edge and just inside the right and bottom edges, where
        // the picture must show.
        QCOMPARE(shot.pixelColor(401, 118), buttonFace);
        QCOMPARE(shot.pixelColor(200, 235), buttonFace);
        QVERIFY(shot.pixelColor(1, 118) != buttonFace);
        QVERIFY(shot.pixelColor(400, 234) != buttonFace);
    }

    void theBoxOpensAtTheCentreOfTheScreen() {
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
        const QRect screen = m_box->screen()->geometry();
        QCOMPARE(m_box->frameGeometry().center(), screen.center());
        m_box->hide();
        // The box is moved to a corner while hidden, so the second showing passes only if the box
        // is centred each time it opens, not just the first.
        m_box->move(screen.topLeft());
        m_box->show();
        QCOMPARE(m_box->frameGeometry().center(), screen.center());
    }

    void nineQualificationsOf41To57Characters() {
        QCOMPARE(aboutQualifications().size(), std::size_t{9});
        QSet<QString> distinct;
        for (const char* line : aboutQualifications()) {
            const QString text = QString::fromUtf8(line);
            QVERIFY2(text.size() >= 41 && text.size() <= 57, line);
            // Blanks at either end would count towards the length.
            QCOMPARE(text.trimmed(), text);
            distinct << text;
        }
        // The set drops duplicates, so its size is 9 only if no line is repeated.
        QCOMPARE(distinct.size(), 9);
    }

    // "E mail :" and "Site Web :" are sized to their text.
    void theLinkCaptionsAreSizedToTheirText_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("E mail") << QStringLiteral("Label1");
        QTest::newRow("Site Web") << QStringLiteral("Label4");
    }
    void theLinkCaptionsAreSizedToTheirText() {
        QFETCH(QString, name);
        auto* label = m_box->findChild<QLabel*>(name);
        const QFontMetrics metrics(label->font());
        // One pixel of difference is allowed between the measured text and the box. The height
        // only has to fit.
        QVERIFY(qAbs(metrics.horizontalAdvance(label->text()) - label->width()) <= 1);
        QVERIFY(metrics.height() <= label->height());
    }

    void theEmailLinkWritesToTheAuthor() {
        auto* link = m_box->findChild<LinkLabel*>(QStringLiteral("AsUrlLabel2"));
        QCOMPARE(link->text(), QStringLiteral("c.fontaine@example.org"));
        // The link shows the bare address, but its target carries the mailto: scheme, which makes
        // it open as a mail.
        QCOMPARE(link->target(), QStringLiteral("mailto:") + link->text());
        auto* web = m_box->findChild<LinkLabel*>(QStringLiteral("AsUrlLabel3"));
        QCOMPARE(linkTargetUrl(web->target()).host(), QStringLiteral("fontaine.example.org"));
    }

private:
    static void rows() {
        QTest::addColumn<int>("index");
        const auto design = aboutBoxDesign();
        for (std::size_t i = 0; i < design.size(); ++i) {
            // The index is cast to int because QtTest requires the streamed type to match the
            // column's. Rows bear the control's name, so a failure tells which control is wrong.
            QTest::newRow(design[i].name) << int(i);
        }
    }

    std::unique_ptr<AboutBox> m_box;
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::AboutBoxDesignTest)
#include "about_box_design_test.moc"
