// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/accessibility.h"

#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QMetaObject>

#include "components/link_label.h"
#include "components/picture_button.h"
#include "components/shadow_label.h"
#include "components/svg_picture.h"
#include "components/text_fader.h"

namespace kalimbra {

namespace {

// Gives screen readers a role, a name and, where a widget can be used, a press action for the
// custom widgets. Once installAccessibility has registered the factory, Qt passes it an object's
// class names from the most derived to the bases until one yields an interface;
// customWidgetAccessible picks the wrapper by that name. The wrappers keep no copy of the widget's
// texts but read them at each query, and the actions they accept go through runLater to the event
// loop.
constexpr char kChartClass[] = "kalimbra::ChartWidget";

// An accessible name set on the widget wins; the shown text serves only while that name is empty.
QString nameOr(const QWidget* widget, const QString& shownText) {
    const QString name = widget->accessibleName();
    return name.isEmpty() ? shownText : name;
}

// The actions run from the event loop: a command may show a modal dialog,
// which must not hold up the screen reader's call.
template <typename Action>
void runLater(QObject* context, Action action) {
    // The context ties the queued call to the widget: if it is destroyed first, Qt drops the call,
    // so a captured widget pointer is not used afterwards.
    QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
}

class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        auto* button = static_cast<PictureButton*>(widget());
        // The enabled state is checked when the action is asked for, not when the queued signal is
        // emitted.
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
                // Without a description of its own the link gives its shown text, so that text
                // stays readable when an accessible name has replaced it as the name.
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
        // The address is worked out now and captured by value, so the queued call does not read
        // the label again; an invalid one does nothing.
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
            // value() gives an empty string for an index outside the list, where indexing would be
            // out of bounds.
            return nameOr(fader, fader->lines().value(fader->state().currentLine));
        }
        return QAccessibleWidget::text(t);
    }
};

// The match is exact, namespace included; a subclass is recognised only when Qt comes to the name
// of its base.
template <typename Widget>
bool isClass(const QString& className) {
    return className == QLatin1String(Widget::staticMetaObject.className());
}

}  // namespace

// A null result lets Qt go on to the next class name. The casts below rely on className being one
// of the object's own classes.
QAccessibleInterface* customWidgetAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (isClass<PictureButton>(className)) {
        return new PictureButtonAccessible(static_cast<PictureButton*>(widget));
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
    if (isClass<SvgPicture>(className)) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    // Renaming the chart class or its namespace means changing the literal too, as the compiler
    // cannot notice the mismatch.
    if (className == QLatin1String(kChartClass)) {
        return new QAccessibleWidget(widget, QAccessible::Chart);
    }
    // A window built on a plain widget, as the main window is; popups and
    // tool windows keep Qt's interface.
    if (className == QLatin1String("QWidget") && widget->windowType() == Qt::Window) {
        // Classes derived from QWidget get here as well, when no earlier name of theirs was
        // answered.
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

void installAccessibility() {
    QAccessible::installFactory(&customWidgetAccessible);
}

}  // namespace kalimbra
