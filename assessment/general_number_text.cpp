#include <charconv>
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
constexpr int kLowestFixedExponent = -3;
constexpr int kHighestFixedExponent = 15;
constexpr double kLog10Of2 = 0.30102999566398120;

template <typename Integer>
std::string decimalText(Integer value) {
    char buffer[24];
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), value).ptr;
    return std::string(buffer, end);
}

// magnitude = 0.digits × 10^exponent, trailing zeros dropped
struct DecimalDigits {
    std::string digits;
    int exponent;
};

// The magnitude scaled to a whole number of 18 digits, ties to even.
std::uint64_t eighteenDigits(Extended magnitude, int& exponent) {
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    exponent = static_cast<int>(std::floor((binaryExponent - 1) * kLog10Of2)) + 1;
    for (;;) {
        const Extended whole =
            std::nearbyint(ScaleByPowerOfTen(magnitude, kFirstDigits - exponent));
        if (whole < kEighteenDigitsLow) {
            --exponent;
        } else if (whole > kEighteenDigitsHigh) {
            ++exponent;
        } else if (whole == kEighteenDigitsHigh) {
            ++exponent;
            return kEighteenDigitsLow;
        } else {
            return static_cast<std::uint64_t>(whole);
        }
    }
}

// 18 digits cut to 15, the 16th digit rounding half up.
DecimalDigits fifteenDigits(Extended magnitude) {
    int exponent = 0;
    const std::uint64_t first = eighteenDigits(magnitude, exponent);
    std::uint64_t kept = first / 1000 + (first % 1000 >= 500 ? 1 : 0);
    if (kept == kFifteenDigitsHigh) {
        kept /= 10;
        ++exponent;
    }
    std::string digits = decimalText(kept);
    digits.erase(digits.find_last_not_of('0') + 1);
    static_assert(kFirstDigits - kSignificantDigits == 3);
    return {std::move(digits), exponent};
}

std::string fixedNotation(const DecimalDigits& number, const std::string& separator) {
    const auto count = static_cast<int>(number.digits.size());
    if (number.exponent <= 0) {
        return "0" + separator + std::string(-number.exponent, '0') + number.digits;
    }
    if (count <= number.exponent) {
        return number.digits + std::string(number.exponent - count, '0');
    }
    return number.digits.substr(0, number.exponent) + separator +
           number.digits.substr(number.exponent);
}

std::string scientificNotation(const DecimalDigits& number, const std::string& separator) {
    std::string text = number.digits.substr(0, 1);
    if (number.digits.size() > 1) {
        text += separator + number.digits.substr(1);
    }
    return text + "E" + decimalText(number.exponent - 1);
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
    const std::string separator = Utf8Encode(decimalSeparator);
    const bool fixed =
        number.exponent >= kLowestFixedExponent && number.exponent <= kHighestFixedExponent;
    const std::string text =
        fixed ? fixedNotation(number, separator) : scientificNotation(number, separator);
    return value < 0 ? "-" + text : text;
}

}  // namespace kalimbra
