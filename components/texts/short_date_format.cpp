// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/texts/short_date_format.h"

#include <QList>
#include <QStringList>

#include "components/texts/date_field_rule.h"

namespace kalimbra {

namespace {

constexpr QChar kQuote = u'\'';
constexpr QChar kFallbackSeparator = u'/';

struct DateFormatField {
    QChar letter;
    qsizetype length;
};

// A Qt date format cut at its day, month and year fields: the fields, and the
// raw texts around them, one more than the fields (before the first, between
// two, after the last).
struct DateFormatParts {
    QList<DateFormatField> fields;
    QStringList texts{QString()};
};

bool isFieldLetter(QChar c) {
    return c == u'd' || c == u'M' || c == u'y';
}

DateFormatParts splitDateFormat(const QString& format) {
    DateFormatParts parts;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (quoted || !isFieldLetter(c)) {
            quoted = quoted != (c == kQuote);
            parts.texts.back() += c;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < format.size() && format[end] == c) {
            ++end;
        }
        parts.fields.append({c, end - i});
        parts.texts.append(QString());
        i = end;
    }
    return parts;
}

bool isNumericField(const DateFormatField& field) {
    switch (field.letter.unicode()) {
        case u'd':
        case u'M':
            return field.length <= 2;
        default:
            return field.length == 2 || field.length == 4;
    }
}

// A separator the format writes as such: not a quote, which opens literal text.
bool isPlainSeparator(QChar c) {
    return c != kQuote && isDateFieldSeparator(c);
}

bool isExactNumericFormat(const DateFormatParts& parts) {
    if (parts.fields.size() != 3 || !parts.texts.front().isEmpty() ||
        !parts.texts.back().isEmpty() || parts.texts[1].size() != 1 ||
        parts.texts[1] != parts.texts[2] || !isPlainSeparator(parts.texts[1].front())) {
        return false;
    }
    QString letters;
    for (const DateFormatField& field : parts.fields) {
        if (!isNumericField(field) || letters.contains(field.letter)) {
            return false;
        }
        letters += field.letter;
    }
    return true;
}

// The visible characters of a text between two fields: quotes resolved,
// blanks and invisible marks (direction marks, controls) left out.
QString visibleText(const QString& formatText) {
    QString visible;
    for (qsizetype i = 0; i < formatText.size(); ++i) {
        QChar c = formatText[i];
        if (c == kQuote) {
            if (i + 1 >= formatText.size() || formatText[i + 1] != kQuote) {
                continue;
            }
            ++i;
        }
        const bool invisible = c.isSpace() || c.category() == QChar::Other_Format ||
                               c.category() == QChar::Other_Control;
        if (!invisible) {
            visible += c;
        }
    }
    return visible;
}

// The one character that every text between two fields shows, or '/'.
QChar separatorBetweenFields(const DateFormatParts& parts) {
    QString separator;
    for (qsizetype i = 1; i + 1 < parts.texts.size(); ++i) {
        const QString visible = visibleText(parts.texts[i]);
        if (visible.size() != 1 || (!separator.isEmpty() && visible != separator)) {
            return kFallbackSeparator;
        }
        separator = visible;
    }
    return separator.isEmpty() || !isPlainSeparator(separator.front()) ? kFallbackSeparator
                                                                       : separator.front();
}

}  // namespace

ShortDateFormat numericShortDateFormat(const QString& systemFormat) {
    const DateFormatParts parts = splitDateFormat(systemFormat);
    if (isExactNumericFormat(parts)) {
        return {systemFormat, parts.texts[1].front()};
    }
    const QChar separator = separatorBetweenFields(parts);
    return {QStringLiteral("dd") + separator + QStringLiteral("MM") + separator +
                QStringLiteral("yyyy"),
            separator};
}

}  // namespace kalimbra
