#include <gtest/gtest.h>

#include "components/error_box.h"

namespace kalimbra {
namespace {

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

}  // namespace
}  // namespace kalimbra
