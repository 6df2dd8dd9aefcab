// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "mainwindow/principal.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDialog>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QShortcut>
#include <QTimer>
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
#include "mainwindow/principal_builder.h"
#include "mainwindow/principal_design.h"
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

TForm1::TForm1(const RegionalSettings& settings, QDate today, QWidget* parent)
    : QWidget(parent, Qt::Window), m_settings(settings) {
    setObjectName(QStringLiteral("Form1"));
    // The desktop shows the application title; the caption is never displayed.
    setWindowTitle(applicationTitle());
    setWindowIcon(pictureIcon(kIcon, kFirstIconSize));
    setFixedSize(kMainWindowSize);
    m_series1.setObjectName(QStringLiteral("Series1"));
    m_design = buildMainWindowDesign(this, settings, &m_series1);

    m_edit3 = fieldControl<FlatLineEdit>(PatientField::Name);
    m_edit4 = fieldControl<FlatLineEdit>(PatientField::FirstName);
    m_maskEdit1 = fieldControl<DateMaskEdit>(PatientField::BirthDate);
    m_maskEdit2 = fieldControl<DateMaskEdit>(PatientField::ExamDate);
    m_flatComboBox1 = fieldControl<FlatComboBox>(PatientField::Sex);
    m_edit2 = fieldControl<SpinField>(PatientField::Height);
    m_edit5 = fieldControl<SpinField>(PatientField::Weight);
    m_flatEdit1 = fieldControl<FlatLineEdit>(PatientField::IdealWeight);
    m_flatEdit = fieldControl<FlatLineEdit>(PatientField::Difference);
    m_edit12 = fieldControl<FlatLineEdit>(PatientField::Ratio);
    m_chart1 = control<ChartWidget>("Chart1");
    m_richEdit1 = control<SummaryField>("RichEdit1");

    ChartStyle style = m_chart1->chartStyle();
    style.setSeparators(settings);
    m_chart1->setChartStyle(style);

    bindHandlers();
    FormCreate(today);
    m_chart1->setFocus();  // the window's active control
}

template <typename Control>
Control* TForm1::control(const char* name) const {
    auto* found = qobject_cast<Control*>(m_design.control(name));
    Q_ASSERT_X(found != nullptr, "TForm1", name);
    return found;
}

void TForm1::bindHandlers() {
    const std::pair<const char*, void (TForm1::*)()> commands[] = {
        {"Image5", &TForm1::Image5Click}, {"Image10", &TForm1::Image10Click},
        {"Image9", &TForm1::Image9Click}, {"Image11", &TForm1::Image11Click},
        {"Image7", &TForm1::Image7Click}, {"Image8", &TForm1::PopupMenu1Popup},
    };
    for (const auto& [picture, handler] : commands) {
        connect(control<PictureButton>(picture), &PictureButton::clicked, this, handler);
        bindKeys(keysOf(picture), handler);
    }
    connect(m_edit3, &QLineEdit::textChanged, this, &TForm1::setChartTitle);
    connect(m_edit4, &QLineEdit::textChanged, this, &TForm1::setChartTitle);
    connect(m_chart1, &ChartWidget::mousePressed, this, &TForm1::Chart1MouseDown);
    m_chart1->installEventFilter(this);
}

// Window-wide keys: the shortcut map takes them before the focused field
// sees them, and no line edit claims them as editing keys. Held down, a key
// runs its command once, as a click does.
void TForm1::bindKeys(std::span<const QKeyCombination> keys, void (TForm1::*handler)()) {
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(QList<QKeySequence>(keys.begin(), keys.end()));
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, handler);
}

void TForm1::FormCreate(QDate today) {
    setWindowFlag(Qt::FramelessWindowHint);
    shapeWindow(
        this,
        roundRectShape(0, 0, width(), height(), kMainWindowCornerEllipse, kMainWindowCornerEllipse),
        control<SvgPicture>("Image1"));
    setChartTitle();
    // Written in the short date format, like the exam date, so that the date
    // separator of any settings finds its place in the field.
    m_maskEdit1->setDateText(kSampleBirthDate.toString(m_settings.shortDateFormat));
    m_maskEdit2->setDateText(today.toString(m_settings.shortDateFormat));
    m_flatComboBox1->setCurrentIndex(0);
}

template <typename Control>
Control* TForm1::fieldControl(PatientField field) const {
    auto* found = qobject_cast<Control*>(
        m_design.control(mainWindowFieldControls()[static_cast<std::size_t>(field)].control));
    Q_ASSERT_X(found != nullptr, "TForm1", "a field's control of another kind");
    return found;
}

PatientSheet TForm1::readSheet() const {
    PatientSheet sheet;
    for (const PatientFieldDescription& field : patientFields()) {
        sheet.*field.text = sheetText(fieldControl<QWidget>(field.field)).toStdString();
    }
    return sheet;
}

QString TForm1::caption() const {
    return kCaption;
}

BarSeries* TForm1::series() {
    return &m_series1;
}

void TForm1::setAboutBox(AboutBoxMaker makeAboutBox) {
    m_makeAboutBox = std::move(makeAboutBox);
}

void TForm1::setReportForm(ReportForm* reportForm) {
    m_reportForm = reportForm;
}

void TForm1::Image5Click() {
    {
        // The focus comes here below; a screen reader told of the field's
        // change first would take it for the focus and never say its name.
        const QuietAccessibility quiet;
        emptyField(m_edit3);
    }
    emptyField(m_edit4);
    m_maskEdit1->setDateText(QString());
    m_flatComboBox1->clearSelection();
    m_edit2->setText(kNewHeightText);
    m_edit5->setText(kNewWeightText);
    emptyField(m_flatEdit1);
    emptyField(m_flatEdit);
    emptyField(m_edit12);
    m_richEdit1->setSummary(QString());
    m_series1.clear();
    m_edit3->setFocus();
    setChartTitle();
    announceResults();
}

void TForm1::Image10Click() {
    bool computed = false;
    guarded(this, [this, &computed] {
        PatientSheet sheet = readSheet();
        // What Compute wrote before a failing step stays written.
        const auto showTexts = qScopeGuard([&] { showComputedTexts(sheet); });
        const ComputeResult result = Compute(sheet, m_settings.decimalSeparatorCode());
        if (result.Figures) {
            showBars(result.CurrentWeight, result.Figures->IdealWeight);
        }
        m_richEdit1->setSummary(fromUtf8(result.Summary));
        computed = true;
    });
    if (computed) {
        announceResults();
    }
}

// The results as they stand, each under the name a screen reader gives its
// field, for the screen readers listening; the focus stays where it was.
void TForm1::announceResults() {
    QStringList results;
    for (const FlatLineEdit* result : {m_flatEdit1, m_flatEdit, m_edit12}) {
        const QString text = result->text();
        results << result->accessibleName() + QStringLiteral(" : ") +
                       (text.isEmpty() ? QStringLiteral("vide") : text);
    }
    announceToScreenReaders(this, results.join(QStringLiteral(" ; ")));
}

void TForm1::Image9Click() {
    if (askConfirmation(this, kCopyQuestion)) {
        QGuiApplication::clipboard()->setText(m_richEdit1->summary());
    }
}

void TForm1::Image11Click() {
    if (!askConfirmation(this, kPrintQuestion) || m_reportForm == nullptr) {
        return;
    }
    // The texts as the fields show them, nothing computed or checked.
    m_reportForm->print(readSheet(),
                        [this](const QString& message) { showErrorBox(this, message); });
}

void TForm1::Image7Click() {
    if (m_aboutBox == nullptr && m_makeAboutBox) {
        m_aboutBox = m_makeAboutBox();
    }
    if (m_aboutBox != nullptr) {
        m_aboutBox->exec();
    }
}

void TForm1::showComputedTexts(const PatientSheet& sheet) {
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

void TForm1::showBars(double currentWeight, double idealWeight) {
    m_series1.clear();
    addBar(m_series1, currentWeight, kCurrentWeightBar);
    addBar(m_series1, idealWeight, kIdealWeightBar);
}

void TForm1::setChartTitle() {
    m_chart1->setTitle(m_edit3->text() + QLatin1Char(' ') + m_edit4->text());
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && !m_activatedOnce) {
        m_activatedOnce = true;
        Image10Click();
    }
    return handled;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The chart repaints with the first Compute's bars in the window's first
    // paint; the trace follows once that paint has ended.
    if (watched == m_chart1 && event->type() == QEvent::Paint && m_activatedOnce) {
        m_chart1->removeEventFilter(this);
        QTimer::singleShot(0, this, &traceStartupDone);
        QTimer::singleShot(0, this, [this] { setWindowIcon(pictureIcon(kIcon, kIconSizes)); });
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    PopupMenu1Popup();
}

void TForm1::PopupMenu1Popup() {
    if (askConfirmation(this, kQuitQuestion)) {
        QCoreApplication::quit();
    }
}

// Any button pressed on the chart becomes one left click on what lies under
// the pointer, once the press has been handled, inside the application only.
void TForm1::Chart1MouseDown() {
    if (m_injectingClick) {
        return;
    }
    QMetaObject::invokeMethod(this, &TForm1::injectClickUnderPointer, Qt::QueuedConnection);
}

void TForm1::injectClickUnderPointer() {
    const QPoint global = QCursor::pos();
    QWidget* target = QApplication::widgetAt(global);
    const QWidget* modal = QApplication::activeModalWidget();
    if (target == nullptr || (modal != nullptr && target->window() != modal)) {
        return;
    }
    const QPointF local = target->mapFromGlobal(QPointF(global));
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    m_injectingClick = true;
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    m_injectingClick = false;
}

}  // namespace kalimbra
