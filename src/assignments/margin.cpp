/*
 * Works out what some hours of work bill, cost and earn. companyTerms() and lookUpSkill() fill
 * their parts of a MarginTerms, the caller adds rates, hours and factor, and formamt() turns it
 * into figures. billRateForTarget() runs formamt() again and again with trial rates. Nothing is
 * stored, and figures do not follow later changes to the terms, so formamt() must be called again
 * after each change.
 */
#include "assignments/margin.h"

#include "data/code_tables.h"
#include "data/company.h"
#include "data/timecards.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::assignments {
namespace {

constexpr int lowestMarkupTried = 2;
constexpr int highestMarkupTried = 999;

// 25 over 20 gives 25.00. The base must not be zero; both callers test for that first.
Decimal percentAbove(Decimal amount, Decimal base)
{
    return ((amount / base - 1) * 100).rounded(2);
}

} // namespace

MarginTerms companyTerms(const Database& db)
{
    const Prclient company = readCompany(db);
    return {.addbperc = company.clover, .addperc = company.cltaxes, .adddoll = company.cldoll};
}

// Needs terms.skillcode to be set. Both fields are overwritten on every call, so nothing stays
// behind from the skill before.
void lookUpSkill(const Database& db, MarginTerms& terms)
{
    const Prskill skill = db.find(prskill, &Prskill::skill_code, terms.skillcode).value_or(Prskill{});
    terms.skilltext = trimmed(skill.skill_text);
    terms.wcrate = db.find(wkcodes, &Wkcodes::wccode, skill.wccode).value_or(Wkcodes{}).wcrate;
}

Decimal payCodeFactor(std::string_view code)
{
    if (equalsIgnoringCase(code, paycode::overtime))
        return paycode::overtimeFactor;
    return equalsIgnoringCase(code, paycode::doubleTime) ? paycode::doubleTimeFactor : 1;
}

MarginFigures formamt(const MarginTerms& terms)
{
    const Decimal straightPay = terms.payrate * terms.units;
    const Decimal straightBill = terms.billrate * terms.units;

    // Workers' compensation is taken on straight pay, so the factor does not raise it, while
    // overhead and taxes below follow the factored totals.
    MarginFigures figures{.calcpay = terms.payrate * terms.factor,
                          .calcbill = terms.billrate * terms.factor,
                          .tbill = straightBill * terms.factor,
                          .tpay = straightPay * terms.factor,
                          .tworkcom = straightPay * terms.wcrate};
    figures.ovramt = terms.addbperc * figures.tbill;
    figures.taxamp = terms.addperc * figures.tpay;
    figures.myprofit =
        figures.tbill - figures.tpay - figures.tworkcom - figures.ovramt - figures.taxamp - terms.adddoll;

    // Billing and pay count at straight time here, and the additional dollars not at all.
    const Decimal cost = straightPay.cents() + figures.tworkcom.cents() + figures.taxamp + figures.ovramt;
    if (cost != 0)
        figures.gmgpper = percentAbove(straightBill.cents(), cost);
    return figures;
}

std::optional<Decimal> markupOf(Decimal payrate, Decimal billrate)
{
    if (payrate <= 0 || billrate <= 0)
        return std::nullopt;
    return percentAbove(billrate, payrate);
}

std::string markupText(Decimal payrate, Decimal billrate)
{
    const std::optional<Decimal> percent = markupOf(payrate, billrate);
    return percent ? percent->text(2) + "%" : "";
}

// Rounding happens once, at the end: 10.33 at 25 per cent is 12.9125 and becomes 12.91.
Decimal markedUp(Decimal payrate, Decimal percent)
{
    return (payrate * (percent / 100 + 1)).cents();
}

// The terms are taken by value, so the trial rates stay in here. Without hours gmgpper is 0 at
// every rate, and only a target from -1 to 0 can be met.
std::optional<Decimal> billRateForTarget(MarginTerms terms, Decimal target)
{
    const auto onTarget = [&] {
        const Decimal reached = formamt(terms).gmgpper;
        return target <= reached && reached <= target + 1;
    };
    // The test runs before each step, so the present rate is tried first. After 999 per cent is
    // set, the counter stands at 1000, that rate is still tested, and only then does the search
    // give up.
    for (int percent = lowestMarkupTried; !onTarget(); ++percent) {
        if (percent > highestMarkupTried)
            return std::nullopt;
        terms.billrate = markedUp(terms.payrate, percent);
    }
    return terms.billrate;
}

// The figures must come from formamt() on these same terms, since the markup is worked out here
// from the terms and the rest is printed as given.
Report marginReport(const MarginTerms& terms, const MarginFigures& figures)
{
    return Report{"gmcalc"}
        .set("mbillrate", terms.billrate)
        .set("mpayrate", terms.payrate)
        .set("munits", terms.units)
        .set("mskilltext", terms.skilltext)
        .set("mmarkup", markupText(terms.payrate, terms.billrate))
        .set("mgmgpper", figures.gmgpper)
        .set("mtbill", figures.tbill)
        .set("mtpay", figures.tpay)
        .set("mtworkcom", figures.tworkcom)
        .set("maddbperc", terms.addbperc)
        .set("movramt", figures.ovramt)
        .set("maddperc", terms.addperc)
        .set("mtaxamp", figures.taxamp)
        .set("madddoll", terms.adddoll)
        .set("mmyprofit", figures.myprofit);
}

} // namespace talvs::assignments
