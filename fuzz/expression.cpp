// The expression language as layouts, filters, orders and deduction formulas hand it over: parsed, its variables
// listed, and evaluated over a row of each kind of value, both as a listing and as an amount that must not divide by
// zero.
#include "platform/core/expression.h"

#include "fuzz.h"

namespace {

using namespace talvs;

class Row : public Variables {
public:
    Row()
    {
        set("tgross", 460).set("rate", Decimal::parse("0.0765").value()).set("zero", 0).set("active", true);
        set("name", "ann muñoz").set("client.name", "Acme").set("hired", Date(2026, 7, 4));
        set("stamp", DateTime(Date(2026, 7, 4), 13, 5));
    }
    Date today() const override { return {2026, 12, 25}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view source = fuzz::text(data, size);
    const Row row;
    for (const ZeroDivisor zero : {ZeroDivisor::GivesZero, ZeroDivisor::Fails}) {
        fuzz::refusing([&] {
            const Expression expression(source, zero);
            expression.variables();
            fuzz::refusing([&] { expression.evaluate(row).display(); });
            fuzz::refusing([&] { expression.holds(row); });
        });
    }
    return 0;
}
