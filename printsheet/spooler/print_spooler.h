// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: the Windows print spooler, as the hand-over asks it.
//
// This header: what the spooler knows of a printer and of the jobs in its
// queue, and deleting a job, behind an interface so that tests can give the
// states that no test machine's spooler shows. Windows only. Every call may
// wait on a print server: never on the interface thread.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

namespace kalimbra {

// The Status and Attributes of a printer's PRINTER_INFO_2.
struct SpooledPrinter {
    quint32 status = 0;
    quint32 attributes = 0;
};

// One job of a printer's queue, from its JOB_INFO_1.
struct SpooledJob {
    int id = 0;
    QString document;
    quint32 status = 0;
};

class PrintSpooler {
public:
    PrintSpooler() = default;
    virtual ~PrintSpooler() = default;
    PrintSpooler(const PrintSpooler&) = delete;
    PrintSpooler& operator=(const PrintSpooler&) = delete;

    // GetPrinter, level 2; none when the spooler has no such printer.
    virtual std::optional<SpooledPrinter> printer(const QString& name) = 0;
    // EnumJobs, level 1; none when the spooler does not list them.
    virtual std::optional<std::vector<SpooledJob>> jobs(const QString& printer) = 0;
    // SetJob with JOB_CONTROL_DELETE. Best effort: nothing is reported.
    virtual void deleteJob(const QString& printer, int id) = 0;
};

// The system's spooler, through winspool.
std::unique_ptr<PrintSpooler> systemPrintSpooler();

}  // namespace kalimbra
