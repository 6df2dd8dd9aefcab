// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/text_fitting.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "components/texts/first_line.h"

namespace kalimbra {
namespace {

bool endsWord(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('-');
}

// The longest leading part of `word`, cut between graphemes, whose width stays
// below the box's. Widths grow with the prefix, so the prefixes that fit come
// first and a bisection finds the last of them with few measures, however
// long the word.
QString longestNarrowerPrefix(const QString& word, int boxWidthPixels,
                              const AdvanceWidth& advance) {
    QList<qsizetype> ends;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        ends.append(end);
    }
    const auto narrower = [&](qsizetype end) {
        return advance(word.left(end)) + 1 < boxWidthPixels;
    };
    const auto firstTooWide = std::partition_point(ends.begin(), ends.end(), narrower);
    return firstTooWide == ends.begin() ? QString() : word.left(*(firstTooWide - 1));
}

}  // namespace

QList<QString> splitWords(const QString& text) {
    QList<QString> words;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (endsWord(text[i])) {
            words.append(text.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) {
        words.append(text.mid(start));
    }
    return words;
}

QString fitLine(const QString& text, int boxWidthPixels, const AdvanceWidth& advance) {
    const QList<QString> words = splitWords(firstLine(text));
    QString line;
    for (const QString& word : words) {
        if (advance(line + word) + 1 > boxWidthPixels) {
            break;
        }
        line += word;
    }
    if (line.isEmpty() && !words.isEmpty()) {
        return longestNarrowerPrefix(words.first(), boxWidthPixels, advance);
    }
    return line;
}

QString fitLine(const QString& text, int boxWidthPixels, const QFont& font) {
    QFont unhinted(font);
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(unhinted);
    return fitLine(text, boxWidthPixels,
                   [&metrics](const QString& part) { return metrics.horizontalAdvance(part); });
}

}  // namespace kalimbra
