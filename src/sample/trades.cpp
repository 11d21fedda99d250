/*
 * Holds the fixed tables of trades and businesses, and builds the custom skill screen that goes
 * with the health care trade. The tables link by address: a business points to its trades, and a
 * trade's ticks point to members of FixedSkills. The spans handed out stay valid for the whole
 * run. The trades contain vectors and are filled at program start, so static initialisers in other
 * files must not read them.
 */
#include "sample/trades.h"

namespace talvs::sample {
namespace {

using S = FixedSkills;
using namespace skill_type;

// Both the aide's type and the screen's letter come from this constant, which keeps the trade and
// its screen matched.
constexpr auto healthCare = "H";

// clang-format off
const Trade clerk{"CLER", "GENERAL CLERICAL", "8810", clerical, 16, 20,
                  {&S::filing, &S::comp_pc}, {&S::fil_alpha, &S::fax, &S::bulk_mail, &S::data_a}, "WORD PROCESSING"};
const Trade receptionist{"RECP", "RECEPTIONIST", "8810", clerical, 16, 21,
                  {&S::custsvc}, {&S::comp_pc, &S::postmet, &S::lan_speak}, "WORD PROCESSING", "BILINGUAL"};
const Trade bookkeeper{"BOOK", "BOOKKEEPER", "8810", clerical, 22, 30,
                  {&S::accts_pay, &S::accts_rec}, {&S::payroll, &S::recon, &S::am_10key}, "SPREADSHEETS", "NOTARY"};
const Trade picker{"WHSE", "WAREHOUSE", "8292", industrial, 16, 19,
                  {&S::load_unloa, &S::steeltoe}, {&S::shipping, &S::receiving, &S::handjack, &S::inventory}};
// The initialisers go by position and the certificate follows the test, so a trade with a
// certificate has to state its test too.
const Trade driver{"FORK", "FORKLIFT OPERATOR", "8292", industrial, 19, 24,
                  {&S::forklift}, {&S::standing, &S::sitting, &S::drilic, &S::steeltoe}, "", "FORKLIFT CERTIFICATE"};
const Trade assembler{"ASMB", "ASSEMBLER", "3179", industrial, 17, 22,
                  {&S::mec_assem}, {&S::ele_assem, &S::solderer, &S::qc, &S::packager, &S::glasses}, "SHOP MATH"};
const Trade janitor{"JANI", "JANITOR", "9014", industrial, 15, 18,
                  {&S::janitorial, &S::cleaning}, {&S::floor_care, &S::hotel_clea, &S::laundry}};
// No ticks are needed here, because what these orders ask for is on the custom screen and not in
// FixedSkills.
const Trade aide{"AIDE", "NURSING AIDE", "8829", healthCare, 19, 25,
                  {}, {&S::drilic, &S::lan_speak}, "", "CPR AND FIRST AID"};
// clang-format on

constexpr std::array allTrades{&clerk, &receptionist, &bookkeeper, &picker, &driver, &assembler, &janitor, &aide};

// Both trade slots must be filled, as one left out would be a null pointer; a business with a
// single trade names it twice.
constexpr Business allBusinesses[] = {
    {"LOGISTICS", "SHIPPING", "STEEL-TOE BOOTS", {&picker, &driver}},
    {"INSURANCE", "CLAIMS", "BUSINESS CASUAL", {&clerk, &bookkeeper}},
    {"MANUFACTURING", "PRODUCTION", "SAFETY GLASSES, NO JEWELRY", {&assembler, &picker}},
    {"SENIOR LIVING", "NURSING", "SCRUBS", {&aide, &aide}},
    {"LAW OFFICES", "FRONT OFFICE", "BUSINESS", {&receptionist, &clerk}},
    {"FOODS", "COLD STORAGE", "WARM CLOTHES, BOOTS", {&driver, &assembler}},
    {"PROPERTIES", "FACILITIES", "WORK CLOTHES", {&janitor, &receptionist}},
};

} // namespace

std::span<const Trade* const> trades()
{
    return allTrades;
}

std::span<const Business> businesses()
{
    return allBusinesses;
}

const Trade& officeTrade()
{
    return clerk;
}

Jskill healthCareScreen()
{
    const std::vector<std::pair<const char*, std::vector<const char*>>> sections{
        {"Daily Care", {"Bathing", "Feeding", "Transfers"}},
        {"Clinical", {"Vital signs", "Glucose checks", "Wound dressing", "Charting"}},
        {"Settings", {"Nursing home", "Memory care", "Home care", "Hospital"}},
    };
    Jskill screen{.wskill = healthCare, .title = "HEALTH CARE"};
    for (std::size_t section = 0; section < sections.size(); ++section) {
        screen.s[section] = sections[section].first;
        // The items of all sections lie in one flat array. "Glucose checks", the second item of
        // section 1, lands at skillItemsPerSection + 1. A list longer than skillItemsPerSection
        // would run into the next section.
        std::ranges::copy(sections[section].second, &screen.t[section * skillItemsPerSection]);
    }
    return screen;
}

} // namespace talvs::sample
