// What the Print command needs of the report form: setting the text of a
// value box, and printing the sheet.
#pragma once

#include <QString>

#include "assessment/errors.h"

namespace kalimbra {

// An error of the printing layer, with the French message the user reads.
class EPrinterError : public Exception {
public:
    using Exception::Exception;
};

class ReportForm {
public:
    virtual ~ReportForm() = default;

    // Replaces the text of the value box with that object name.
    virtual void setValueText(const QString& box, const QString& text) = 0;

    // Returns once the job has been handed to the print queue, or at once when
    // nothing can be printed; an error of the printing layer throws
    // EPrinterError.
    virtual void print() = 0;
};

}  // namespace kalimbra
