// The failures of the assessment. Each carries the French message the user
// reads, without the full stop that the error box adds.
#pragma once

#include <stdexcept>

namespace kalimbra {

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
