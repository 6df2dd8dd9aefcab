// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The minimal Qt window that the application's start-up is measured against:
// the same size, frameless, its background picture replayed from the same
// recorded master and a few labels, marked the same way once its first paint has ended.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "components/pictures/recorded_picture.h"

namespace kalimbra {

Q_LOGGING_CATEGORY(baselineStartupCategory, "kalimbra.startup", QtWarningMsg)

// Out of line, like the application's: callgrind counts up to its return.
void __attribute__((noinline)) traceStartupDone() {
    qCInfo(baselineStartupCategory) << "first paint done";
}

namespace {

class BaselineWindow : public QWidget {
public:
    BaselineWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {
        setFixedSize(633, 472);
        const char* captions[] = {"Nom", "Prénom", "Date de naissance", "Sexe", "Taille"};
        int top = 150;
        for (const char* caption : captions) {
            auto* label = new QLabel(QString::fromUtf8(caption), this);
            label->setGeometry(30, top, 99, 20);
            top += 24;
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        RecordedPicture(QStringLiteral(":/pictures/main_background.picture"))
            .paint(painter, rect());
        if (!m_traced) {
            m_traced = true;
            QTimer::singleShot(0, this, &traceStartupDone);
        }
    }

private:
    bool m_traced = false;
};

}  // namespace

}  // namespace kalimbra

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kalimbra::BaselineWindow window;
    QRect frame = window.frameGeometry();
    frame.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    window.move(frame.topLeft());
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
