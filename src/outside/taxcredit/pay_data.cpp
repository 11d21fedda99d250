#include "outside/taxcredit/pay_data.h"

#include "platform/core/fixed_width.h"

namespace talvs::outside::taxcredit {
namespace {

using V = TaxCreditValues;

// Texts are cut to their width, as the service's layout allows; hours and amounts that do not fit stop the file.
const FixedRecord<V> record{
    "tax-credit pay data",
    recordLength,
    field::text(1, 5, "location number", &V::branch).cut(),
    field::text(6, 15, "last name", &V::lastName).cut(),
    field::text(21, 15, "first name", &V::firstName).cut(),
    field::text(36, 9, "social security number", &V::ssn).cut(),
    field::text(45, 10, "hire date, MM/dd/yyyy", &V::hireDate),
    field::text(55, 10, "last check date, MM/dd/yyyy", &V::lastCheck),
    field::text(65, 10, "date of birth, MM/dd/yyyy", &V::birthDate),
    field::text(75, 25, "street address", &V::street).cut(),
    field::text(100, 15, "city", &V::city).cut(),
    field::text(115, 2, "state", &V::state).cut(),
    field::text(117, 5, "zip code", &V::zip).cut(),
    field::text(122, 12, "telephone: ten digits and two blanks", &V::telephone).cut(),
    field::digits(134, 4, "hours, regular and overtime, whole", [](const V& v) { return v.hours.whole(); })
        .withSign()
        .padWith(' '),
    field::cents(138, 9, "wages, regular and overtime", &V::wages).withPoint().withSign().padWith(' '),
    field::cents(147, 9, "tips", &V::tips).withPoint().withSign().padWith(' '),
    field::cents(156, 9, "advance earned-income credit", &V::eic).withPoint().withSign().padWith(' '),
};

} // namespace

std::string payDataRecord(const TaxCreditValues& values, const std::string& rowName)
{
    return record.write(values, rowName);
}

} // namespace talvs::outside::taxcredit
