// Builds a window's controls from its design table: the kinds the windows
// share here, the kinds a window owns (the fading line, the chart, the summary)
// by the window's own maker.
#pragma once

#include <QFont>
#include <functional>
#include <span>

#include "components/design_row.h"

class QWidget;

namespace kalimbra {

struct RegionalSettings;

// Creates the control of a row whose kind only its window knows.
using OwnControlMaker = std::function<QWidget*(const DesignRow& row, QWidget* window)>;

QFont fontOf(const DesignFont& font);

// Creates every row's control as a child of `window`, named after its row, in
// stacking order, and gives each caption its buddy. The date and number
// fields follow `settings`.
void buildDesign(QWidget* window, std::span<const DesignRow> rows,
                 const OwnControlMaker& makeOwnControl, const RegionalSettings& settings);
// The same for a window without date or number fields.
void buildDesign(QWidget* window, std::span<const DesignRow> rows,
                 const OwnControlMaker& makeOwnControl);

// Chains the named controls in this tab order.
void setDesignTabOrder(QWidget* window, std::span<const char* const> names);

}  // namespace kalimbra
