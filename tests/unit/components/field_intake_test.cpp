// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/texts/field_intake.h"

#include <gtest/gtest.h>

#include <limits>

namespace kalimbra {
namespace {

// Checks how an entry is fitted into a text field of limited length. roomFor says how many more
// characters the field can take, fitted cuts the entry to that room and reports whether anything
// was lost, and asEntered turns it into capitals where the field asks for them. Lengths are in
// UTF-16 units, so some characters count as two.
struct RoomCase {
    const char* why;
    qsizetype length;
    qsizetype limit;
    qsizetype replaced;
    qsizetype room;
};

TEST(FieldIntake, TheRoomIsWhatTheLimitLeavesOnceTheReplacedCharactersGo) {
    // The room is limit - (length - replaced), and never below 0: 10 - (10 - 3) = 3, while 10 - 12
    // gives 0.
    const RoomCase cases[] = {
        {"an empty field", 0, 10, 0, 10},
        {"a field at its limit", 10, 10, 0, 0},
        {"a field at its limit, its selection replaced", 10, 10, 3, 3},
        {"the whole text replaced", 10, 10, 10, 10},
        {"a text set beyond the limit by the program: none, not less", 12, 10, 0, 0},
        {"no limit: room for anything", 500, kNoLimit, 0, std::numeric_limits<qsizetype>::max()},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(roomFor(c.length, c.limit, c.replaced), c.room);
    }
}

struct FitCase {
    const char* why;
    QString entered;
    qsizetype room;
    QString taken;
    bool overflowed;
};

TEST(FieldIntake, TakesWhatFitsAndSaysWhenMoreWasEntered) {
    // The clef U+1D11E takes two units, so "AB" and the clef need a room of 4. With 3, one unit
    // stays unused rather than hold half a pair, which is no valid character.
    const FitCase cases[] = {
        {"room enough", u"DUPONT"_qs, 10, u"DUPONT"_qs, false},
        {"exactly the room", u"DUPONT"_qs, 6, u"DUPONT"_qs, false},
        {"its first part", u"DUPONT"_qs, 3, u"DUP"_qs, true},
        {"no room", u"DUPONT"_qs, 0, QString(), true},
        {"never half of a character that takes two", u"AB\U0001D11E"_qs, 3, u"AB"_qs, true},
        {"a character that takes two, whole", u"AB\U0001D11E"_qs, 4, u"AB\U0001D11E"_qs, false},
        {"nothing entered", QString(), 0, QString(), false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.why);
        const Intake intake = fitted(c.entered, c.room);
        EXPECT_EQ(intake.text, c.taken);
        EXPECT_EQ(intake.overflowed, c.overflowed);
    }
}

TEST(FieldIntake, AnUpperCaseFieldTakesCapitals) {
    EXPECT_EQ(asEntered(u"de la Tour-Dupré"_qs, true), u"DE LA TOUR-DUPRÉ"_qs);
    EXPECT_EQ(asEntered(u"de la Tour-Dupré"_qs, false), u"de la Tour-Dupré"_qs);
    // One character may become two.
    EXPECT_EQ(asEntered(u"straße"_qs, true), u"STRASSE"_qs);
}

}  // namespace
}  // namespace kalimbra
