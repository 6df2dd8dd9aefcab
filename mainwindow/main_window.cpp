// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "mainwindow/main_window.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QShortcut>
#include <cstring>

#include "assessment/compute.h"
#include "chart/chart_widget.h"
#include "components/accessibility/accessible_notice.h"
#include "components/application_title.h"
#include "components/benchmark_traces.h"
#include "components/dialogs/confirmation_dialog.h"
#include "components/dialogs/error_box.h"
#include "components/fields/date_mask_edit.h"
#include "components/fields/flat_combo_box.h"
#include "components/fields/flat_line_edit.h"
#include "components/fields/spin_field.h"
#include "components/pictures/picture_button.h"
#include "components/pictures/picture_render.h"
#include "components/pictures/svg_picture.h"
#include "components/quiet_accessibility.h"
#include "components/report_form.h"
#include "components/window/shaped_window.h"
#include "components/window/window_shape.h"
#include "kalimbra_version.h"
#include "mainwindow/after_next_paint.h"
#include "mainwindow/click_through.h"
#include "mainwindow/main_window_builder.h"
#include "mainwindow/main_window_design.h"
#include "mainwindow/sample_patient.h"
#include "mainwindow/summary_field.h"

namespace kalimbra {

namespace {

const QString kCaption =
    QStringLiteral(" KALIMBRA (Version " KALIMBRA_VERSION " - © Dr Claire Fontaine)");
const QString kQuitQuestion =
    QStringLiteral("Voulez-vous vraiment quitter le programme ?") + QString(11, QLatin1Char(' '));
const QString kCopyQuestion =
    QStringLiteral("Copier la fiche vers le presse papiers ?") + QString(9, QLatin1Char(' '));
const QString kPrintQuestion =
    QStringLiteral("Imprimer le contenu de la fiche en cours ?") + QString(9, QLatin1Char(' '));
const QString kIcon = QStringLiteral(":/pictures/icon.picture");
// The window's icon as it opens; once the first screen is painted, every size
// the package installs in the icon theme, sharp in window lists and task
// switchers at any scale. Rendering them all costs more than the rest of the
// first screen's pictures, so the first paint does not wait for them.
constexpr QSize kFirstIconSize[] = {{32, 32}};
constexpr QSize kIconSizes[] = {{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                {48, 48}, {64, 64}, {128, 128}, {256, 256}};

// New's placeholders; the comma is written as such, whatever the separator.
const QString kNewHeightText = QStringLiteral("000");
const QString kNewWeightText = QStringLiteral("00,00");

// Empties a field the way a program sets its text: the undo history goes
// with the old text, so nothing of the last patient can be brought back and
// the history does not grow from one patient to the next, as clear() lets it.
void emptyField(QLineEdit* field) {
    field->setText(QString());
}

void addBar(BarSeries& series, double weight, const BarLook& bar) {
    series.add(weight, QString::fromLatin1(bar.label), QColor::fromRgba(bar.colour));
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The keys of the command whose picture has that name.
std::span<const QKeyCombination> keysOf(const char* picture) {
    for (const CommandKeys& command : mainWindowCommandKeys()) {
        if (std::strcmp(command.picture, picture) == 0) {
            return command.keys;
        }
    }
    return {};
}

// A field's whole text, as the sheet holds it.
QString sheetText(const QWidget* control) {
    if (auto* date = qobject_cast<const DateMaskEdit*>(control)) {
        return date->dateText();
    }
    if (auto* list = qobject_cast<const FlatComboBox*>(control)) {
        return list->selectedText();
    }
    return qobject_cast<const QLineEdit*>(control)->text();
}

}  // namespace

MainWindow::MainWindow(const RegionalSettings& settings, QDate today, QWidget* parent)
    : QWidget(parent, Qt::Window), m_settings(settings) {
    setObjectName(QStringLiteral("Form1"));
    // The desktop shows the application title; the caption is never displayed.
    setWindowTitle(applicationTitle());
    setWindowIcon(pictureIcon(kIcon, kFirstIconSize));
    setFixedSize(kMainWindowSize);
    m_bars.setObjectName(QStringLiteral("Series1"));
    m_design = buildMainWindowDesign(this, settings, &m_bars);

    m_name = fieldControl<FlatLineEdit>(PatientField::Name);
    m_firstName = fieldControl<FlatLineEdit>(PatientField::FirstName);
    m_birthDate = fieldControl<DateMaskEdit>(PatientField::BirthDate);
    m_examDate = fieldControl<DateMaskEdit>(PatientField::ExamDate);
    m_sex = fieldControl<FlatComboBox>(PatientField::Sex);
    m_height = fieldControl<SpinField>(PatientField::Height);
    m_weight = fieldControl<SpinField>(PatientField::Weight);
    for (const PatientFieldDescription& field : patientFields()) {
        if (isResult(field)) {
            m_results.push_back(fieldControl<FlatLineEdit>(field.field));
        }
    }
    m_chart = control<ChartWidget>("Chart1");
    m_summary = control<SummaryField>("RichEdit1");

    ChartStyle style = m_chart->chartStyle();
    style.setSeparators(settings);
    m_chart->setChartStyle(style);

    bindHandlers();
    shapeAndSetStartingValues(today);
    m_chart->setFocus();  // the window's active control
}

template <typename Control>
Control* MainWindow::control(const char* name) const {
    auto* found = qobject_cast<Control*>(m_design.control(name));
    Q_ASSERT_X(found != nullptr, "MainWindow", name);
    return found;
}

void MainWindow::bindHandlers() {
    const std::pair<const char*, void (MainWindow::*)()> commands[] = {
        {"Image5", &MainWindow::newPatient},  {"Image10", &MainWindow::compute},
        {"Image9", &MainWindow::copySummary}, {"Image11", &MainWindow::printSheet},
        {"Image7", &MainWindow::showAbout},   {"Image8", &MainWindow::askToQuit},
    };
    for (const auto& [picture, handler] : commands) {
        connect(control<PictureButton>(picture), &PictureButton::clicked, this, handler);
        bindKeys(keysOf(picture), handler);
    }
    connect(m_name, &QLineEdit::textChanged, this, &MainWindow::setChartTitle);
    connect(m_firstName, &QLineEdit::textChanged, this, &MainWindow::setChartTitle);
    new ClickThrough(m_chart, &ChartWidget::mousePressed, this);
}

// Window-wide keys: the shortcut map takes them before the focused field
// sees them, and no line edit claims them as editing keys. Held down, a key
// runs its command once, as a click does.
void MainWindow::bindKeys(std::span<const QKeyCombination> keys, void (MainWindow::*handler)()) {
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(QList<QKeySequence>(keys.begin(), keys.end()));
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, handler);
}

void MainWindow::shapeAndSetStartingValues(QDate today) {
    setWindowFlag(Qt::FramelessWindowHint);
    shapeWindow(
        this,
        roundRectShape(0, 0, width(), height(), kMainWindowCornerEllipse, kMainWindowCornerEllipse),
        control<SvgPicture>("Image1"));
    setChartTitle();
    // Written in the short date format, so that the date separator of any
    // settings finds its place in the field.
    for (const PatientField date : {PatientField::BirthDate, PatientField::ExamDate}) {
        fieldControl<DateMaskEdit>(date)->setDateText(
            startingDate(date, today).toString(m_settings.shortDateFormat));
    }
    m_sex->setCurrentIndex(0);
}

template <typename Control>
Control* MainWindow::fieldControl(PatientField field) const {
    auto* found = qobject_cast<Control*>(
        m_design.control(mainWindowFieldControls()[static_cast<std::size_t>(field)].control));
    Q_ASSERT_X(found != nullptr, "MainWindow", "a field's control of another kind");
    return found;
}

PatientSheet MainWindow::readSheet() const {
    PatientSheet sheet;
    for (const PatientFieldDescription& field : patientFields()) {
        sheet.*field.text = sheetText(fieldControl<QWidget>(field.field)).toStdString();
    }
    return sheet;
}

QString MainWindow::caption() const {
    return kCaption;
}

BarSeries* MainWindow::bars() {
    return &m_bars;
}

void MainWindow::setAboutBox(AboutBoxMaker makeAboutBox) {
    m_makeAboutBox = std::move(makeAboutBox);
}

void MainWindow::setReportForm(ReportForm* reportForm) {
    m_reportForm = reportForm;
}

void MainWindow::newPatient() {
    {
        // The focus comes here below; a screen reader told of the field's
        // change first would take it for the focus and never say its name.
        const QuietAccessibility quiet;
        emptyField(m_name);
    }
    emptyField(m_firstName);
    m_birthDate->setDateText(QString());
    m_sex->clearSelection();
    m_height->setText(kNewHeightText);
    m_weight->setText(kNewWeightText);
    for (FlatLineEdit* result : m_results) {
        emptyField(result);
    }
    m_summary->setSummary(QString());
    m_bars.clear();
    m_name->setFocus();
    setChartTitle();
    announceResults();
}

void MainWindow::compute() {
    bool computed = false;
    guarded(this, [this, &computed] {
        PatientSheet sheet = readSheet();
        // What Compute wrote before a failing step stays written.
        const auto showTexts = qScopeGuard([&] { showComputedTexts(sheet); });
        const ComputeResult result = Compute(sheet, m_settings.decimalSeparatorCode());
        if (result.Figures) {
            showBars(result.CurrentWeight, result.Figures->IdealWeight);
        }
        m_summary->setSummary(fromUtf8(result.Summary));
        computed = true;
    });
    if (computed) {
        announceResults();
    }
}

// The results as they stand, each under the name a screen reader gives its
// field, for the screen readers listening; the focus stays where it was.
void MainWindow::announceResults() {
    QStringList results;
    for (const FlatLineEdit* result : m_results) {
        const QString text = result->text();
        results << result->accessibleName() + QStringLiteral(" : ") +
                       (text.isEmpty() ? QStringLiteral("vide") : text);
    }
    announceToScreenReaders(this, results.join(QStringLiteral(" ; ")));
}

void MainWindow::copySummary() {
    if (askConfirmation(this, kCopyQuestion)) {
        QGuiApplication::clipboard()->setText(m_summary->summary());
    }
}

void MainWindow::printSheet() {
    if (!askConfirmation(this, kPrintQuestion) || m_reportForm == nullptr) {
        return;
    }
    // The texts as the fields show them, nothing computed or checked.
    m_reportForm->print(readSheet(),
                        [this](const QString& message) { showErrorBox(this, message); });
}

void MainWindow::showAbout() {
    if (m_aboutBox == nullptr && m_makeAboutBox) {
        m_aboutBox = m_makeAboutBox();
    }
    if (m_aboutBox != nullptr) {
        m_aboutBox->exec();
    }
}

void MainWindow::showComputedTexts(const PatientSheet& sheet) {
    for (const PatientFieldDescription& field : patientFields()) {
        if (!field.computed) {
            continue;
        }
        auto* edit = fieldControl<QLineEdit>(field.field);
        const QString shown = fromUtf8(sheet.*field.text);
        if (edit->text() != shown) {
            edit->setText(shown);
        }
    }
}

void MainWindow::showBars(double currentWeight, double idealWeight) {
    m_bars.clear();
    addBar(m_bars, currentWeight, kCurrentWeightBar);
    addBar(m_bars, idealWeight, kIdealWeightBar);
}

void MainWindow::setChartTitle() {
    m_chart->setTitle(m_name->text() + QLatin1Char(' ') + m_firstName->text());
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && !m_activatedOnce) {
        m_activatedOnce = true;
        compute();
        // The chart repaints with these bars in the window's first paint.
        afterNextPaint(m_chart, [this] {
            traceStartupDone();
            setWindowIcon(pictureIcon(kIcon, kIconSizes));
        });
    }
    return handled;
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    askToQuit();
}

void MainWindow::askToQuit() {
    if (askConfirmation(this, kQuitQuestion)) {
        QCoreApplication::quit();
    }
}

}  // namespace kalimbra
