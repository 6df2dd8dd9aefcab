// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: what became of one print.
//
// This header: the outcome of handing the sheet to the default printer, on
// any platform.
#pragma once

#include <QByteArray>
#include <QString>

namespace kalimbra {

// A job that the print server has created; `id` is 0 when there is none.
struct SubmittedJob {
    QByteArray queue;
    int id = 0;
};

struct PrintOutcome {
    enum class Result {
        HandedOver,  // the server has taken the whole job
        Failed,      // `message` says why, in French, for the error box
    };
    Result result = Result::Failed;
    QString message;
    // Also when the print failed after the job was created.
    SubmittedJob job;
};

}  // namespace kalimbra
