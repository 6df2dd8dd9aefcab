// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The main window: the patient's fields, the results, the weight chart, the
// command pictures and the hidden summary, and the six commands. Its controls
// keep the design's object names (main_window_design.h), by which the design
// table, the accessibility tree and the tests find them.
#pragma once

#include <QDate>
#include <QKeyCombination>
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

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

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the window from its design and runs shapeAndSetStartingValues; `today` is the
    // examination date.
    MainWindow(const RegionalSettings& settings, QDate today, QWidget* parent = nullptr);

    // Makes the about box that the About command shows, at its first opening;
    // the box must live as long as the window.
    using AboutBoxMaker = std::function<QDialog*()>;
    void setAboutBox(AboutBoxMaker makeAboutBox);
    // The report form that the Print command fills and prints.
    void setReportForm(ReportForm* reportForm);

    // The design's caption, which no title bar shows: the window's title is
    // the application title.
    QString caption() const;

    // The texts of the fields, as the sheet holds them.
    PatientSheet readSheet() const;
    BarSeries* bars();

    // The commands, each bound to its picture's click.
    void newPatient();   // New
    void compute();      // Compute, also run by the first activation
    void copySummary();  // Copy
    void printSheet();   // Print
    void showAbout();    // About
    void askToQuit();    // Quit, also the window's context menu

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    template <typename Control>
    Control* control(const char* name) const;

    // The creation event: the shape, the chart's title, the dates and the sex.
    void shapeAndSetStartingValues(QDate today);
    void bindHandlers();
    void bindKeys(std::span<const QKeyCombination> keys, void (MainWindow::*handler)());
    template <typename Control>
    Control* fieldControl(PatientField field) const;
    void showComputedTexts(const PatientSheet& sheet);
    void announceResults();
    // The chart's two bars, in place of what it showed.
    void showBars(double currentWeight, double idealWeight);
    void setChartTitle();

    RegionalSettings m_settings;
    BuiltDesign m_design;
    AboutBoxMaker m_makeAboutBox;
    QDialog* m_aboutBox = nullptr;
    ReportForm* m_reportForm = nullptr;
    BarSeries m_bars;  // the chart's bars: current and ideal weight
    bool m_activatedOnce = false;

    FlatLineEdit* m_name;                  // name
    FlatLineEdit* m_firstName;             // first name
    DateMaskEdit* m_birthDate;             // date of birth
    DateMaskEdit* m_examDate;              // date of the examination
    FlatComboBox* m_sex;                   // sex
    SpinField* m_height;                   // height in cm
    SpinField* m_weight;                   // current weight in kg
    std::vector<FlatLineEdit*> m_results;  // the result fields, in the table's order
    ChartWidget* m_chart;                  // the weight chart
    SummaryField* m_summary;               // the hidden summary that Copy puts on the clipboard
};

}  // namespace kalimbra
