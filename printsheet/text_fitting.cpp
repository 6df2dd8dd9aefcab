#include "printsheet/text_fitting.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

namespace kalimbra {
namespace {

bool endsWord(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('-');
}

// The longest leading part of `word` whose width stays below the box's.
QString longestNarrowerPrefix(const QString& word, int boxWidthPixels,
                              const AdvanceWidth& advance) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    QString best;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        const QString prefix = word.left(end);
        if (advance(prefix) + 1 >= boxWidthPixels) {
            break;
        }
        best = prefix;
    }
    return best;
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
    const QList<QString> words = splitWords(text);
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
