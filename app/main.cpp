// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The application's start-up: the mark by which its installer knows it is
// open, the title, the main window and the report form (the about box is made
// at its first opening), the main window shown centred on the screen under the
// pointer and kept on the screens as they change, then the event loop. The
// command line holds only --help, --version and Qt's own options; no settings,
// no files.
#include <QApplication>
#include <QDate>
#include <QLocale>

#include "about/about_box.h"
#include "app/command_line.h"
#include "app/qt_translations.h"
#include "app/running_program_mark.h"
#include "app/startup.h"
#include "components/accessibility/accessibility.h"
#include "components/design/design_font.h"
#include "components/texts/regional_settings.h"
#include "components/window/screen_follower.h"
#include "components/window/window_placement.h"
#include "mainwindow/main_window.h"
#include "printsheet/sheet_report.h"

int main(int argc, char* argv[]) {
    if (const auto exitCode = kalimbra::answerCommandLine(argc, argv)) {
        return *exitCode;
    }
    kalimbra::markProgramRunning();
    kalimbra::QtCommandLine qtCommandLine(kalimbra::argumentsOf(argc, argv));
    const std::unique_ptr<QApplication> application = kalimbra::createApplication(qtCommandLine);
    QGuiApplication::setDesktopFileName(QStringLiteral("kalimbra"));
    kalimbra::installAccessibility();
    kalimbra::installFontSubstitutions();
    kalimbra::installQtTranslations(QLocale::system());

    const auto settings = kalimbra::RegionalSettings::fromLocale(QLocale::system());
    const std::unique_ptr<kalimbra::MainWindow> mainWindow =
        kalimbra::createMainWindow(settings, QDate::currentDate());
    kalimbra::SheetReport sheetReport(mainWindow->bars(), settings);
    // The about box is built at its first opening; its fading line runs from now.
    const kalimbra::TextFader::Clock clock = kalimbra::TextFader::steadyClock();
    mainWindow->setAboutBox([owner = mainWindow.get(), clock, cycleStart = clock()] {
        return new kalimbra::AboutBox(clock, cycleStart, owner);
    });
    mainWindow->setReportForm(&sheetReport);

    new kalimbra::ScreenFollower(mainWindow.get());
    kalimbra::centreOnScreen(mainWindow.get(), kalimbra::screenUnderPointer());
    mainWindow->show();
    mainWindow->activateWindow();
    return QApplication::exec();
}
