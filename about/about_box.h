// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The about box: the borderless credits window that the About command shows
// modally. It may use the components.
//
// The box is built from its design table (about_box_design.h), cut to a rounded
// shape, and closes only on a context-menu request, with the cancel result;
// it binds no key. Closing hides it: it lives as long as its owner.
#pragma once

#include <QDialog>
#include <cstdint>

#include "components/fader/text_fader.h"

namespace kalimbra {

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
    // The fading line's cycle starts now, by `clock`.
    AboutBox(TextFader::Clock clock, QWidget* parent);
    // The fading line's cycle started at `cycleStart` by `clock`: a box built
    // later shows the line its cycle has reached.
    AboutBox(TextFader::Clock clock, std::int64_t cycleStart, QWidget* parent);

    // The context menu's popup: closes the box with the cancel result.
    void closeFromContextMenu();

    void setVisible(bool visible) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cutToShape();  // the creation event: cuts the box to its rounded shape
    void centreOnScreen();
};

}  // namespace kalimbra
