// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The start-up steps around the windows: Qt's own French texts, and the main
// window built at the least cost.
#pragma once

#include <QDate>
#include <memory>

class QLocale;

namespace kalimbra {

class TForm1;
struct RegionalSettings;

// Qt's own texts (the edit menu of a field, standard buttons) in the
// language of `locale`, when Qt's translations for it are installed.
void installQtTranslations(const QLocale& locale);

// The main window, built while the application's font is the window's field
// font: a QLineEdit lays its first, empty line out in the application's font
// before it takes its own, which would load a face the first screen never
// shows. The application's font is restored afterwards.
std::unique_ptr<TForm1> createMainWindow(const RegionalSettings& settings, QDate today);

}  // namespace kalimbra
