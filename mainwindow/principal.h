// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The main window TForm1: the patient's fields, the results, the weight chart,
// the command pictures and the hidden summary. Its handlers keep the names of
// the window's design.
#pragma once

#include <QDate>
#include <QKeyCombination>
#include <QWidget>
#include <functional>
#include <span>

#include "assessment/patient_field.h"
#include "assessment/patient_sheet.h"
#include "chart/bar_series.h"
#include "components/design/design_builder.h"
#include "components/texts/regional_settings.h"

class QDialog;

namespace kalimbra {

class ChartWidget;
class ReportForm;
class DateMaskEdit;
class FlatComboBox;
class FlatLineEdit;
class SpinField;
class SummaryField;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window from its design and runs FormCreate; `today` is the
    // examination date.
    TForm1(const RegionalSettings& settings, QDate today, QWidget* parent = nullptr);

    // Makes the about box that the About command shows, at its first opening;
    // the box must live as long as the window.
    using AboutBoxMaker = std::function<QDialog*()>;
    void setAboutBox(AboutBoxMaker makeAboutBox);
    // The report form that the Print command fills and prints.
    void setReportForm(ReportForm* reportForm);

    // The design's caption, which no title bar shows: the window's title is
    // the application title.
    QString caption() const;

    // The texts of the ten fields, as the sheet holds them.
    PatientSheet readSheet() const;
    BarSeries* series();

    // The commands, each bound to its picture's click.
    void Image5Click();      // New
    void Image10Click();     // Compute, also run by the first activation
    void Image9Click();      // Copy
    void Image11Click();     // Print
    void Image7Click();      // About
    void PopupMenu1Popup();  // Quit, also the window's context menu

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    template <typename Control>
    Control* control(const char* name) const;

    void FormCreate(QDate today);  // the creation event: shape, chart title, dates, sex
    void bindHandlers();
    void bindKeys(std::span<const QKeyCombination> keys, void (TForm1::*handler)());
    template <typename Control>
    Control* fieldControl(PatientField field) const;
    void showComputedTexts(const PatientSheet& sheet);
    void announceResults();
    // The chart's two bars, in place of what it showed.
    void showBars(double currentWeight, double idealWeight);
    void setChartTitle();
    void Chart1MouseDown();  // a press on the chart becomes a click under the pointer
    void injectClickUnderPointer();

    RegionalSettings m_settings;
    BuiltDesign m_design;
    AboutBoxMaker m_makeAboutBox;
    QDialog* m_aboutBox = nullptr;
    ReportForm* m_reportForm = nullptr;
    BarSeries m_series1;  // the chart's bars: current and ideal weight
    bool m_activatedOnce = false;
    bool m_injectingClick = false;

    FlatLineEdit* m_edit3;          // name
    FlatLineEdit* m_edit4;          // first name
    DateMaskEdit* m_maskEdit1;      // date of birth
    DateMaskEdit* m_maskEdit2;      // date of the examination
    FlatComboBox* m_flatComboBox1;  // sex
    SpinField* m_edit2;             // height in cm
    SpinField* m_edit5;             // current weight in kg
    FlatLineEdit* m_flatEdit1;      // ideal weight in kg
    FlatLineEdit* m_flatEdit;       // weight difference in kg
    FlatLineEdit* m_edit12;         // ratio of current to ideal weight
    ChartWidget* m_chart1;          // the weight chart
    SummaryField* m_richEdit1;      // the hidden summary that Copy puts on the clipboard
};

}  // namespace kalimbra
