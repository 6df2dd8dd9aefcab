// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <QString>
#include <QUrl>

#include "components/labels/link_label.h"

namespace kalimbra {
namespace {

// Runs tables of link texts through two functions. The first table compares the text that
// trimmedLinkTarget leaves, the second the address that linkTargetUrl makes of raw text, outer
// blanks included. A row's name goes into the trace, so a failure inside the loop tells which row
// it comes from.
struct TrimCase {
    const char* name;
    QString target;
    QString expected;
};

TEST(TrimmedLinkTarget, RemovesBlanksAndControlCharactersAtBothEnds) {
    const TrimCase cases[] = {
        {"already clean", u"mailto:dr@example.org"_qs, u"mailto:dr@example.org"_qs},
        {"blanks around", u"  https://www.example.org/  "_qs, u"https://www.example.org/"_qs},
        {"tab, CR and LF", u"\t\r\nmailto:dr@example.org\r\n"_qs, u"mailto:dr@example.org"_qs},
        {"NUL, escape and DEL", QString::fromUtf16(u"\u0000\u001Bhttps://example.org\u007F", 21),
         u"https://example.org"_qs},
        {"C1 control and no-break space", u"\u0085\u00A0https://example.org\u00A0"_qs,
         u"https://example.org"_qs},
        {"inner blanks kept", u" mailto:a b@example.org "_qs, u"mailto:a b@example.org"_qs},
        {"letters with accents kept", u"https://example.org/é"_qs, u"https://example.org/é"_qs},
        {"only blanks", u" \t \u0001 "_qs, QString()},
        {"empty", QString(), QString()},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        // QString compares a null and an empty string as equal, so the rows that expect QString()
        // accept either one.
        EXPECT_EQ(trimmedLinkTarget(c.target), c.expected);
    }
}

struct UrlCase {
    const char* name;
    QString target;
    QString expected;  // empty: nothing is opened
};

TEST(LinkTargetUrl, OpensAddressesOnly) {
    const UrlCase cases[] = {
        {"mail address", u" mailto:dr@example.org "_qs, u"mailto:dr@example.org"_qs},
        {"web address", u"\thttps://www.example.org/cabinet\n"_qs,
         u"https://www.example.org/cabinet"_qs},
        {"web address without a scheme", u"www.example.org"_qs, u"http://www.example.org"_qs},
        {"bare file path", u"/usr/bin/xterm"_qs, QString()},
        {"home-relative path", u"~/notes.txt"_qs, QString()},
        {"only blanks", u"  \r\n"_qs, QString()},
        {"empty", QString(), QString()},
    };
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url = linkTargetUrl(c.target);
        // An empty expectation switches the check from text to validity: for "/usr/bin/xterm" the
        // URL must be invalid, and its text is printed if it is not.
        if (c.expected.isEmpty()) {
            EXPECT_FALSE(url.isValid()) << url.toString().toStdString();
        } else {
            EXPECT_EQ(url.toString(), c.expected);
        }
    }
}

}  // namespace
}  // namespace kalimbra
