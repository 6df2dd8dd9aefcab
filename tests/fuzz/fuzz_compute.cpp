// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Compute on any sheet: the first byte picks the separator and the sex, the
// rest is split at line feeds into the sheet's texts, in the fields' order. A
// run ends in results and the summary of the sheet as it stands, or in one of
// the three errors with its message quoting the failing text; the texts that
// Compute does not write are never touched.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assessment/compute.h"
#include "assessment/errors.h"
#include "assessment/patient_field.h"
#include "assessment/sheet_summary.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_quoted_text.h"

namespace {

using kalimbra::PatientSheet;
using kalimbra::fuzzing::check;
using kalimbra::fuzzing::quotesText;

PatientSheet sheetFrom(std::string_view bytes) {
    PatientSheet sheet;
    for (const kalimbra::PatientFieldDescription& field : kalimbra::patientFields()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        sheet.*field.text = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return sheet;
}

bool inputsUntouched(const PatientSheet& sheet, const PatientSheet& before) {
    for (const kalimbra::PatientFieldDescription& field : kalimbra::patientFields()) {
        if (!field.computed && sheet.*field.text != before.*field.text) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char32_t separator = (data[0] & 1) != 0 ? U',' : U'.';
    PatientSheet sheet = sheetFrom({reinterpret_cast<const char*>(data + 1), size - 1});
    switch ((data[0] >> 1) % 3) {
        case 0:
            sheet.SexText = kalimbra::kMaleSex;
            break;
        case 1:
            sheet.SexText = kalimbra::kFemaleSex;
            break;
        default:
            break;
    }
    const PatientSheet before = sheet;
    try {
        const kalimbra::ComputeResult result = kalimbra::Compute(sheet, separator);
        check(result.Summary == kalimbra::BuildSheetSummary(sheet));
        check(result.Figures.has_value() ==
              (sheet.SexText == kalimbra::kMaleSex || sheet.SexText == kalimbra::kFemaleSex));
    } catch (const kalimbra::EConvertError& error) {
        check(quotesText(error.message(), sheet.HeightText,
                         " n'est pas une valeur entière correcte") ||
              quotesText(error.message(), sheet.WeightText,
                         " n'est pas une valeur en virgule flottante correcte"));
    } catch (const kalimbra::EOverflow& error) {
        check(error.message() == "Débordement en virgule flottante");
    }
    check(inputsUntouched(sheet, before));
    return 0;
}
