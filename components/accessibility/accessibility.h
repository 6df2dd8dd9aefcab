// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// What a screen reader finds on the custom widgets: the picture buttons are
// buttons with a press action, the link labels links that open their target,
// the shadowed label and the fading line static text, the pictures graphics,
// the weight chart a chart, the flat fields editable texts
// (flat_line_edit_accessible.h), the pick list a combo box named after its
// caption whose text is its choice, the notice a notification, and a window
// built on a plain widget a window rather than a client area. Names are the
// widgets' accessible names (or their texts); the plain labels keep Qt's own
// interface.
//
// The chart is recognised by its class name only, since the chart module and
// this one know nothing of each other; it gives its own description.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace kalimbra {

// The interface of one of the custom widgets; null for any other object.
// Qt asks it for each class name of an object, the most derived first.
QAccessibleInterface* customWidgetAccessible(const QString& className, QObject* object);

// Installs customWidgetAccessible; once, after the application object exists.
void installAccessibility();

}  // namespace kalimbra
