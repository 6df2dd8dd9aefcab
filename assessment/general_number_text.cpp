#include <cmath>
#include <cstdint>

#include "assessment/decimal_scaling.h"
#include "assessment/number_text.h"
#include "assessment/utf8.h"

namespace kalimbra {

namespace {

constexpr int kFirstDigits = 18;
constexpr int kSignificantDigits = 15;
constexpr std::uint64_t kEighteenDigitsLow = 100'000'000'000'000'000;  // 10^17
constexpr std::uint64_t kEighteenDigitsHigh = 10 * kEighteenDigitsLow;
constexpr std::uint64_t kFifteenDigitsHigh = 1'000'000'000'000'000;  // 10^15
constexpr Extended kTwoToThe63 = 9223372036854775808.0L;
constexpr int kLowestFixedExponent = -3;
constexpr int kHighestFixedExponent = 15;

// The decimal exponent D of 0.ddd × 10^D, give or take one: log2 of the
// significand is taken from a quadratic that stays within 0.01 of it.
int estimatedDecimalExponent(Extended magnitude) {
    constexpr double kLog10Of2 = 0.30102999566398120;
    int exponent = 0;
    const double t = 2 * static_cast<double>(std::frexp(magnitude, &exponent)) - 1;
    const double log2 = exponent - 1 + t * (1.3466 - 0.3466 * t);
    return static_cast<int>(std::floor(log2 * kLog10Of2)) + 1;
}

std::uint64_t roundToWholeTiesToEven(Extended value) {
    const auto whole = static_cast<std::uint64_t>(value);
    const Extended fraction = value - static_cast<Extended>(whole);
    return fraction > 0.5L || (fraction == 0.5L && (whole & 1) != 0) ? whole + 1 : whole;
}

// magnitude = 0.digits × 10^exponent, trailing zeros dropped
struct DecimalDigits {
    char digits[kSignificantDigits];
    int count;
    int exponent;
};

// The magnitude scaled to a whole number of 18 digits, ties to even.
std::uint64_t eighteenDigits(Extended magnitude, int& exponent) {
    exponent = estimatedDecimalExponent(magnitude);
    for (;;) {
        const Extended scaled = ScaleByPowerOfTen(magnitude, kFirstDigits - exponent);
        if (scaled >= kTwoToThe63) {
            ++exponent;
            continue;
        }
        const std::uint64_t whole = roundToWholeTiesToEven(scaled);
        if (whole < kEighteenDigitsLow) {
            --exponent;
        } else if (whole > kEighteenDigitsHigh) {
            ++exponent;
        } else if (whole == kEighteenDigitsHigh) {
            ++exponent;
            return kEighteenDigitsLow;
        } else {
            return whole;
        }
    }
}

// 18 digits cut to 15, the 16th digit rounding half up.
DecimalDigits fifteenDigits(Extended magnitude) {
    static_assert(kFirstDigits - kSignificantDigits == 3);
    DecimalDigits number{};
    const std::uint64_t first = eighteenDigits(magnitude, number.exponent);
    std::uint64_t kept = first / 1000 + (first % 1000 >= 500 ? 1 : 0);
    if (kept == kFifteenDigitsHigh) {
        kept /= 10;
        ++number.exponent;
    }
    for (int i = kSignificantDigits - 1; i >= 0; --i, kept /= 10) {
        number.digits[i] = static_cast<char>('0' + kept % 10);
    }
    number.count = kSignificantDigits;
    while (number.digits[number.count - 1] == '0') {
        --number.count;
    }
    return number;
}

void appendFixed(std::string& text, const DecimalDigits& number, std::string_view separator) {
    const std::string_view digits(number.digits, number.count);
    if (number.exponent <= 0) {
        text += '0';
        text += separator;
        text.append(-number.exponent, '0');
        text += digits;
    } else if (number.count <= number.exponent) {
        text += digits;
        text.append(number.exponent - number.count, '0');
    } else {
        text += digits.substr(0, number.exponent);
        text += separator;
        text += digits.substr(number.exponent);
    }
}

void appendScientific(std::string& text, const DecimalDigits& number, std::string_view separator) {
    text += number.digits[0];
    if (number.count > 1) {
        text += separator;
        text.append(number.digits + 1, number.count - 1);
    }
    text += 'E';
    int exponent = number.exponent - 1;
    if (exponent < 0) {
        text += '-';
        exponent = -exponent;
    }
    char written[8];
    int length = 0;
    do {
        written[length++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    while (length > 0) {
        text += written[--length];
    }
}

}  // namespace

std::string GeneralNumberText(Extended value, char32_t decimalSeparator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0) {
        return "0";
    }
    const DecimalDigits number = fifteenDigits(std::fabs(value));
    const Utf8Character separator = Utf8Encode(decimalSeparator);
    std::string text;
    if (value < 0) {
        text += '-';
    }
    if (number.exponent >= kLowestFixedExponent && number.exponent <= kHighestFixedExponent) {
        appendFixed(text, number, separator.view());
    } else {
        appendScientific(text, number, separator.view());
    }
    return text;
}

}  // namespace kalimbra
