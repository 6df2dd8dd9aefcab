// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Builds a window's controls from its design table: the kinds the windows
// share here, the kinds a window owns (the fading line, the chart, the summary)
// by the window's own maker.
#pragma once

#include <QFont>
#include <functional>
#include <span>
#include <vector>

#include "components/design/design_row.h"

class QWidget;

namespace kalimbra {

struct RegionalSettings;

// Creates the control of a row whose kind only its window knows.
using OwnControlMaker = std::function<QWidget*(const DesignRow& row, QWidget* window)>;

QFont fontOf(const DesignFont& font);
// What a number field's row shows once built: its start value, written as the
// field writes it.
QString numberFieldStartText(const DesignRow& row, const RegionalSettings& settings);

// The controls built from a design table, found by their rows' names without
// a search through the window's children.
class BuiltDesign {
public:
    BuiltDesign() = default;
    BuiltDesign(std::span<const DesignRow> rows, std::vector<QWidget*> controls);

    // The control of the row with that name; a name of no row is a fault.
    QWidget* control(const char* name) const;
    // Chains the named controls in this tab order.
    void setTabOrder(std::span<const char* const> names) const;

private:
    std::span<const DesignRow> m_rows;
    std::vector<QWidget*> m_controls;
};

// Creates every row's control as a child of `window`, named after its row, in
// stacking order, and gives each caption its buddy. The date and number
// fields follow `settings`.
BuiltDesign buildDesign(QWidget* window, std::span<const DesignRow> rows,
                        const OwnControlMaker& makeOwnControl, const RegionalSettings& settings);
// The same for a window without date or number fields.
BuiltDesign buildDesign(QWidget* window, std::span<const DesignRow> rows,
                        const OwnControlMaker& makeOwnControl);

}  // namespace kalimbra
