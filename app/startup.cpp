// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "app/startup.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "components/design/design_builder.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_design.h"

namespace kalimbra {

namespace {

constexpr int kPlatformFailureStatus = 1;

// Filled by createApplication with the handler that endOnFatalMessage displaces, so that messages
// which are not fatal still reach it.
QtMessageHandler g_handlerAfterStart = nullptr;

void endOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        g_handlerAfterStart(type, context, text);
        return;
    }
    const QByteArray line = "kalimbra: " + text.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    // _Exit runs no exit handlers or destructors and need not flush streams, so the line is pushed
    // out first. Ending here also keeps control from returning to Qt, which would abort.
    std::fflush(stderr);
    std::_Exit(kPlatformFailureStatus);
}

}  // namespace

// QApplication keeps referring to argc and argv, so commandLine must outlive the returned object.
std::unique_ptr<QApplication> createApplication(QtCommandLine& commandLine) {
    // Set before the application object is built, because Qt's xcb platform plugin reads it while
    // starting.
    qputenv("QT_XCB_NO_MITSHM", "1");
    g_handlerAfterStart = qInstallMessageHandler(endOnFatalMessage);
    auto application = std::make_unique<QApplication>(commandLine.argc(), commandLine.argv());
    // From here on a fatal message takes Qt's usual course again.
    qInstallMessageHandler(g_handlerAfterStart);
    return application;
}

std::unique_ptr<MainWindow> createMainWindow(const RegionalSettings& settings, QDate today) {
    const QFont applicationFont = QGuiApplication::font();
    QGuiApplication::setFont(fontOf(kFieldFont));
    auto mainWindow = std::make_unique<MainWindow>(settings, today);
    QGuiApplication::setFont(applicationFont);
    return mainWindow;
}

}  // namespace kalimbra
