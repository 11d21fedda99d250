/*
 * Supplies the tax set-up screens with tax codes of one kind, exemption counts in stored form and
 * an employee's hours summed from postback. isOfKind decides which of the distinct codes taxCodes
 * keeps. Nothing is remembered between calls, so they can come in any order.
 */
#include "paycalc/tax_data.h"

#include "data/tax_tables.h"
#include "data/timecards.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::paycalc {

namespace {

bool isOfKind(const std::string& code, TaxKind kind)
{
    if (kind == TaxKind::Federal)
        return tax_code::isFederal(code);
    if (kind == TaxKind::State || kind == TaxKind::StateOrIat)
        return tax_code::isState(code) || (kind == TaxKind::StateOrIat && code.starts_with("IAT"));
    // Whatever is not unemployment counts as local, so a code of prloctab falls under exactly one
    // of the two kinds.
    return tax_code::isUnemployment(code) == (kind == TaxKind::Unemployment);
}

} // namespace

std::vector<std::string> taxCodes(const Database& db, TaxKind kind)
{
    const bool isLocalTable = kind == TaxKind::Local || kind == TaxKind::Unemployment;
    const AnyQuery rows = isLocalTable ? AnyQuery(db.from(prloctab)) : AnyQuery(db.from(prtaxtab));
    std::vector<std::string> codes;
    for (const Value& code : rows.distinct(&Prtaxtab::tax_code)) {
        if (isOfKind(code.text(), kind))
            codes.push_back(code.text());
    }
    // For the local and unemployment kinds the list is never empty: with no match it holds one
    // blank code.
    if (isLocalTable && codes.empty())
        codes.emplace_back();
    return codes;
}

std::string exemptionText(std::string_view typed)
{
    // A typed "4" is stored as "04".
    return zeroFilled(val(typed).whole(), 2);
}

Decimal hoursWorked(const Database& db, const std::string& employee, const std::string& client, Date from,
                    const std::set<std::string>& payCodes)
{
    return db.from(postback)
        .where(&Postempt::employee, employee)
        .where(col(&Postempt::wkenddate) > from && col(&Postempt::transcode).in(payCodes))
        .where(isBlank(client) ? Term() : col(&Postempt::number) == client)
        .sum(&Postempt::units);
}

} // namespace talvs::paycalc
