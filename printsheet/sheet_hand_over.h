// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: handing one sheet to the default printer, the platform's
// way.
//
// This header: one print of the sheet on the system's default printer, A4
// portrait, one copy, titled with the sheet's document name, bounded by a
// deadline. On Linux the sheet's PDF document goes to the CUPS scheduler
// (cups/print_server.h), every wait on it cut short by a watchdog; on Windows
// the sheet is painted onto the default printer through Qt's print engine,
// which spools it, with the spooler asked before and after
// (spooler/spooled_print.h). The platform's file is chosen at build time
// (cups/sheet_hand_over_linux.cpp, spooler/sheet_hand_over_windows.cpp).
// print() blocks: never call it on the interface thread.
#pragma once

#include <chrono>
#include <memory>

#include "printsheet/print_outcome.h"

namespace kalimbra {

struct SheetContent;

class SheetHandOver {
public:
    using Clock = std::chrono::steady_clock;

    // `cancelTime` is what cancel() will be given: a print given up while
    // its job is being created may use part of it to learn the job's number.
    SheetHandOver(Clock::time_point deadline, Clock::duration cancelTime);
    ~SheetHandOver();
    SheetHandOver(const SheetHandOver&) = delete;
    SheetHandOver& operator=(const SheetHandOver&) = delete;

    PrintOutcome print(const SheetContent& content);
    // From any thread: the print stops waiting, as far as the platform can
    // stop it, and fails.
    void giveUp();
    // Cancels the job that print() reported, within a new deadline. Best
    // effort: nothing is reported.
    void cancel(const SubmittedJob& job, Clock::time_point deadline);

private:
    struct Platform;
    std::unique_ptr<Platform> m_platform;
};

}  // namespace kalimbra
