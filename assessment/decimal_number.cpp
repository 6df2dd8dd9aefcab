#include <cmath>
#include <optional>

#include "assessment/decimal_scaling.h"
#include "assessment/errors.h"
#include "assessment/number_text.h"
#include "assessment/utf8.h"

namespace kalimbra {

namespace {

// Reading stops once the exponent has reached this; a digit left over is invalid.
constexpr int kExponentCap = 500;

class Cursor {
public:
    explicit Cursor(std::string_view text) : m_rest(text) {}

    bool atEnd() const { return m_rest.empty(); }
    bool atDigit() const {
        return !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9';
    }

    int takeDigit() {
        const int digit = m_rest.front() - '0';
        m_rest.remove_prefix(1);
        return digit;
    }

    bool accept(std::string_view expected) {
        if (!m_rest.starts_with(expected)) {
            return false;
        }
        m_rest.remove_prefix(expected.size());
        return true;
    }

    // Takes an optional sign; true when it was "-".
    bool acceptSign() {
        if (accept("-")) {
            return true;
        }
        accept("+");
        return false;
    }

    void skipBlanks() {
        while (accept(" ")) {
        }
    }

private:
    std::string_view m_rest;
};

std::optional<int> readExponent(Cursor& cursor) {
    const bool negative = cursor.acceptSign();
    int exponent = 0;
    while (cursor.atDigit() && exponent < kExponentCap) {
        exponent = exponent * 10 + cursor.takeDigit();
    }
    if (cursor.atDigit()) {
        return std::nullopt;
    }
    return negative ? -exponent : exponent;
}

std::optional<Extended> readDecimal(std::string_view text, std::string_view separator) {
    Cursor cursor(text);
    cursor.skipBlanks();
    const bool negative = cursor.acceptSign();

    // Integer and fraction digits accumulate into one whole number, rounded at each step.
    Extended digits = 0;
    std::int64_t fractionDigits = 0;
    bool hasBody = false;
    while (cursor.atDigit()) {
        digits = digits * 10 + cursor.takeDigit();
        hasBody = true;
    }
    if (cursor.accept(separator)) {
        hasBody = true;
        for (; cursor.atDigit(); ++fractionDigits) {
            digits = digits * 10 + cursor.takeDigit();
        }
    }
    if (!hasBody) {
        return std::nullopt;
    }

    int exponent = 0;
    if (cursor.accept("E") || cursor.accept("e")) {
        const std::optional<int> written = readExponent(cursor);
        if (!written) {
            return std::nullopt;
        }
        exponent = *written;
    }
    cursor.skipBlanks();
    if (!cursor.atEnd()) {
        return std::nullopt;
    }

    const Extended value = ScaleByPowerOfTen(digits, exponent - fractionDigits);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

Extended ParseDecimalNumber(std::string_view text, char32_t decimalSeparator) {
    const std::optional<Extended> value = readDecimal(text, Utf8Encode(decimalSeparator));
    if (!value) {
        throw EConvertError("'" + std::string(text) +
                            "' n'est pas une valeur en virgule flottante correcte");
    }
    return *value;
}

}  // namespace kalimbra
