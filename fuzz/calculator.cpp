// A calculator file of the Calculators folder, as a pay run reads and runs it for a state's or a city's tax.
#include "platform/core/calculator.h"

#include "fuzz.h"

namespace {

using namespace talvs;

/// A check being paid: every name is a number, and every function that the pay run offers gives one, so that a
/// calculator gets as far as its own steps take it.
class Check : public Scope {
public:
    std::optional<Value> variable(std::string_view name) const override
    {
        if (name == "m_sttax" || name == "m_lotax")
            return Value("NJ");
        return name == "m_period" ? Value(52) : Value(Decimal::parse("1234.56").value());
    }
    std::optional<Value> call(std::string_view, std::span<const Value> arguments) const override
    {
        return Value(Decimal(static_cast<std::int64_t>(arguments.size()) * 10));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Check check;
    fuzz::refusing([&] {
        const Calculator calculator("PWCALFZ", fuzz::text(data, size));
        for (const auto& [name, value] : calculator.run(check))
            value.display();
    });
    return 0;
}
