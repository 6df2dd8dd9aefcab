// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The start-up steps around the windows: the application object and the main
// window built at the least cost.
#pragma once

#include <QDate>
#include <memory>

class QApplication;

namespace kalimbra {

class QtCommandLine;
class MainWindow;
struct RegionalSettings;

// The application object. Qt ends the program with abort() when it cannot
// start its platform (no display, a display that does not answer, an unknown
// -platform): while the object is built, such a failure prints Qt's message
// and ends the program with status 1, as a refused command line does.
//
// On X11 the windows' pixels go to the X server through the connection, not
// through shared memory: with shared memory Qt asks the server for a reply
// before it paints again pixels it has just shown, a round trip and two more
// wake-ups at every frame of the about box's fading line and every blink of a
// caret. The price is a copy of each partly repainted area, kept by Qt at the
// size of the largest one.
std::unique_ptr<QApplication> createApplication(QtCommandLine& commandLine);

// The main window, built while the application's font is the window's field
// font: a QLineEdit lays its first, empty line out in the application's font
// before it takes its own, which would load a face the first screen never
// shows. The application's font is restored afterwards.
std::unique_ptr<MainWindow> createMainWindow(const RegionalSettings& settings, QDate today);

}  // namespace kalimbra
