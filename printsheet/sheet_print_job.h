// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Unit Impression: the print of one sheet, off the interface thread.
//
// This header: paints the sheet into its PDF document and hands it to the
// default printer on a worker thread, then reports the outcome on the
// thread that started it. The whole print is bounded in time. Destroying the
// job while a print is under way lets it finish handing over for a moment,
// then abandons it and returns without waiting on the server.
#pragma once

#include <QObject>
#include <memory>
#include <thread>

#include "printsheet/print_server.h"
#include "printsheet/sheet_painter.h"

namespace kalimbra {

class SheetPrintJob : public QObject {
    Q_OBJECT

public:
    explicit SheetPrintJob(QObject* parent = nullptr);
    ~SheetPrintJob() override;

    // From start() until finished() is emitted.
    bool isRunning() const;
    // Ignored while a print is under way.
    void start(const SheetContent& content);

signals:
    void finished(const kalimbra::PrintOutcome& outcome);

private:
    struct Shared;

    void deliver(const PrintOutcome& outcome);

    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
};

}  // namespace kalimbra
