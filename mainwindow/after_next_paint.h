// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Work that waits until a widget has been painted: run once, on the event
// loop's next turn after the widget's next paint has ended. The main window
// traces the end of its start-up so, once the chart shows the first Compute's
// bars, and only then renders its icon at every size.
#pragma once

#include <functional>

class QWidget;

namespace kalimbra {

void afterNextPaint(QWidget* widget, std::function<void()> work);

}  // namespace kalimbra
