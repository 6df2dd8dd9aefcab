// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/cups/job_state.h"

#include <gtest/gtest.h>

namespace kalimbra {
namespace {

// Checks that a job's IPP state, taken together with whether its document is still incoming, gives
// the right fate for that document, one table row per pair of inputs.
struct Case {
    const char* name;
    ipp_jstate_t state;
    bool incoming;
    DocumentFate fate;
};

TEST(DocumentFate, OnlyAJobThatCannotPrintIsNotPrinted) {
    // Held is listed twice because that state alone does not settle the fate: with incoming false
    // the document counts as Taken, with incoming true as StillArriving.
    const Case cases[] = {
        {"waiting", IPP_JSTATE_PENDING, false, DocumentFate::Taken},
        {"printing", IPP_JSTATE_PROCESSING, false, DocumentFate::Taken},
        {"its printer stopped", IPP_JSTATE_STOPPED, false, DocumentFate::Taken},
        {"printed", IPP_JSTATE_COMPLETED, false, DocumentFate::Taken},
        {"held by the server's policy", IPP_JSTATE_HELD, false, DocumentFate::Taken},
        {"held for its document", IPP_JSTATE_HELD, true, DocumentFate::StillArriving},
        {"cancelled", IPP_JSTATE_CANCELED, false, DocumentFate::NotPrinted},
        {"aborted", IPP_JSTATE_ABORTED, false, DocumentFate::NotPrinted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(documentFate(c.state, c.incoming), c.fate);
    }
}

}  // namespace
}  // namespace kalimbra
