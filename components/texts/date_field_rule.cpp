// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/texts/date_field_rule.h"

namespace kalimbra {

namespace {

// Brings date texts to the eight-character shape of three two-character sub-fields and reads them
// back. The general fitting pads, cuts and adds separators; the paste variant runs it first and
// then blanks out what is not a digit, so both return the same length. The functions hold no state
// and tell digits from separators by position alone.
constexpr int kSubFieldLength = 2;

// Right-aligns one sub-field to two characters.
QString fitSubField(const QString& subField) {
    if (subField.size() > kSubFieldLength) {
        return subField.right(kSubFieldLength);
    }
    return QString(kSubFieldLength - subField.size(), kEmptyDatePosition) + subField;
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Positions 2 and 5 leave remainder 2 and hold separators; 0, 1, 3, 4, 6 and 7 hold digits.
bool isDigitPosition(qsizetype position) {
    return position % (kSubFieldLength + 1) != kSubFieldLength;
}

}  // namespace

bool isDateFieldSeparator(QChar c) {
    // '_' is Punctuation_Connector and falls to the default, so a separator can't be mistaken for
    // an empty position.
    switch (c.category()) {
        case QChar::Punctuation_Dash:
        case QChar::Punctuation_Open:
        case QChar::Punctuation_Close:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
        case QChar::Symbol_Math:
        case QChar::Symbol_Currency:
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Other:
            return c != u';' && c != QChar::ObjectReplacementCharacter;
        default:
            return false;
    }
}

// With '/', "1/2/2026" becomes "_1/_2/26".
QString fitDateFieldText(const QString& text, QChar separator) {
    QString fitted;
    qsizetype start = 0;
    for (int field = 0; field < 2; ++field) {
        qsizetype end = text.indexOf(separator, start);
        if (end < 0) {
            end = text.size();
        }
        fitted += fitSubField(text.mid(start, end - start)) + separator;
        // Without a separator, end is the text's size; the cap keeps start there, so later
        // sub-fields come out empty: "12" gives "12/__/__".
        start = qMin(end + 1, text.size());
    }
    // The last sub-field takes all the rest, further separators included.
    fitted += fitSubField(text.mid(start));
    for (qsizetype i = 0; i < fitted.size(); ++i) {
        if (isDigitPosition(i) && fitted[i] == QLatin1Char(' ')) {
            fitted[i] = kEmptyDatePosition;
        }
    }
    return fitted;
}

QString fitPastedDateText(const QString& text, QChar separator) {
    // Trimming comes first because sub-fields keep their last characters: "01/02/26 " would
    // otherwise end in "6_".
    QString fitted = fitDateFieldText(text.trimmed(), separator);
    for (qsizetype i = 0; i < fitted.size(); ++i) {
        if (isDigitPosition(i) && !isAsciiDigit(fitted[i])) {
            fitted[i] = kEmptyDatePosition;
        }
    }
    return fitted;
}

QString readDateFieldText(const QString& shown) {
    QString text = shown;
    text.replace(kEmptyDatePosition, QLatin1Char(' '));
    return text;
}

int firstEmptyYearPosition(const QString& shown) {
    for (int position = kFirstYearPosition; position < kDateFieldLength; ++position) {
        // A text that is too short counts as empty from its end on.
        if (position >= shown.size() || !isAsciiDigit(shown[position])) {
            return position;
        }
    }
    return -1;
}

}  // namespace kalimbra
