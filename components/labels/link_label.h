// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A link label: its text in its font and colour, switched to the hover font and
// colour while the pointer is over it (caption, alignment and placement
// unchanged), a pointing-hand cursor, and a left click that opens its target
// with the system's default handler through QDesktopServices (the target with
// leading and trailing blanks and control characters removed; no shell). A
// target that cannot be opened is dropped without a message. A right click
// passes on to the parent. No background.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <optional>

#include "components/labels/left_click.h"

namespace kalimbra {

class LinkLabel : public QWidget {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    void setTarget(const QString& target);
    QString target() const;
    void setColour(const QColor& colour);
    QColor colour() const;
    // Until it is set, the label looks the same under the pointer.
    void setHoverFont(const QFont& font, const QColor& colour);
    // Horizontal and vertical alignment of the text in the box.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    bool isHovered() const;

    // The font and colour the text is painted in now.
    QFont currentFont() const;
    QColor currentColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setHovered(bool hovered);

    QString m_text;
    QString m_target;
    QColor m_colour = Qt::black;
    std::optional<QFont> m_hoverFont;
    QColor m_hoverColour;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_hovered = false;
    LeftClick m_click;
};

// The target as it is opened: leading and trailing blanks and control characters removed.
QString trimmedLinkTarget(const QString& target);

// The address a target opens: the trimmed target, a target without a scheme
// read as a web address. Empty (invalid) for a target that names no address,
// such as an empty text or a bare file path.
QUrl linkTargetUrl(const QString& target);

}  // namespace kalimbra
