// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <string>

#include "assessment/errors.h"
#include "assessment/number_text.h"

namespace kalimbra {
namespace {

struct ValidCase {
    const char* why;
    const char* text;
    std::int32_t expected;
};

const ValidCase kValidCases[] = {
    {"plain", "167", 167},
    {"leading zeros", "000", 0},
    {"leading blank", " 167", 167},
    {"plus sign", "+167", 167},
    {"minus sign", "-5", -5},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", INT32_MIN},
    {"many leading zeros", "000000000002147483647", 2147483647},
    {"dollar prefix", "$A7", 167},
    {"x prefix", "xff", 255},
    {"X prefix", "X1f", 31},
    {"0x prefix", "0x10", 16},
    {"0X prefix", "0XaB", 171},
    {"eight digits are a 32-bit pattern", "$FFFFFFFF", -1},
    {"the sign bit", "$80000000", INT32_MIN},
    {"leading zeros are not significant", "$000000001", 1},
    {"blank before hexadecimal", "  $10", 16},
};

TEST(ParseWholeNumber, ReadsDecimalAndHexadecimal) {
    for (const ValidCase& c : kValidCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ParseWholeNumber(c.text), c.expected);
        EXPECT_EQ(tryParseWholeNumber(c.text), std::optional(c.expected));
    }
}

const char* const kInvalidTexts[] = {
    "",                      // empty
    " ",                     // blank only
    "167 ",                  // trailing blank
    "1,5",                   // decimal separator
    "1.5",                   // decimal point
    "-",                     // sign alone
    "+",                     // plus alone
    "+-1",                   // two signs
    "2147483648",            // above the range
    "-2147483649",           // below the range
    "99999999999999999999",  // far above, without wrapping round
    "$",                     // prefix alone
    "0x",                    // prefix alone
    "$100000000",            // nine significant hexadecimal digits
    "-$10",                  // sign before a prefix
    "+0x10",                 // sign before a prefix
    "$G",                    // not a hexadecimal digit
    "\t167",                 // tab
    "1e3",                   // exponent
    "12a",                   // letter
};

TEST(ParseWholeNumber, RejectsEverythingElse) {
    for (const char* text : kInvalidTexts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseWholeNumber(text), EConvertError);
        EXPECT_EQ(tryParseWholeNumber(text), std::nullopt);
    }
}

TEST(ParseWholeNumber, ErrorQuotesTheText) {
    try {
        ParseWholeNumber("1,5");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'1,5' n'est pas une valeur entière correcte");
    }
}

std::string wholeNumberMessage(const std::string& text) {
    try {
        ParseWholeNumber(text);
    } catch (const EConvertError& error) {
        return error.message();
    }
    return "no error";
}

std::string repeated(std::size_t count, const std::string& character) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += character;
    }
    return text;
}

struct LongTextCase {
    const char* why;
    std::string text;
    std::string quoted;
};

// A pasted height of any length gives a message a box can show: the quoted
// text is cut after 80 characters, and "…" shows where.
TEST(ParseWholeNumber, ErrorCutsALongTextWithAnEllipsis) {
    const std::string reason = " n'est pas une valeur entière correcte";
    const LongTextCase cases[] = {
        {"80 characters: whole", repeated(79, "7") + "x", "'" + repeated(79, "7") + "x'"},
        {"81 characters: the first 80 and an ellipsis", repeated(80, "7") + "x",
         "'" + repeated(80, "7") + "\u2026'"},
        {"accented letters count as one character each", repeated(81, "\u00e9"),
         "'" + repeated(80, "\u00e9") + "\u2026'"},
        {"a four-byte character is never split", repeated(80, "1") + "\U0001F600",
         "'" + repeated(80, "1") + "\u2026'"},
        {"a million characters", repeated(1'000'000, "7") + "x",
         "'" + repeated(80, "7") + "\u2026'"},
    };
    for (const LongTextCase& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string message = wholeNumberMessage(c.text);
        // Compared whole, shown short.
        EXPECT_TRUE(message == c.quoted + reason) << message.substr(0, 200);
    }
}

}  // namespace
}  // namespace kalimbra
