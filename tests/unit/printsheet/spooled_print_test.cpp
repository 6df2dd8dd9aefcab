// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The sheet through a stand-in spooler: the printer states, job states and
// failures that Wine's spooler never shows, each with the message the user
// reads and what becomes of the document and its job.
#include "printsheet/spooler/spooled_print.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "printsheet/sheet_document.h"

namespace kalimbra {
namespace {

// Runs spoolSheet() against a fake spooler and a fake document, and checks the outcome, its
// message, the job it names and the order of calls on the document. The two fakes share one queue:
// opening the document adds jobs to it, closing changes or removes the sheet's job, and abandoning
// removes it. A test sets the fakes' fields first and then calls run() once. Hooks called while
// the document opens or closes let a test change the printer, or give the print up, in the middle
// of that run.
const QString kPrinter = QStringLiteral("Cabinet");
const std::string kCannotBeOpened = "Imprimante sélectionnée incorrecte";
const std::string kNoAnswer = "Le serveur d'impression ne répond pas";
const std::string kPaused = "L'imprimante «\u00a0Cabinet\u00a0» est en pause";
const std::string kOffline = "L'imprimante «\u00a0Cabinet\u00a0» est hors connexion";
const std::string kInError = "L'imprimante «\u00a0Cabinet\u00a0» signale une erreur";
const std::string kNotTaken =
    "Le serveur d'impression a refusé l'impression : l'imprimante «\u00a0Cabinet\u00a0» n'a pas "
    "accepté la tâche";
// What Wine sets on its printers until a program opens one.
constexpr quint32 kDriverUpdateNeeded = 0x04000000;
// Must be told as offline just like PRINTER_STATUS_OFFLINE, whereas the flag above must not stop a
// print.
constexpr quint32 kServerOffline = 0x02000000;
// The one job that closing and abandoning act on. It is not 0, because an outcome with job 0 means
// that no job is known.
constexpr int kSheetJob = 7;

// Answers from its public fields at the moment of each call, so a change made during a run shows
// in the next answer.
class FakeSpooler final : public PrintSpooler {
public:
    std::optional<SpooledPrinter> printer(const QString& name) override {
        EXPECT_EQ(name, kPrinter);
        return state;
    }
    std::optional<std::vector<SpooledJob>> jobs(const QString& printer) override {
        EXPECT_EQ(printer, kPrinter);
        // No list at all differs from an empty list: the first means the spooler cannot tell, the
        // second that no job is waiting.
        return listsJobs ? std::optional(queue) : std::nullopt;
    }
    void deleteJob(const QString&, int id) override { remove(id); }

    // Removing a number that is not in the queue does nothing, so a job may already be gone.
    void remove(int id) {
        std::erase_if(queue, [id](const SpooledJob& job) { return job.id == id; });
    }

    // A printer with no flags set is ready; an empty optional stands for one the spooler does not
    // know.
    std::optional<SpooledPrinter> state = SpooledPrinter{};
    bool listsJobs = true;
    std::vector<SpooledJob> queue;
};

// The document as Qt's engine and the spooler handle it: opening it queues
// its job, closing it hands the job on or leaves it in some state,
// abandoning it drops the job.
class FakeSheet final : public SheetSpooling {
public:
    explicit FakeSheet(FakeSpooler& spooler) : m_spooler(spooler) {}

    bool open() override {
        // Recorded before the outcome is decided, so a failed opening also leaves its trace.
        steps += "open ";
        if (!opens) {
            return false;
        }
        m_spooler.queue.insert(m_spooler.queue.end(), created.begin(), created.end());
        // Runs once the jobs are queued, so a print given up here already has a job to drop.
        whenOpened();
        return true;
    }
    bool close() override {
        steps += "close ";
        // Runs before the result is settled: what it changes is seen by questions asked after the
        // closing, not by those asked before the opening.
        whenClosing();
        if (!closes) {
            // A document that is not taken leaves no job behind, so its number can only be known
            // from before the closing.
            m_spooler.remove(kSheetJob);
        } else if (passedOn) {
            // The closing succeeds, yet the job is gone from the queue, as when a printer takes it
            // at once.
            m_spooler.remove(kSheetJob);
        } else {
            for (SpooledJob& job : m_spooler.queue) {
                if (job.id == kSheetJob) {
                    // Replaces all the flags, so with the default of 0 the job no longer counts as
                    // spooling. Other jobs keep theirs.
                    job.status = statusOnceClosed;
                }
            }
        }
        return closes;
    }
    void abandon() override {
        steps += "abandon ";
        m_spooler.remove(kSheetJob);
    }

    std::vector<SpooledJob> created = {{kSheetJob, kSheetDocumentName, JOB_STATUS_SPOOLING}};
    bool opens = true;
    bool closes = true;
    bool passedOn = false;
    quint32 statusOnceClosed = 0;
    std::function<void()> whenOpened = [] {
    };
    std::function<void()> whenClosing = [] {
    };
    // Each call adds its name and a space, so one comparison checks both the order of the calls
    // and that no other was made.
    std::string steps;

private:
    FakeSpooler& m_spooler;
};

// spooler has to stay declared before sheet, which keeps a reference to it: members are built in
// the order of their declaration and destroyed in reverse.
struct Print {
    FakeSpooler spooler;
    FakeSheet sheet{spooler};
    bool givenUp = false;

    PrintOutcome run() {
        // The lambda reads givenUp afresh at each call, which lets a hook give the print up while
        // spoolSheet() is running.
        return spoolSheet(spooler, kPrinter, sheet, [this] { return givenUp; });
    }
};

void expectFailed(const PrintOutcome& outcome, const std::string& message) {
    EXPECT_EQ(outcome.result, PrintOutcome::Result::Failed);
    EXPECT_EQ(outcome.message.toStdString(), message);
}

void expectHandedOver(const PrintOutcome& outcome) {
    EXPECT_EQ(outcome.result, PrintOutcome::Result::HandedOver);
    EXPECT_TRUE(outcome.message.isEmpty()) << outcome.message.toStdString();
}

struct PrinterCase {
    const char* name;
    std::optional<SpooledPrinter> state;
    std::string message;  // empty: the sheet is printed
};

TEST(SpooledPrint, AsksThePrinterBeforeSendingAnything) {
    // A SpooledPrinter takes the status flags first, then the attributes. Where several flags are
    // set, one message wins: an error over a pause, and offline over a pause. Lack of paper alone
    // does not stop the sheet, since the job can wait for it.
    const PrinterCase cases[] = {
        {"ready", SpooledPrinter{0, 0}, ""},
        {"flagged by Wine for a driver update", SpooledPrinter{kDriverUpdateNeeded, 0}, ""},
        {"busy printing", SpooledPrinter{PRINTER_STATUS_BUSY | PRINTER_STATUS_PRINTING, 0}, ""},
        {"out of paper, keeping jobs until it has some",
         SpooledPrinter{PRINTER_STATUS_PAPER_OUT, 0}, ""},
        {"shared", SpooledPrinter{0, PRINTER_ATTRIBUTE_SHARED}, ""},
        {"paused", SpooledPrinter{PRINTER_STATUS_PAUSED, 0}, kPaused},
        {"offline", SpooledPrinter{PRINTER_STATUS_OFFLINE, 0}, kOffline},
        {"on a print server that is offline", SpooledPrinter{kServerOffline, 0}, kOffline},
        {"used offline by the user", SpooledPrinter{0, PRINTER_ATTRIBUTE_WORK_OFFLINE}, kOffline},
        {"in error", SpooledPrinter{PRINTER_STATUS_ERROR | PRINTER_STATUS_PAPER_JAM, 0}, kInError},
        {"paused and in error", SpooledPrinter{PRINTER_STATUS_PAUSED | PRINTER_STATUS_ERROR, 0},
         kInError},
        {"offline and paused",
         SpooledPrinter{PRINTER_STATUS_PAUSED, PRINTER_ATTRIBUTE_WORK_OFFLINE}, kOffline},
        {"being deleted", SpooledPrinter{PRINTER_STATUS_PENDING_DELETION, 0}, kCannotBeOpened},
        {"unknown to the spooler", std::nullopt, kCannotBeOpened},
    };
    for (const PrinterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new one for each row, so that no steps or jobs carry over.
        Print print;
        print.spooler.state = c.state;
        const PrintOutcome outcome = print.run();
        if (c.message.empty()) {
            expectHandedOver(outcome);
            EXPECT_EQ(print.sheet.steps, "open close ");
        } else {
            expectFailed(outcome, c.message);
            // The refusal has to come before the document is opened, hence no steps and no job.
            EXPECT_EQ(print.sheet.steps, "");
            EXPECT_EQ(outcome.job.id, 0);
        }
    }
}

struct JobCase {
    const char* name;
    quint32 status;
    std::string message;  // empty: handed over
};

TEST(SpooledPrint, ChecksTheJobTheSpoolerHolds) {
    // A job that merely waits, for paper, for the user or in a pause, counts as handed over. Among
    // combined flags, an error wins over printing, and a deletion wins over an error. Offline
    // gives the printer's own message instead of a refusal.
    const JobCase cases[] = {
        {"queued", 0, ""},
        {"still spooling", JOB_STATUS_SPOOLING, ""},
        {"printing", JOB_STATUS_PRINTING, ""},
        {"waiting for paper", JOB_STATUS_PAPEROUT, ""},
        {"waiting for the user", JOB_STATUS_USER_INTERVENTION, ""},
        {"paused by the user", JOB_STATUS_PAUSED, ""},
        {"in error", JOB_STATUS_ERROR,
         "Le serveur d'impression a refusé l'impression : erreur de l'imprimante"},
        {"in error while printing", JOB_STATUS_ERROR | JOB_STATUS_PRINTING,
         "Le serveur d'impression a refusé l'impression : erreur de l'imprimante"},
        {"that the driver cannot print", JOB_STATUS_BLOCKED_DEVQ,
         "Le serveur d'impression a refusé l'impression : impression impossible sur cette "
         "imprimante"},
        {"being deleted", JOB_STATUS_DELETING | JOB_STATUS_ERROR,
         "Le serveur d'impression a refusé l'impression : tâche annulée"},
        {"deleted", JOB_STATUS_DELETED,
         "Le serveur d'impression a refusé l'impression : tâche annulée"},
        {"on a printer gone offline", JOB_STATUS_OFFLINE, kOffline},
    };
    for (const JobCase& c : cases) {
        SCOPED_TRACE(c.name);
        Print print;
        print.sheet.statusOnceClosed = c.status;
        const PrintOutcome outcome = print.run();
        if (c.message.empty()) {
            expectHandedOver(outcome);
        } else {
            expectFailed(outcome, c.message);
        }
        // Also a failed job: the print job deletes it, so that it never prints.
        EXPECT_EQ(outcome.job.queue, kPrinter.toUtf8());
        EXPECT_EQ(outcome.job.id, kSheetJob);
    }
}

TEST(SpooledPrint, AJobPassedOnAtOnceIsHandedOver) {
    Print print;
    // A job missing after a successful closing means it has moved on, not that it failed; its
    // number was noted while it was still queued.
    print.sheet.passedOn = true;
    const PrintOutcome outcome = print.run();
    expectHandedOver(outcome);
    EXPECT_EQ(outcome.job.id, kSheetJob);
}

TEST(SpooledPrint, FindsItsJobAmongTheQueuesOthers) {
    Print print;
    // Job 3 has the sheet's name but was queued before the opening, and job 6 is new but has
    // another name. Only job 7 is both new and rightly named.
    print.spooler.queue = {{3, kSheetDocumentName, JOB_STATUS_PRINTING}, {5, "Courrier", 0}};
    print.sheet.created = {{6, "Ordonnance", JOB_STATUS_SPOOLING},
                           {kSheetJob, kSheetDocumentName, JOB_STATUS_SPOOLING}};
    // Only job 7 gets this status, so the failure expected below also proves that its status was
    // the one read.
    print.sheet.statusOnceClosed = JOB_STATUS_ERROR;
    const PrintOutcome outcome = print.run();
    expectFailed(outcome, "Le serveur d'impression a refusé l'impression : erreur de l'imprimante");
    EXPECT_EQ(outcome.job.id, kSheetJob);
}

TEST(SpooledPrint, KnowsNoJobWhenItCannotTellWhichIsItsOwn) {
    {
        SCOPED_TRACE("two sheets queued at the same moment");
        Print print;
        // Jobs 7 and 8 are both new and both carry the sheet's name, so neither may be picked. The
        // error set on job 7 then goes unreported, and the outcome has job 0, which keeps a later
        // deletion from hitting someone else's sheet.
        print.sheet.created = {{kSheetJob, kSheetDocumentName, JOB_STATUS_SPOOLING},
                               {8, kSheetDocumentName, JOB_STATUS_SPOOLING}};
        print.sheet.statusOnceClosed = JOB_STATUS_ERROR;
        const PrintOutcome outcome = print.run();
        expectHandedOver(outcome);
        EXPECT_EQ(outcome.job.id, 0);
    }
    {
        SCOPED_TRACE("a spooler that lists no jobs, as Wine's");
        Print print;
        // Without a list the job can be neither found nor checked, so a successful closing is
        // enough for the sheet to count as handed over.
        print.spooler.listsJobs = false;
        const PrintOutcome outcome = print.run();
        expectHandedOver(outcome);
        EXPECT_EQ(outcome.job.id, 0);
    }
}

TEST(SpooledPrint, ADocumentTheSpoolerDoesNotTakeSaysWhy) {
    struct Case {
        const char* name;
        std::optional<SpooledPrinter> since;
        std::string message;
    };
    const Case cases[] = {
        {"the printer still ready", SpooledPrinter{}, kNotTaken},
        {"the printer deleted meanwhile", std::nullopt, kCannotBeOpened},
        {"the printer gone offline meanwhile", SpooledPrinter{PRINTER_STATUS_OFFLINE, 0}, kOffline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Print print;
        print.sheet.closes = false;
        // The printer changes only now, after the first question found it ready. The message must
        // therefore come from asking about it again once the closing has failed.
        print.sheet.whenClosing = [&] {
            print.spooler.state = c.since;
        };
        const PrintOutcome outcome = print.run();
        expectFailed(outcome, c.message);
        EXPECT_EQ(outcome.job.id, kSheetJob);
    }
}

TEST(SpooledPrint, ADocumentThatCannotBeOpenedIsNeverClosed) {
    Print print;
    print.sheet.opens = false;
    // The printer is ready here, so the message comes from the failed opening alone.
    expectFailed(print.run(), kCannotBeOpened);
    EXPECT_EQ(print.sheet.steps, "open ");
}

TEST(SpooledPrint, APrintGivenUpBeforeItsDocumentIsClosedIsAbandoned) {
    {
        SCOPED_TRACE("before the document is opened");
        Print print;
        print.givenUp = true;
        expectFailed(print.run(), kNoAnswer);
        // Nothing was opened, so there is nothing to abandon either.
        EXPECT_EQ(print.sheet.steps, "");
    }
    {
        SCOPED_TRACE("while the document was opened");
        Print print;
        // The job is queued by the time this runs, so giving up has to drop it through abandon()
        // without closing the document, which would send it on.
        print.sheet.whenOpened = [&] {
            print.givenUp = true;
        };
        const PrintOutcome outcome = print.run();
        expectFailed(outcome, kNoAnswer);
        EXPECT_EQ(print.sheet.steps, "open abandon ");
        EXPECT_TRUE(print.spooler.queue.empty());
        // The outcome still names the job although abandoning has emptied the queue.
        EXPECT_EQ(outcome.job.id, kSheetJob);
    }
}

TEST(SpooledPrint, APrintGivenUpWhileItsDocumentClosedReportsItsJobForDeletion) {
    Print print;
    // Giving up during the closing comes too late for abandon(): the steps end with the closing,
    // and the job may still print. Its queue and number must then be in the outcome, as a deletion
    // needs both.
    print.sheet.whenClosing = [&] {
        print.givenUp = true;
    };
    const PrintOutcome outcome = print.run();
    EXPECT_EQ(print.sheet.steps, "open close ");
    EXPECT_EQ(outcome.job.queue, kPrinter.toUtf8());
    EXPECT_EQ(outcome.job.id, kSheetJob);
}

}  // namespace
}  // namespace kalimbra
