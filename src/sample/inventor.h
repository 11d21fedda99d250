#pragma once

#include "data/employees.h"
#include "platform/core/clock.h"

namespace talvs::sample {

struct Town {
    const char* name;
    const char* state;
    const char* zip;
    const char* areaCode;
    const char* stateTax;
    const char* localTax = "";
    const char* unemploymentTax = "";
};

/// The agency's own town comes first.
std::span<const Town> towns();

struct BankAccount {
    std::string bank;
    std::string routing; // eight digits
    std::string checkDigit;
    std::string number;
};

/// The n-th of `mostPeople` different SSNs, all with the middle digits 00, which are never issued.
std::string impossibleSsn(int n);

/// Makes things up, always the same ones from the same seed.
class Inventor {
public:
    explicit Inventor(std::uint64_t seed) : random_(seed) {}

    int between(int lowest, int highest) { return static_cast<int>(random_.between(lowest, highest)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    const auto& oneOf(const auto& choices) { return choices[between(0, static_cast<int>(std::size(choices)) - 1)]; }
    /// In steps of a quarter: a pay rate, or hours worked.
    Decimal quarters(int lowest, int highest) { return 0.25_d * between(lowest * 4, highest * 4); }
    Date dayBefore(Date day, int fewestDays, int mostDays) { return day - between(fewestDays, mostDays); }
    DateTime duringOfficeHours(Date day);

    PersonName person();
    /// The words before a firm's line of business; the n-th differs from the several hundred before it.
    static std::string firm(int n);
    std::string street();
    /// One of the numbers that are set aside for fiction.
    std::string phone(const Town& town);
    /// At a domain that is reserved for examples.
    static std::string email(const PersonName& name);
    /// At a bank whose routing number adds up but belongs to no district.
    BankAccount bankAccount();

private:
    Random random_;
};

} // namespace talvs::sample
