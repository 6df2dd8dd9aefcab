// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The floor of the application's start-up: its first screen painted by hand.
// One frameless window of the main window's size whose single paint event
// renders the background picture and draws every text of the first screen
// (the design table's labels, the sample patient's field texts and results,
// the chart) with QPainter in the same faces and pixel sizes, with no widget
// inside. Marked like the application once that first paint has ended.
#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "assessment/compute.h"
#include "assessment/patient_field.h"
#include "chart/chart_painter.h"
#include "components/benchmark_traces.h"
#include "components/design/design_builder.h"
#include "components/design/design_font.h"
#include "components/pictures/recorded_picture.h"
#include "components/texts/date_field_rule.h"
#include "components/texts/regional_settings.h"
#include "components/window/window_placement.h"
#include "mainwindow/main_window_design.h"

namespace kalimbra {

namespace {

// Taken off the left edge only: a field box at x 100 and 80 wide gives its text 77 pixels from x
// 103, and its right edge stays put.
constexpr int kFieldTextInset = 3;

// The first screen's patient: the design's sample as the window shows it
// once created, computed as the first activation computes it.
struct SamplePatient {
    PatientSheet texts;
    QString chartTitle;
    QList<BarPoint> bars;
};

// Searches the table in order and returns a reference into it, so the table has to outlive the
// caller's use of the row. A name that matches no row ends the process in qFatal, which is why
// nothing is returned after the loop.
const DesignRow& designRow(const char* name) {
    for (const DesignRow& row : mainWindowDesign()) {
        if (std::strcmp(row.name, name) == 0) {
            return row;
        }
    }
    qFatal("No row of the design is named %s", name);
}

// Gives the text a field holds before Compute runs. Dates and numbers follow the regional
// settings; a field without a case of its own shows the text of its design row.
QString startText(const FieldControl& control, const RegionalSettings& settings) {
    const auto dateText = [&settings](QDate date) {
        return fitDateFieldText(date.toString(settings.shortDateFormat), settings.dateSeparator);
    };
    const DesignRow& row = designRow(control.control);
    switch (control.field) {
        case PatientField::BirthDate:
            return dateText(kSampleBirthDate);
        case PatientField::ExamDate:
            // The exam date is the day of the run, so this text differs from one day to the next.
            return dateText(QDate::currentDate());
        case PatientField::Sex:
            // The row must list at least one item, since front() on an empty list is undefined.
            return QString::fromUtf8(row.items.front());  // selected at creation
        case PatientField::Height:
        case PatientField::Weight:
            return numberFieldStartText(row, settings);
        default:
            return QString::fromUtf8(row.text);
    }
}

// The position is passed in because the points go straight into a list, not through
// BarSeries::add, which would number them. The label is read as Latin-1, unlike the design's
// texts, which are read as UTF-8.
BarPoint barPoint(double position, double weight, const BarLook& bar) {
    return {position, weight, QString::fromLatin1(bar.label), QColor::fromRgba(bar.colour)};
}

// Fills the sheet field by field, runs Compute on it, and only then copies it, so that the painted
// texts are those of the sheet as Compute left it.
SamplePatient samplePatient(const RegionalSettings& settings) {
    PatientSheet sheet;
    for (const FieldControl& control : mainWindowFieldControls()) {
        // The field's enum value is the index into patientFields(), whose entry holds a pointer to
        // the member to fill; that table must therefore keep the order of the enum. paintFieldText
        // reads the text back by the same path.
        sheet.*patientFields()[static_cast<std::size_t>(control.field)].text =
            startText(control, settings).toStdString();
    }
    // The decimal separator comes from the same settings that startText wrote the numbers with; a
    // different one could make Compute misread them.
    const ComputeResult result = Compute(sheet, settings.decimalSeparatorCode());

    SamplePatient patient;
    patient.texts = sheet;
    patient.chartTitle = QString::fromStdString(sheet.NameText + ' ' + sheet.FirstNameText);
    // Position 0 puts the current weight to the left of the ideal weight at position 1, as the
    // layout orders bars by ascending x.
    patient.bars = {barPoint(0, result.CurrentWeight, kCurrentWeightBar),
                    barPoint(1, result.Figures->IdealWeight, kIdealWeightBar)};
    return patient;
}

class FirstScreenWindow : public QWidget {
public:
    // The patient is computed here, once, so that paint events only draw. The settings are needed
    // only during construction.
    explicit FirstScreenWindow(const RegionalSettings& settings)
        : QWidget(nullptr, Qt::FramelessWindowHint), m_patient(samplePatient(settings)) {
        setFixedSize(kMainWindowSize);
        m_chartStyle.setSeparators(settings);
    }

protected:
    // Paints from back to front: the background, the design rows in table order, then the field
    // texts. What is drawn later covers what lies beneath.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        RecordedPicture(QStringLiteral(":/pictures/main_background.picture"))
            .paint(painter, rect());
        for (const DesignRow& row : mainWindowDesign()) {
            paintRow(painter, row);
        }
        for (const FieldControl& control : mainWindowFieldControls()) {
            paintFieldText(painter, control);
        }
        if (!m_traced) {
            m_traced = true;
            // The zero timer fires once control is back in the event loop, after this paint event
            // has returned and its painter has ended. The flag limits the trace to the first
            // paint.
            QTimer::singleShot(0, this, &traceStartupDone);
        }
    }

private:
    void paintRow(QPainter& painter, const DesignRow& row) const {
        switch (row.kind) {
            case DesignKind::Label:
            case DesignKind::LinkLabel:
                drawText(painter, row.box, row.font, row.colour, row.alignment, row.text);
                break;
            case DesignKind::ShadowLabel:
                // The shadow goes first so that the text lies over it. With a shadowSize of 1, a
                // box at (10, 20) has its shadow at (11, 21). Both copies need the same alignment
                // to keep that offset.
                drawText(painter, row.box.translated(row.shadowSize, row.shadowSize), row.font,
                         row.shadowColour, Qt::AlignLeft | Qt::AlignTop, row.text);
                drawText(painter, row.box, row.font, row.colour, Qt::AlignLeft | Qt::AlignTop,
                         row.text);
                break;
            case DesignKind::Chart:
                // The chart is laid out from the origin, so the painter is moved to the row's
                // corner; without the restore, the rows after it would be shifted too.
                painter.save();
                painter.translate(row.box.topLeft());
                paintChart(painter, QRectF(QPointF(), row.box.size()), m_chartStyle, m_patient.bars,
                           m_patient.chartTitle);
                painter.restore();
                break;
            // Other kinds paint nothing here; the texts of the fields come from paintFieldText.
            default:
                break;
        }
    }

    void paintFieldText(QPainter& painter, const FieldControl& control) const {
        const std::string& text =
            m_patient.texts.*patientFields()[static_cast<std::size_t>(control.field)].text;
        drawText(painter, designRow(control.control).box.adjusted(kFieldTextInset, 0, 0, 0),
                 kFieldFont, DesignColour::kFieldText, Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromStdString(text));
    }

    // Sets font and pen on each call, so no text depends on what was drawn before it.
    static void drawText(QPainter& painter, const QRect& box, const DesignFont& font, QRgb colour,
                         Qt::Alignment alignment, const QString& text) {
        painter.setFont(fontOf(font));
        painter.setPen(QColor::fromRgba(colour));
        painter.drawText(box, static_cast<int>(alignment), text);
    }
    static void drawText(QPainter& painter, const QRect& box, const DesignFont& font, QRgb colour,
                         Qt::Alignment alignment, const char* text) {
        drawText(painter, box, font, colour, alignment, QString::fromUtf8(text));
    }

    SamplePatient m_patient;
    ChartStyle m_chartStyle;
    bool m_traced = false;
};

}  // namespace

}  // namespace kalimbra

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Comes before the window is built, so that the substitutions are in place for the first text
    // it measures or draws.
    kalimbra::installFontSubstitutions();
    const auto settings = kalimbra::RegionalSettings::fromLocale(QLocale::system());
    kalimbra::FirstScreenWindow window(settings);
    kalimbra::centreOnScreen(&window, QGuiApplication::primaryScreen());
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
