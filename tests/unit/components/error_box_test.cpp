// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include "components/dialogs/error_box.h"

namespace kalimbra {
namespace {

// Checks the two steps that prepare an error message for display. withFullStop looks at the last
// character alone and adds a full stop after a letter or digit, but not after a quote, a blank, an
// exclamation mark or another full stop; an empty message stays empty. visibleText then replaces
// each NUL with U+FFFD, so that the text behind it is kept.
struct FullStopCase {
    const char* why;
    const char* message;
    const char* shown;
};

const FullStopCase kFullStopCases[] = {
    {"a letter gets a full stop", "Débordement en virgule flottante",
     "Débordement en virgule flottante."},
    {"a digit comes after the full stop", "'1,5' n'est pas", "'1,5' n'est pas."},
    {"a quote comes before it", "n'est pas '1,5'", "n'est pas '1,5'"},
    {"a full stop is kept", "Fin.", "Fin."},
    {"an exclamation mark comes before it", "Attention !", "Attention !"},
    {"a trailing blank comes before it", "Texte ", "Texte "},
    {"a letter outside ASCII", "Valeur é", "Valeur é."},
    {"empty", "", ""},
};

TEST(WithFullStop, AppendsOneAfterCharactersThatComeLater) {
    for (const FullStopCase& c : kFullStopCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(withFullStop(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown));
    }
}

struct VisibleCase {
    const char* why;
    QString message;
    QString shown;
};

// The lengths are given because a literal read up to its terminator would end at the first NUL.
const VisibleCase kVisibleCases[] = {
    {"a NUL in the middle: the rest is kept", QStringView(u"'90\0XYZ' n'est pas", 18).toString(),
     u"'90\uFFFDXYZ' n'est pas."_qs},
    {"every NUL", QStringView(u"\0A\0", 3).toString(), u"\uFFFDA\uFFFD"_qs},
    {"a NUL at the end: no full stop after it", QStringView(u"Texte\0", 6).toString(),
     u"Texte\uFFFD"_qs},
    {"markup is left as it is", u"<h1>GROS</h1>"_qs, u"<h1>GROS</h1>."_qs},
};

TEST(VisibleText, ShowsEachNulAsAReplacementCharacter) {
    for (const VisibleCase& c : kVisibleCases) {
        SCOPED_TRACE(c.why);
        // The full stop comes first, so it is decided on the NUL itself. In the other order the
        // last character would already be U+FFFD.
        EXPECT_EQ(visibleText(withFullStop(c.message)), c.shown);
    }
}

}  // namespace
}  // namespace kalimbra
