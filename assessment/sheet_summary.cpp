#include "assessment/sheet_summary.h"

namespace kalimbra {

namespace {

struct SummaryLine {
    const char* label;
    std::string PatientSheet::*field;
    const char* unit;  // empty, or a blank and the unit
};

constexpr SummaryLine kSummaryLines[] = {
    {"Nom : ", &PatientSheet::NameText, ""},
    {"Prénom : ", &PatientSheet::FirstNameText, ""},
    {"Date de naissance : ", &PatientSheet::BirthDateText, ""},
    {"Date de l' examen : ", &PatientSheet::ExamDateText, ""},
    {"Sexe : ", &PatientSheet::SexText, ""},
    {"Taille : ", &PatientSheet::HeightText, " cm"},
    {"Poids actuel : ", &PatientSheet::WeightText, " kg"},
    {"Poids idéal : ", &PatientSheet::IdealWeightText, " kg"},
    {"Poids différentiel : ", &PatientSheet::DifferenceText, " kg"},
    {"Rapport : ", &PatientSheet::RatioText, ""},
};

constexpr const char* kLineBreak = "\r\n";

}  // namespace

std::string BuildSheetSummary(const PatientSheet& sheet) {
    std::string summary;
    for (const SummaryLine& line : kSummaryLines) {
        if (!summary.empty()) {
            summary += kLineBreak;
        }
        summary += line.label;
        summary += sheet.*line.field;
        summary += line.unit;
    }
    return summary;
}

}  // namespace kalimbra
