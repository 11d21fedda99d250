/*
 * Makes up names, addresses, telephone numbers and bank accounts by combining picks from fixed
 * tables with numbers. The methods that draw advance the one seeded generator, so their results
 * depend on the calls before them. firm and impossibleSsn work from an index instead and give the
 * same answer for it at any time.
 */
#include "sample/inventor.h"

#include "platform/core/text.h"
#include "sample/company.h"
#include "sample/size.h"

namespace talvs::sample {
namespace {

// oneOf draws over the length of a table, so adding or removing an entry changes what a seed
// gives. email strips apostrophes but not spaces, so a name with a space would carry it into the
// address.
constexpr const char* lastNames[] = {
    "ABBOTT",   "ACOSTA",     "ADEYEMI",  "ALVAREZ",   "BAKER",   "BANERJEE", "BARNES",    "BIANCHI", "BOYD",
    "BRENNAN",  "BROOKS",     "CALDWELL", "CASTILLO",  "CHEN",    "COLEMAN",  "CRUZ",      "DAWSON",  "DELGADO",
    "DIALLO",   "DONOVAN",    "DUBOIS",   "EDWARDS",   "ELLIS",   "ESPOSITO", "FARRELL",   "FISCHER", "FLORES",
    "FOSTER",   "GALLAGHER",  "GARCIA",   "GRANT",     "GUPTA",   "HADDAD",   "HARPER",    "HAYES",   "HOFFMAN",
    "HUANG",    "IBRAHIM",    "INGRAM",   "JACKSON",   "JENSEN",  "JIMENEZ",  "KAPLAN",    "KELLER",  "KIM",
    "KOWALSKI", "LAMBERT",    "LE",       "LINDQVIST", "LOPEZ",   "MARSH",    "MCBRIDE",   "MENSAH",  "MORALES",
    "MURPHY",   "NAKAMURA",   "NGUYEN",   "NOVAK",     "O'BRIEN", "OKAFOR",   "ORTIZ",     "PARK",    "PATEL",
    "PETROV",   "PRICE",      "QUINN",    "RAMIREZ",   "REED",    "RIVERA",   "ROSSI",     "SANTOS",  "SCHULTZ",
    "SHAH",     "SIMMONS",    "SULLIVAN", "TAYLOR",    "TRAN",    "TURNER",   "UNDERWOOD", "VARGAS",  "VOGEL",
    "WALSH",    "WASHINGTON", "WEBER",    "WHITAKER",  "YOUNG",   "ZIELINSKI"};

constexpr const char* firstNames[] = {
    "AARON",  "ADRIANA", "AISHA",  "ALAN",     "AMARA",  "ANDRE",  "ANN",   "BEATRIZ", "BRIAN",   "CARLA",
    "CARLOS", "CLAIRE",  "DANIEL", "DARNELL",  "DENISE", "DIEGO",  "ELENA", "ERIC",    "FATIMA",  "FRANK",
    "GLORIA", "GRACE",   "HANNAH", "HECTOR",   "IRENE",  "IVAN",   "JAMAL", "JANET",   "JOSE",    "JULIA",
    "KAREN",  "KEVIN",   "KWAME",  "LATOYA",   "LEO",    "LINDA",  "LUIS",  "MARIA",   "MARTIN",  "MEI",
    "NADIA",  "NATHAN",  "OLIVIA", "OMAR",     "PAULA",  "PETER",  "PRIYA", "RAJ",     "RENEE",   "ROSA",
    "SAMUEL", "SEAN",    "SOFIA",  "TERRENCE", "TINA",   "VICTOR", "WANDA", "WEI",     "YOLANDA", "ZACHARY"};

constexpr const char* streetNames[] = {"ALDER",    "ASPEN",  "BIRCH", "CANAL",   "CEDAR",  "CHAPEL",
                                       "DEPOT",    "ELM",    "FERRY", "FOUNDRY", "GARDEN", "HARBOR",
                                       "HICKORY",  "LAUREL", "MAPLE", "MEADOW",  "MILL",   "ORCHARD",
                                       "PROSPECT", "QUARRY", "RIDGE", "SPRUCE",  "UNION",  "WILLOW"};
constexpr const char* streetKinds[] = {"STREET", "AVENUE", "ROAD", "LANE", "DRIVE"};

// The two counts have no common factor, so stepping through both lists together meets every pair.
constexpr const char* firmHeads[] = {"ASH",   "BRIAR",   "COPPER",  "DUN",   "ELDER", "FERN",   "GLEN",  "HOLLOW",
                                     "IRON",  "JUNIPER", "KESTREL", "LARK",  "MOSS",  "NETTLE", "OTTER", "PEN",
                                     "QUILL", "ROOK",    "STONE",   "THORN", "UPPER", "VALE",   "WREN",  "YARROW"};
// With 24 heads and 17 tails the pairs repeat after 408. An eighteenth tail would share the factor
// 6 with 24 and leave only 72 pairs.
constexpr const char* firmTails[] = {"BOURNE", "CROFT", "DALE",  "FIELD", "FORD",  "GATE",   "HAVEN", "HURST", "MEAD",
                                     "MERE",   "MONT",  "RIDGE", "SHAW",  "STEAD", "THORPE", "WELL",  "WICK"};

// The last two rows leave the local and unemployment codes at their blank defaults. A pick among
// the rows lands on Philadelphia twice as often as on another town, since it has two.
constexpr Town allTowns[] = {
    {"SPRINGFIELD", "PA", "19064", "610", tax::flatState, "", tax::unemployment},
    {"PHILADELPHIA", "PA", "19104", "215", tax::flatState, tax::city, tax::unemployment},
    {"PHILADELPHIA", "PA", "19143", "267", tax::flatState, tax::city, tax::unemployment},
    {"MEDIA", "PA", "19063", "610", tax::flatState, "", tax::unemployment},
    {"CHESTER", "PA", "19013", "484", tax::flatState, "", tax::unemployment},
    {"NORRISTOWN", "PA", "19401", "610", tax::flatState, "", tax::unemployment},
    {"CAMDEN", "NJ", "08102", "856", tax::bracketState},
    {"CHERRY HILL", "NJ", "08002", "856", tax::bracketState},
};

struct Bank {
    const char* name;
    const char* routing;
};
constexpr Bank banks[] = {
    {"FIRST EXAMPLE BANK", "99000101"}, {"SPECIMEN SAVINGS", "99000202"}, {"SAMPLE CREDIT UNION", "99000303"}};

// Weighs the digits 3, 7, 1 in rotation and returns what lifts the sum to a multiple of ten.
// "99000101" gives 27 + 63 + 1 + 7 = 98, so the digit is "2". The outer remainder turns a 10 into
// 0 when the sum is already a multiple.
std::string checkDigitOf(std::string_view routing)
{
    constexpr std::array weights{3, 7, 1};
    int sum = 0;
    for (std::size_t i = 0; i < routing.size(); ++i)
        sum += (routing[i] - '0') * weights[i % weights.size()];
    return std::to_string((10 - sum % 10) % 10);
}

} // namespace

std::span<const Town> towns()
{
    return allTowns;
}

std::string impossibleSsn(int n)
{
    constexpr std::int64_t stride = 104'729; // a prime, which scatters the numbers without repeating one
    constexpr int firstArea = 900;
    constexpr int serials = 10'000;
    // The 64-bit stride makes the product 64-bit too; an int would overflow past about 20,500
    // people. Numbers differ for n from 0 to mostPeople - 1 as long as mostPeople is no multiple
    // of the stride, and the area keeps three digits up to 1,000,000 places.
    const std::int64_t place = (n + 1) * stride % mostPeople;
    return std::to_string(firstArea + place / serials) + "00" + zeroFilled(place % serials, 4);
}

DateTime Inventor::duringOfficeHours(Date day)
{
    // From 08:00:00 to 17:00:00, both included. The day is kept as given, even on a weekend.
    return DateTime(day, 8).plusSeconds(between(0, 9 * 60 * 60));
}

PersonName Inventor::person()
{
    return {.last = oneOf(lastNames), .first = oneOf(firstNames)};
}

std::string Inventor::firm(int n)
{
    // n must not be negative. 25 takes head 1 and tail 8, "BRIARMEAD".
    return std::string(firmHeads[n % std::size(firmHeads)]) + firmTails[n % std::size(firmTails)];
}

std::string Inventor::street()
{
    return joined({std::to_string(between(2, 2'400)), oneOf(streetNames), oneOf(streetKinds)}, " ");
}

std::string Inventor::phone(const Town& town)
{
    return "(" + std::string(town.areaCode) + ")555-01" + zeroFilled(between(0, 99), 2);
}

std::string Inventor::email(const PersonName& name)
{
    return lower(left(name.first, 1) + replaced(name.last, "'", "")) + "@example.com";
}

BankAccount Inventor::bankAccount()
{
    const Bank& bank = oneOf(banks);
    return {bank.name, bank.routing, checkDigitOf(bank.routing), std::to_string(between(10'000'000, 99'999'999))};
}

} // namespace talvs::sample
