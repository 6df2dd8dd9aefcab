// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Font measures need a Qt application: one on the offscreen platform for the
// whole run, with the start-up's substitutions for the design's families.
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <memory>

#include "components/design_font.h"

namespace {

class QtFontsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
        kalimbra::installFontSubstitutions();
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[32] = "printsheet_unit_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtFontsEnvironment);

}  // namespace
