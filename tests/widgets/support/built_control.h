// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// What a built control shows, whatever its kind, for the design tests that
// compare it with rows written out from the design.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "components/date_mask_edit.h"
#include "components/link_label.h"
#include "components/shadow_label.h"
#include "components/text_fader.h"

namespace kalimbra::testing {

// A label's caption or a text field's text; null for a control without one.
inline QString shownText(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (auto* shadow = qobject_cast<const ShadowLabel*>(control)) {
        return shadow->text();
    }
    if (auto* link = qobject_cast<const LinkLabel*>(control)) {
        return link->text();
    }
    if (auto* field = qobject_cast<const QLineEdit*>(control);
        field != nullptr && qobject_cast<const DateMaskEdit*>(control) == nullptr) {
        return field->text();
    }
    return {};
}

inline QColor textColour(const QWidget* control) {
    if (auto* shadow = qobject_cast<const ShadowLabel*>(control)) {
        return shadow->colour();
    }
    if (auto* link = qobject_cast<const LinkLabel*>(control)) {
        return link->colour();
    }
    if (auto* fader = qobject_cast<const TextFader*>(control)) {
        return fader->colour();
    }
    return control->palette().color(QPalette::WindowText);
}

inline Qt::Alignment textAlignment(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        return label->alignment();
    }
    if (auto* link = qobject_cast<const LinkLabel*>(control)) {
        return link->alignment();
    }
    return {};
}

}  // namespace kalimbra::testing
