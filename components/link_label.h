// A link label: its text in its font, switched to the hover font while the
// pointer is over it (caption, alignment and placement unchanged), a
// pointing-hand cursor, and a left click that opens its target with the
// system's default handler through QDesktopServices (the target with leading
// and trailing blanks and control characters removed; no shell). No
// background.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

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
    void setHoverFont(const QFont& font, const QColor& colour);
    // Horizontal and vertical alignment of the text in the box.
    void setAlignment(Qt::Alignment alignment);
    bool isHovered() const;
};

// The target as it is opened: leading and trailing blanks and control characters removed.
QString trimmedLinkTarget(const QString& target);

}  // namespace kalimbra
