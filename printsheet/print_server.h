// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Unit Impression: handing the sheet to the print server.
//
// This header: one conversation with the CUPS scheduler that submits a PDF
// document as one job on the system's default destination (the user's own
// default first, as lp does): A4, portrait, one copy. Every answer is
// checked, and every wait on the server is bounded by the deadline and cut
// short by the cancel flag, so the calling thread never hangs. It blocks:
// never call it on the interface thread.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <atomic>

namespace kalimbra {

struct PrintOutcome {
    enum class Result {
        HandedOver,  // the server has taken the whole job
        Failed,      // `message` says why, in French, for the error box
        Abandoned,   // cancelled by the caller: nothing to tell
    };
    Result result = Result::Failed;
    QString message;
};

// Also what the user reads when the sheet's document cannot be made.
inline const QString kPrinterCannotBeOpened = QStringLiteral("Imprimante sélectionnée incorrecte");

PrintOutcome submitToDefaultPrinter(const QByteArray& pdf, const QString& jobName,
                                    QDeadlineTimer deadline, const std::atomic<bool>& cancelled);

}  // namespace kalimbra
