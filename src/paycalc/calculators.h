#pragma once

#include "paycalc/working.h"
#include "platform/core/calculator.h"

// State, local and unemployment withholding come from files that the agency keeps. See docs/calculators.md.
namespace talvs::paycalc {

inline constexpr auto calculatorsFolder = "Calculators";

/// The text of each calculator in a data directory's `Calculators` folder, by its name in capitals.
ByKey<std::string> readCalculators(const std::filesystem::path& dataDirectory);

/// Runs the calculators of one pay run, each parsed once.
class TaxCalculators {
public:
    TaxCalculators(const PayInputs& inputs, PayQuestions& ask) : inputs_(inputs), ask_(ask) {}

    /// Computes those of the three taxes that the check is subject to. A calculator that fails leaves its tax 0 and
    /// a row in the error list.
    void withhold(Working& working);

private:
    struct Outcome {
        Decimal amount;
        std::string locality;
    };

    /// Nothing when there is no such calculator.
    std::optional<Outcome> run(const std::string& name, const std::string& result, const Working& working);

    const PayInputs& inputs_;
    PayQuestions& ask_;
    ByKey<Calculator> parsed_;
};

} // namespace talvs::paycalc
