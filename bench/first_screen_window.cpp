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
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

#include "assessment/compute.h"
#include "assessment/patient_field.h"
#include "chart/chart_painter.h"
#include "components/date_field_rule.h"
#include "components/design_builder.h"
#include "components/design_font.h"
#include "components/regional_settings.h"
#include "components/spin_value.h"
#include "components/window_placement.h"
#include "mainwindow/principal_design.h"

namespace kalimbra {

Q_LOGGING_CATEGORY(firstScreenStartupCategory, "kalimbra.startup", QtWarningMsg)

// Out of line, like the application's: callgrind counts up to its return.
void __attribute__((noinline)) traceStartupDone() {
    qCInfo(firstScreenStartupCategory) << "first paint done";
}

namespace {

constexpr int kFieldTextInset = 3;

// The first screen's patient: the design's sample, computed as the first
// activation computes it.
struct SamplePatient {
    QHash<QString, QString> fieldTexts;  // control name -> text
    QList<BarPoint> bars;
};

SamplePatient samplePatient(const RegionalSettings& settings) {
    const auto dateText = [&settings](QDate date) {
        return fitDateFieldText(date.toString(settings.shortDateFormat), settings.dateSeparator)
            .toStdString();
    };
    PatientSheet sheet;
    sheet.NameText = "BOULIMIC";
    sheet.FirstNameText = "Maxime";
    sheet.BirthDateText = dateText(QDate(1977, 6, 17));
    sheet.ExamDateText = dateText(QDate::currentDate());
    sheet.SexText = "Masculin";
    sheet.HeightText = writeWholeFieldValue(167).toStdString();
    sheet.WeightText = writeDecimalFieldValue(81.8L, settings).toStdString();
    const ComputeResult result = Compute(sheet, settings.decimalSeparatorCode());

    SamplePatient patient;
    for (const FieldControl& field : mainWindowFieldControls()) {
        const auto& text = sheet.*patientFields()[static_cast<std::size_t>(field.field)].text;
        patient.fieldTexts.insert(QString::fromLatin1(field.control), QString::fromStdString(text));
    }
    patient.bars = {{0, result.CurrentWeight, QStringLiteral("ACTUEL"), QColor(126, 93, 126)},
                    {1, result.Figures->IdealWeight, QStringLiteral("IDEAL"), QColor(255, 128, 0)}};
    return patient;
}

class FirstScreenWindow : public QWidget {
public:
    explicit FirstScreenWindow(const RegionalSettings& settings)
        : QWidget(nullptr, Qt::FramelessWindowHint), m_patient(samplePatient(settings)) {
        setFixedSize(kMainWindowSize);
        m_chartStyle.setSeparators(settings);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QSvgRenderer(QStringLiteral(":/pictures/main_background.svg")).render(&painter, rect());
        for (const DesignRow& row : mainWindowDesign()) {
            paintRow(painter, row);
        }
        if (!m_traced) {
            m_traced = true;
            QTimer::singleShot(0, this, &traceStartupDone);
        }
    }

private:
    void paintRow(QPainter& painter, const DesignRow& row) const {
        const QString name = QString::fromLatin1(row.name);
        switch (row.kind) {
            case DesignKind::Label:
            case DesignKind::LinkLabel:
                drawText(painter, row.box, row.font, row.colour, row.alignment, row.text);
                break;
            case DesignKind::ShadowLabel:
                drawText(painter, row.box.translated(row.shadowSize, row.shadowSize), row.font,
                         row.shadowColour, Qt::AlignLeft | Qt::AlignTop, row.text);
                drawText(painter, row.box, row.font, row.colour, Qt::AlignLeft | Qt::AlignTop,
                         row.text);
                break;
            case DesignKind::Chart:
                painter.save();
                painter.translate(row.box.topLeft());
                paintChart(painter, QRectF(QPointF(), row.box.size()), m_chartStyle, m_patient.bars,
                           m_patient.fieldTexts.value(QStringLiteral("Edit3")) + QLatin1Char(' ') +
                               m_patient.fieldTexts.value(QStringLiteral("Edit4")));
                painter.restore();
                break;
            default:
                if (m_patient.fieldTexts.contains(name)) {
                    drawText(painter, row.box.adjusted(kFieldTextInset, 0, 0, 0), kFieldFont,
                             0xFF000000, Qt::AlignLeft | Qt::AlignVCenter,
                             m_patient.fieldTexts[name]);
                }
                break;
        }
    }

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
    kalimbra::installFontSubstitutions();
    const auto settings = kalimbra::RegionalSettings::fromLocale(QLocale::system());
    kalimbra::FirstScreenWindow window(settings);
    kalimbra::centreOnScreen(&window, QGuiApplication::primaryScreen());
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
