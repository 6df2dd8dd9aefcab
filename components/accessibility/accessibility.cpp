// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/accessibility/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QMetaObject>

#include "components/accessibility/accessible_notice.h"
#include "components/fader/text_fader.h"
#include "components/fields/flat_combo_box.h"
#include "components/fields/flat_line_edit.h"
#include "components/fields/flat_line_edit_accessible.h"
#include "components/labels/link_label.h"
#include "components/labels/shadow_label.h"
#include "components/pictures/picture_button.h"
#include "components/pictures/svg_picture.h"

namespace kalimbra {

namespace {

constexpr char kChartClass[] = "kalimbra::ChartWidget";

QString nameOr(const QWidget* widget, const QString& shownText) {
    const QString name = widget->accessibleName();
    return name.isEmpty() ? shownText : name;
}

// The actions run from the event loop: a command may show a modal dialog,
// which must not hold up the screen reader's call.
template <typename Action>
void runLater(QObject* context, Action action) {
    QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
}

class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        auto* button = static_cast<PictureButton*>(widget());
        if (actionName == pressAction() && button->isEnabled()) {
            runLater(button, [button] { emit button->clicked(); });
        }
    }
};

// Named after what it does ("Écrire à l'auteur"); the address it shows is its
// description.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return nameOr(link(), link()->text());
            case QAccessible::Description:
                return link()->accessibleDescription().isEmpty() ? link()->text()
                                                                 : link()->accessibleDescription();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            return;
        }
        const QUrl url = linkTargetUrl(link()->target());
        if (url.isValid()) {
            runLater(link(), [url] { QDesktopServices::openUrl(url); });
        }
    }

private:
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

class ShadowLabelAccessible : public QAccessibleWidget {
public:
    explicit ShadowLabelAccessible(ShadowLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return nameOr(widget(), static_cast<ShadowLabel*>(widget())->text());
        }
        return QAccessibleWidget::text(t);
    }
};

// The line shown at this moment; empty before the first one.
class TextFaderAccessible : public QAccessibleWidget {
public:
    explicit TextFaderAccessible(TextFader* fader)
        : QAccessibleWidget(fader, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const auto* fader = static_cast<TextFader*>(widget());
            return nameOr(fader, fader->lines().value(fader->state().currentLine));
        }
        return QAccessibleWidget::text(t);
    }
};

// The pick list is named after its caption; its choice is its value, and its
// text too, which is where a screen reader reads a pick list's value. Its one
// child is the list of its items, the chosen one selected. The caret stands
// after the choice, so a new choice moves it, as the text of a field would.
class FlatComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit FlatComboBoxAccessible(FlatComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return nameOr(list(), list()->selectedText());
            case QAccessible::Value:
                return list()->selectedText();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->isListOpen();
        state.collapsed = !state.expanded;
        return state;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->choiceList()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->choiceList() ? 0 : -1;
    }

    // The text: the choice, read-only, without a selection.
    QString text(int startOffset, int endOffset) const override {
        return choice().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(choice().size()); }
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run of no attributes over the whole text: a screen reader reads a
    // line in the runs it is made of.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    FlatComboBox* list() const { return static_cast<FlatComboBox*>(widget()); }
    QString choice() const { return list()->selectedText(); }
};

template <typename Widget>
bool isClass(const QString& className) {
    return className == QLatin1String(Widget::staticMetaObject.className());
}

}  // namespace

QAccessibleInterface* customWidgetAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (isClass<PictureButton>(className)) {
        return new PictureButtonAccessible(static_cast<PictureButton*>(widget));
    }
    if (isClass<FlatLineEdit>(className)) {
        return flatLineEditAccessible(static_cast<FlatLineEdit*>(widget));
    }
    if (isClass<FlatComboBox>(className)) {
        return new FlatComboBoxAccessible(static_cast<FlatComboBox*>(widget));
    }
    if (isClass<LinkLabel>(className)) {
        return new LinkLabelAccessible(static_cast<LinkLabel*>(widget));
    }
    if (isClass<ShadowLabel>(className)) {
        return new ShadowLabelAccessible(static_cast<ShadowLabel*>(widget));
    }
    if (isClass<TextFader>(className)) {
        return new TextFaderAccessible(static_cast<TextFader*>(widget));
    }
    if (isClass<AccessibleNotice>(className)) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (isClass<SvgPicture>(className)) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (className == QLatin1String(kChartClass)) {
        return new QAccessibleWidget(widget, QAccessible::Chart);
    }
    // A window built on a plain widget, as the main window is; popups and
    // tool windows keep Qt's interface.
    if (className == QLatin1String("QWidget") && widget->windowType() == Qt::Window) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

void installAccessibility() {
    QAccessible::installFactory(&customWidgetAccessible);
}

}  // namespace kalimbra
