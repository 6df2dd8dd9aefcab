// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Speed of the number texts against their C library counterparts on the same
// inputs, and of one whole Compute. After the benchmarks, a table gives each
// ratio (ours over the C library's); the goal is at most 1.0. The figures the
// window shows and extreme magnitudes, which scale by powers beyond 10^27,
// are measured apart.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "assessment/compute.h"
#include "assessment/number_text.h"

namespace {

using kalimbra::Extended;

// Figures as Compute writes them: ideal weights, differences, ratios.
const std::vector<Extended> kWindowValues = {
    62.75L,
    19.05L,
    81.8L / 62.75L,
    60.2L,
    -0.5L,
    0.991071428571429L,
    1.59362549800797e-7L,
    -62.74999L,
    1610612673.5L,
    350,
    -280,
    1.0L / 3,
    72.5L,
    0.000015L,
    21.6L,
    81.8L / 60.2L,
};
const std::vector<Extended> kExtremeValues = {5e308L, 1e-300L, 1.5e100L, 3e-4940L};

// The same texts for both readers, with a decimal point.
const std::vector<std::string> kWindowTexts = {
    "81.8", "62.75", "1.30358565737052",  "-62.74999", "0.00001", "1.59362549800797E-7",
    "167",  "55.5",  "0.991071428571429", "1E20",      "-0.25",   "  70  ",
};
const std::vector<std::string> kExtremeTexts = {"1E400", "-4.5E-4940", "1.5E100", "2E-300"};

void GeneralNumberText(benchmark::State& state, const std::vector<Extended>& values) {
    for (auto _ : state) {
        for (const Extended value : values) {
            benchmark::DoNotOptimize(kalimbra::GeneralNumberText(value, U'.'));
        }
    }
}
BENCHMARK_CAPTURE(GeneralNumberText, window, kWindowValues);
BENCHMARK_CAPTURE(GeneralNumberText, extreme, kExtremeValues);

void SnprintfGeneral(benchmark::State& state, const std::vector<Extended>& values) {
    char buffer[64];
    for (auto _ : state) {
        for (const Extended value : values) {
            std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
            benchmark::DoNotOptimize(std::string(buffer));
        }
    }
}
BENCHMARK_CAPTURE(SnprintfGeneral, window, kWindowValues);
BENCHMARK_CAPTURE(SnprintfGeneral, extreme, kExtremeValues);

void ParseDecimalNumber(benchmark::State& state, const std::vector<std::string>& texts) {
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(kalimbra::ParseDecimalNumber(text, U'.'));
        }
    }
}
BENCHMARK_CAPTURE(ParseDecimalNumber, window, kWindowTexts);
BENCHMARK_CAPTURE(ParseDecimalNumber, extreme, kExtremeTexts);

void Strtold(benchmark::State& state, const std::vector<std::string>& texts) {
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
        }
    }
}
BENCHMARK_CAPTURE(Strtold, window, kWindowTexts);
BENCHMARK_CAPTURE(Strtold, extreme, kExtremeTexts);

void Compute(benchmark::State& state) {
    const kalimbra::PatientSheet sample{.NameText = "BOULIMIC",
                                        .FirstNameText = "Maxime",
                                        .BirthDateText = "17/06/77",
                                        .ExamDateText = "20/12/26",
                                        .SexText = "Masculin",
                                        .HeightText = "167",
                                        .WeightText = "81,8",
                                        .IdealWeightText = "",
                                        .DifferenceText = "",
                                        .RatioText = ""};
    for (auto _ : state) {
        kalimbra::PatientSheet sheet = sample;
        benchmark::DoNotOptimize(kalimbra::Compute(sheet, U','));
    }
}
BENCHMARK(Compute);

// Keeps the console output and remembers each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median stands for the benchmark.
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                m_nanoseconds[run.run_name.str()] = run.GetAdjustedCPUTime();
            }
        }
    }

    void printRatio(const std::string& ours, const std::string& theirs) const {
        const auto a = m_nanoseconds.find(ours);
        const auto b = m_nanoseconds.find(theirs);
        if (a != m_nanoseconds.end() && b != m_nanoseconds.end() && b->second > 0) {
            std::printf("%-28s / %-24s = %.2f\n", ours.c_str(), theirs.c_str(),
                        a->second / b->second);
        }
    }

private:
    std::map<std::string, double> m_nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio, ours / the C library's (goal: at most 1.00)\n");
    for (const char* set : {"/window", "/extreme"}) {
        reporter.printRatio(std::string("GeneralNumberText") + set,
                            std::string("SnprintfGeneral") + set);
        reporter.printRatio(std::string("ParseDecimalNumber") + set, std::string("Strtold") + set);
    }
    benchmark::Shutdown();
    return 0;
}
