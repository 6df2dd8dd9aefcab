// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Helpers of the field suites: a shown, active window to hold fields, keys
// typed from a short text, the French and English settings, and a watcher that
// records and closes every modal box that shows.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "components/texts/regional_settings.h"
#include "tests/widgets/support/regional_fixtures.h"

namespace kalimbra::testing {

inline const QColor kWhite(255, 255, 255);
inline const QColor kLightYellow(255, 255, 183);  // 12058623

// Types each character of `keys`; '\b' is Backspace, '\x7f' Delete, '\r'
// Return, '\x1b' Escape. Other characters are sent with their own text, so
// accented letters work too.
inline void typeKeys(QWidget* widget, const QString& keys) {
    for (const QChar c : keys) {
        switch (c.unicode()) {
            case u'\b':
                QTest::keyClick(widget, Qt::Key_Backspace);
                break;
            case u'\x7f':
                QTest::keyClick(widget, Qt::Key_Delete);
                break;
            case u'\r':
                QTest::keyClick(widget, Qt::Key_Return);
                break;
            case u'\x1b':
                QTest::keyClick(widget, Qt::Key_Escape);
                break;
            default: {
                const int key = c.isLetter() ? QChar(c.toUpper()).unicode() : c.unicode();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
                QApplication::sendEvent(widget, &press);
                QApplication::sendEvent(widget, &release);
            }
        }
    }
}

// A top-level window, shown and active, so that focus changes are real.
class Host : public QWidget {
public:
    Host() { resize(300, 200); }

    // Shows the window and waits until it has the keyboard focus.
    bool showActive() {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
};

// Records every modal message box that shows and closes it with OK.
class ModalBoxWatcher : public QObject {
public:
    ModalBoxWatcher() {
        connect(&m_timer, &QTimer::timeout, this, &ModalBoxWatcher::poll);
        m_timer.start(5);
    }

    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == m_current) {
            return;
        }
        m_current = box;
        texts << box->text();
        icons << box->icon();
        box->button(QMessageBox::Ok)->click();
    }

    QTimer m_timer;
    QPointer<QMessageBox> m_current;
};

// The Paste entry of an open edit menu, found by its shortcut; null when it
// has none.
inline QAction* pasteEntry(const QMenu* menu) {
    const QString shortcut =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(shortcut)) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace kalimbra::testing
