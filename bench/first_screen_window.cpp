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
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

#include "assessment/compute.h"
#include "chart/chart_painter.h"
#include "components/date_field_rule.h"
#include "components/design_font.h"
#include "components/regional_settings.h"
#include "components/spin_value.h"
#include "mainwindow/principal_design.h"

namespace kalimbra {

Q_LOGGING_CATEGORY(firstScreenStartupCategory, "kalimbra.startup", QtWarningMsg)

// Out of line, like the application's: callgrind counts up to its return.
void __attribute__((noinline)) traceStartupDone() {
    qCInfo(firstScreenStartupCategory) << "first paint done";
}

namespace {

constexpr int kFieldTextInset = 3;

// The field texts of the first screen: the design's sample patient, computed.
QHash<QString, QString> sampleFieldTexts(const RegionalSettings& settings) {
    PatientSheet sheet;
    sheet.NameText = "BOULIMIC";
    sheet.FirstNameText = "Maxime";
    sheet.SexText = "Masculin";
    sheet.HeightText = writeWholeFieldValue(167).toStdString();
    sheet.WeightText = writeDecimalFieldValue(81.8L, settings).toStdString();
    Compute(sheet, settings.decimalSeparatorCode());
    const QChar separator = settings.dateSeparator;
    return {
        {QStringLiteral("Edit3"), QString::fromStdString(sheet.NameText)},
        {QStringLiteral("Edit4"), QString::fromStdString(sheet.FirstNameText)},
        {QStringLiteral("MaskEdit1"), fitDateFieldText(QStringLiteral("17/06/1977"), separator)},
        {QStringLiteral("MaskEdit2"),
         fitDateFieldText(QDate::currentDate().toString(settings.shortDateFormat), separator)},
        {QStringLiteral("FlatComboBox1"), QString::fromStdString(sheet.SexText)},
        {QStringLiteral("Edit2"), QString::fromStdString(sheet.HeightText)},
        {QStringLiteral("Edit5"), QString::fromStdString(sheet.WeightText)},
        {QStringLiteral("FlatEdit1"), QString::fromStdString(sheet.IdealWeightText)},
        {QStringLiteral("FlatEdit"), QString::fromStdString(sheet.DifferenceText)},
        {QStringLiteral("Edit12"), QString::fromStdString(sheet.RatioText)},
    };
}

class FirstScreenWindow : public QWidget {
public:
    explicit FirstScreenWindow(const RegionalSettings& settings)
        : QWidget(nullptr, Qt::FramelessWindowHint), m_fieldTexts(sampleFieldTexts(settings)) {
        setFixedSize(kMainWindowSize);
        m_chartStyle.setSeparators(settings);
        m_bars = {{0, 81.8, QStringLiteral("ACTUEL"), QColor(126, 93, 126)},
                  {1, 62.75, QStringLiteral("IDEAL"), QColor(255, 128, 0)}};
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
                paintChart(painter, QRectF(QPointF(), row.box.size()), m_chartStyle, m_bars,
                           m_fieldTexts.value(QStringLiteral("Edit3")) + QLatin1Char(' ') +
                               m_fieldTexts.value(QStringLiteral("Edit4")));
                painter.restore();
                break;
            default:
                if (m_fieldTexts.contains(name)) {
                    drawText(painter, row.box.adjusted(kFieldTextInset, 0, 0, 0), kFieldFont,
                             0xFF000000, Qt::AlignLeft | Qt::AlignVCenter, m_fieldTexts[name]);
                }
                break;
        }
    }

    static void drawText(QPainter& painter, const QRect& box, const DesignFont& font, QRgb colour,
                         Qt::Alignment alignment, const QString& text) {
        painter.setFont(designFont(font.family, font.size, font.bold));
        painter.setPen(QColor::fromRgba(colour));
        painter.drawText(box, static_cast<int>(alignment), text);
    }
    static void drawText(QPainter& painter, const QRect& box, const DesignFont& font, QRgb colour,
                         Qt::Alignment alignment, const char* text) {
        drawText(painter, box, font, colour, alignment, QString::fromUtf8(text));
    }

    QHash<QString, QString> m_fieldTexts;
    ChartStyle m_chartStyle;
    QList<BarPoint> m_bars;
    bool m_traced = false;
};

}  // namespace

}  // namespace kalimbra

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kalimbra::installFontSubstitutions();
    const auto settings = kalimbra::RegionalSettings::fromLocale(QLocale::system());
    kalimbra::FirstScreenWindow window(settings);
    QRect frame = window.frameGeometry();
    frame.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    window.move(frame.topLeft());
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
