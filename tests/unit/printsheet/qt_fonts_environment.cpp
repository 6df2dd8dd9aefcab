// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Font measures need a Qt application: one for the whole run, with the
// start-up's substitutions for the design's families. On Linux on the offscreen
// platform; on Windows on the Windows platform, as the program runs: the Qt
// built for Windows has no offscreen platform (it needs FreeType), and asking
// for it ends in Qt's message box, which waits for a click.
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <memory>

#include "components/design/design_font.h"

namespace {

class QtFontsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
#ifndef Q_OS_WIN
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
#endif
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
        kalimbra::installFontSubstitutions();
    }
    void TearDown() override {
        m_application.reset();
    }

private:
    int m_argc = 1;
    char m_name[32] = "printsheet_unit_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtFontsEnvironment);

}  // namespace
