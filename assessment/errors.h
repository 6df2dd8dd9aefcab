// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The failures of the assessment. Each carries the French message the user
// reads, without the full stop that the error box adds.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace kalimbra {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message), m_message(std::make_shared<const std::string>(message)) {}

    // The whole message; what() ends at its first NUL character, which a
    // message quoting the user's text may hold.
    const std::string& message() const noexcept { return *m_message; }

private:
    // Shared, so that copying the exception cannot throw.
    std::shared_ptr<const std::string> m_message;
};

// A text that is not the number it should be.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A value too large for the double it is stored in.
class EOverflow : public Exception {
public:
    using Exception::Exception;
};

}  // namespace kalimbra
