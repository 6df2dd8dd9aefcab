// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "printsheet/sheet_painter.h"
#include "printsheet/sheet_report_design.h"
#include "printsheet/text_fitting.h"

namespace kalimbra {
namespace {

// Checks the table of elements that reportDesign() returns: places in millimetres, names, fonts,
// widths in pixels, and the field each value box shows. Small helpers pick the elements of one
// kind and name those a test's list has left out. The lists are thus checked both ways: what they
// name must be in the design, and a text box added to the design must be added to its list. The
// last tests compare sizes in millimetres with the pixel sizes they come from.
bool isTextBox(const ReportElement& element) {
    return element.kind == ReportKind::Label || element.kind == ReportKind::ValueLabel;
}

// The pointers lead into the design itself, so they are good only because reportDesign() gives a
// view of lasting storage and not a fresh copy. The design's order is kept, and the test of the
// value boxes relies on it.
std::vector<const ReportElement*> elementsOfKind(ReportKind kind) {
    std::vector<const ReportElement*> found;
    for (const ReportElement& element : reportDesign()) {
        if (element.kind == kind) {
            found.push_back(&element);
        }
    }
    return found;
}

// The names of the design's boxes of a kind that a test's list leaves out.
using ListedBox = std::pair<const char*, int>;  // a box's name and its width in pixels

// Returns the missing names joined by commas, so a failed comparison with "" prints them. A listed
// name that the design lacks is not reported here; the callers find it by comparing counts or
// looking it up.
std::string boxesNotListed(ReportKind kind, std::span<const ListedBox> listed) {
    std::string missing;
    for (const ReportElement* element : elementsOfKind(kind)) {
        const bool found = std::any_of(listed.begin(), listed.end(), [&](const ListedBox& row) {
            return std::strcmp(row.first, element->name) == 0;
        });
        if (!found) {
            missing += std::string(missing.empty() ? "" : ", ") + element->name;
        }
    }
    return missing;
}

TEST(ReportDesign, EveryBoxLiesInTheContentBlock) {
    for (const ReportElement& element : reportDesign()) {
        SCOPED_TRACE(element.name);
        EXPECT_TRUE(kDetailBandMm.contains(element.box));
    }
}

TEST(ReportDesign, NoTwoBoxesOverlap) {
    const auto design = reportDesign();
    for (std::size_t i = 0; i < design.size(); ++i) {
        // Starting after i compares each pair once and keeps a box from being compared with
        // itself.
        for (std::size_t j = i + 1; j < design.size(); ++j) {
            SCOPED_TRACE(std::string(design[i].name) + " and " + design[j].name);
            EXPECT_FALSE(design[i].box.intersects(design[j].box));
        }
    }
}

TEST(ReportDesign, NamesAreUnique) {
    const auto design = reportDesign();
    for (std::size_t i = 0; i < design.size(); ++i) {
        // Compares addresses, not names: if two elements shared a name, the lookup would return
        // the same one for both, and the check would fail for the other.
        EXPECT_EQ(findReportElement(design[i].name), &design[i]) << design[i].name;
    }
    EXPECT_EQ(findReportElement("QRLabel99"), nullptr);
}

TEST(ReportDesign, TextBoxesAreInArialAndOnlyTheyHaveAWidthInPixels) {
    for (const ReportElement& element : reportDesign()) {
        SCOPED_TRACE(element.name);
        if (isTextBox(element)) {
            EXPECT_STREQ(element.font.family, "Arial");
        } else {
            // A width in pixels serves only to fit text, so 0 marks an element that has none.
            EXPECT_EQ(element.widthPixels, 0);
        }
    }
}

// The widths the text fitting compares with, as the design gives them.
TEST(ReportDesign, TheFixedTextBoxesHaveTheirWidthsInPixels) {
    const std::pair<const char*, int> expected[] = {
        {"QRLabel1", 290},  {"QRLabel19", 513}, {"QRLabel11", 513}, {"QRLabel13", 513},
        {"QRLabel14", 201}, {"QRLabel15", 201}, {"QRLabel26", 201}, {"QRLabel16", 201},
        {"QRLabel17", 201}, {"QRLabel21", 201}, {"QRLabel27", 201}, {"QRLabel22", 201},
        {"QRLabel23", 201}, {"QRLabel9", 201},  {"QRLabel28", 73},  {"QRLabel29", 73},
        {"QRLabel30", 73},  {"QRLabel31", 73},
    };
    EXPECT_EQ(boxesNotListed(ReportKind::Label, expected), "")
        << "fixed text boxes of the design this test lists nowhere: list each with its width";
    // Once no box is unlisted, a differing count means a row too many: a name listed twice or one
    // the design no longer has.
    EXPECT_EQ(elementsOfKind(ReportKind::Label).size(), std::size(expected));
    for (const auto& [name, width] : expected) {
        SCOPED_TRACE(name);
        const ReportElement* label = findReportElement(name);
        // Must stop the test here, since the lines below read through the pointer.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->kind, ReportKind::Label);
        EXPECT_EQ(label->widthPixels, width);
    }
}

// The fitting rule shortens only the values; the title is centred on a box
// sized to its text.
TEST(ReportDesign, FixedTextsFitTheirBoxesWhole) {
    for (const ReportElement* label : elementsOfKind(ReportKind::Label)) {
        if (std::strcmp(label->name, "QRLabel1") == 0) {
            continue;
        }
        SCOPED_TRACE(label->name);
        const QString text = QString::fromUtf8(label->text);
        // An empty text fits any box, so the comparison below would pass without proving anything.
        EXPECT_FALSE(text.isEmpty());
        // The fitting gives back a text unchanged when it fits, so equality means that nothing was
        // cut. The text is measured with a font, which needs the Qt application set up for the
        // run.
        EXPECT_EQ(fitLine(text, label->widthPixels, fittingFont(label->font)), text);
    }
}

// The boxes printSheet fills, top to bottom, with their widths in pixels.
TEST(ReportDesign, EachValueBoxStandsInItsRow) {
    const std::pair<const char*, int> expected[] = {
        {"QRLabel2", 201}, {"QRLabel3", 201}, {"QRLabel6", 153}, {"QRLabel4", 201},
        {"QRLabel5", 201}, {"QRLabel7", 65},  {"QRLabel8", 65},  {"QRLabel10", 65},
        {"QRLabel12", 65}, {"QRLabel18", 49},
    };
    const auto values = elementsOfKind(ReportKind::ValueLabel);
    ASSERT_EQ(boxesNotListed(ReportKind::ValueLabel, expected), "")
        << "value boxes of the design this test lists nowhere: list each in its row";
    // The loop below indexes expected with positions from values, so unequal sizes have to end the
    // test before it reads past the end.
    ASSERT_EQ(values.size(), std::size(expected));
    // Each box must lie strictly lower than the one before, which proves that the design's order
    // is also the order on paper.
    double previousY = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const ReportElement& box = *values[i];
        SCOPED_TRACE(box.name);
        EXPECT_STREQ(box.name, expected[i].first);
        EXPECT_EQ(box.widthPixels, expected[i].second);
        EXPECT_GT(box.box.y(), previousY);
        previousY = box.box.y();
        EXPECT_DOUBLE_EQ(box.box.x(), 134.88);
        EXPECT_DOUBLE_EQ(box.box.height(), 5.29);
        EXPECT_TRUE(box.font.bold);
        EXPECT_EQ(box.font.size, 12);
        // One caption on the same row, left of the value.
        int captions = 0;
        for (const ReportElement& other : reportDesign()) {
            // The heights are compared exactly, so a caption must be given the very same y as its
            // value. Asking that it end left of the value keeps out a unit, which stands to the
            // right on the same row.
            if (other.kind == ReportKind::Label && other.box.y() == box.box.y() &&
                other.box.right() < box.box.left()) {
                ++captions;
            }
        }
        EXPECT_EQ(captions, 1);
    }
}

// Which box Print copies each field of the sheet into.
TEST(ReportDesign, EachFieldHasItsValueBox) {
    using Field = PatientField;
    const std::pair<PatientField, const char*> expected[] = {
        {Field::Name, "QRLabel2"},        {Field::FirstName, "QRLabel3"},
        {Field::BirthDate, "QRLabel4"},   {Field::ExamDate, "QRLabel5"},
        {Field::Sex, "QRLabel6"},         {Field::Height, "QRLabel7"},
        {Field::Weight, "QRLabel8"},      {Field::IdealWeight, "QRLabel10"},
        {Field::Difference, "QRLabel12"}, {Field::Ratio, "QRLabel18"},
    };
    // Stops before the lookups when the number of rows differs from the number of fields.
    ASSERT_EQ(std::size(expected), kPatientFieldCount)
        << "a field was added to or removed from the field table: list its value box here";
    for (const auto& [field, box] : expected) {
        SCOPED_TRACE(box);
        const ReportElement* element = findReportElement(box);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->kind, ReportKind::ValueLabel);
        EXPECT_EQ(element->field, field);
    }
}

TEST(ReportDesign, UnitsFollowTheShortValueBoxesOfTheirRow) {
    for (const ReportElement* unit : elementsOfKind(ReportKind::Label)) {
        // Units are recognised by their left edge alone, compared exactly. Moving that column in
        // the design without changing this number would make the loop skip them all and check
        // nothing.
        if (unit->box.x() != 156.05) {
            continue;
        }
        SCOPED_TRACE(unit->name);
        int valuesOnRow = 0;
        for (const ReportElement* value : elementsOfKind(ReportKind::ValueLabel)) {
            if (value->box.y() == unit->box.y()) {
                ++valuesOnRow;
                // 65 pixels is the width of QRLabel7, QRLabel8, QRLabel10 and QRLabel12 in the
                // list above; a wider value box could run into the unit.
                EXPECT_EQ(value->widthPixels, 65);
                EXPECT_LT(value->box.right(), unit->box.left());
            }
        }
        EXPECT_EQ(valuesOnRow, 1);
    }
}

TEST(ReportDesign, TheStripPictureIsCentredInItsBoxAtItsNaturalSize) {
    const ReportElement* strip = findReportElement("QRImage1");
    ASSERT_NE(strip, nullptr);
    // At 96 pixels per inch the expected size is that of 140 by 1044 pixels: 140 × 25.4 / 96 =
    // 37.04 mm and 1044 × 25.4 / 96 = 276.23 mm. Centring leaves equal margins, so the box is
    // 37.04 + 2 × 0.26 = 37.56 mm wide.
    const QRectF picture = centredPictureBox(strip->box, strip->pictureSize);
    EXPECT_NEAR(picture.width(), 37.04, 0.01);
    EXPECT_NEAR(picture.height(), 276.23, 0.01);
    EXPECT_NEAR(picture.left() - strip->box.left(), 0.26, 0.01);
    EXPECT_NEAR(picture.top() - strip->box.top(), 4.63, 0.01);
}

TEST(ReportDesign, TheChartBoxIsItsLayoutSizeAt96Dpi) {
    const ReportElement* chart = findReportElement("QRChart1");
    ASSERT_NE(chart, nullptr);
    // The tolerance of 0.01 mm leaves room for a box given in rounded millimetres.
    EXPECT_NEAR(chart->box.width(), millimetresFromPixels(kChartLayoutPixels.width()), 0.01);
    EXPECT_NEAR(chart->box.height(), millimetresFromPixels(kChartLayoutPixels.height()), 0.01);
}

}  // namespace
}  // namespace kalimbra
