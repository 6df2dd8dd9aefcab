// The main window TForm1: the patient's fields, the results, the weight chart,
// the command pictures and the hidden summary. Its handlers keep the names of
// the window's design.
#pragma once

#include <QDate>
#include <QWidget>

#include "assessment/patient_sheet.h"
#include "chart/bar_series.h"
#include "components/regional_settings.h"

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

    // The about box that the About command shows.
    void setAboutBox(QDialog* aboutBox);
    // The report form that the Print command fills and prints.
    void setReportForm(ReportForm* reportForm);

    // The design's caption, which no title bar shows: the window's title is
    // the application title.
    QString caption() const;

    // The texts of the ten fields, as the sheet holds them.
    PatientSheet readSheet() const;
    BarSeries* series();

    // The commands, each bound to its picture's click.
    void Image5Click();
    void Image10Click();
    void Image9Click();
    void Image11Click();
    void Image7Click();
    void PopupMenu1Popup();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    template <typename Control>
    Control* control(const char* name) const;

    void FormCreate(QDate today);
    void bindHandlers();
    void showComputedTexts(const PatientSheet& sheet);
    void showBars();
    void setChartTitle();
    void Chart1MouseDown();
    void injectClickUnderPointer();

    RegionalSettings m_settings;
    QDialog* m_aboutBox = nullptr;
    ReportForm* m_reportForm = nullptr;
    BarSeries m_series1;
    bool m_activatedOnce = false;
    bool m_injectingClick = false;

    // The weights of the last Compute run that had a formula: the bars.
    double m_currentWeight = 0;
    double m_idealWeight = 0;

    FlatLineEdit* m_edit3;
    FlatLineEdit* m_edit4;
    DateMaskEdit* m_maskEdit1;
    DateMaskEdit* m_maskEdit2;
    FlatComboBox* m_flatComboBox1;
    SpinField* m_edit2;
    SpinField* m_edit5;
    FlatLineEdit* m_flatEdit1;
    FlatLineEdit* m_flatEdit;
    FlatLineEdit* m_edit12;
    ChartWidget* m_chart1;
    SummaryField* m_richEdit1;
};

}  // namespace kalimbra
