#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"

// The projected margin of some hours of work, for pricing a job order and for entering a shift.
namespace talvs::assignments {

/// What the margin is worked out from.
struct MarginTerms {
    Decimal payrate; // both rates before the factor
    Decimal billrate;
    Decimal units;      // hours
    Decimal factor = 1; // of the pay code; see payCodeFactor()
    std::string skillcode;
    std::string skilltext;
    Decimal wcrate;   // workers' compensation per pay dollar
    Decimal addbperc; // overhead, a fraction of billing
    Decimal addperc;  // payroll taxes, a fraction of pay
    Decimal adddoll;  // additional dollars
};

/// The amounts are not rounded.
struct MarginFigures {
    Decimal calcpay; // both rates after the factor
    Decimal calcbill;
    Decimal tbill;
    Decimal tpay;
    Decimal tworkcom;
    Decimal ovramt;
    Decimal taxamp;
    Decimal myprofit;
    Decimal gmgpper; // billing over cost less one, in per cent; 0 when there is no cost
};

/// No rates or hours yet, and the company's overhead, tax and additional dollars.
MarginTerms companyTerms(const Database& db);
/// Fills in the text and the workers' compensation rate of `skillcode`: blank and 0 when they are not on file.
void lookUpSkill(const Database& db, MarginTerms& terms);
/// 1.5 for overtime and 2 for double time, whatever the code's case; otherwise 1.
Decimal payCodeFactor(std::string_view code);

MarginFigures formamt(const MarginTerms& terms);

/// In per cent to two places; nothing unless both rates are above zero.
std::optional<Decimal> markupOf(Decimal payrate, Decimal billrate);
/// "25.00%", or blank when there is no markup.
std::string markupText(Decimal payrate, Decimal billrate);
/// The bill rate that a markup gives, in cents.
Decimal markedUp(Decimal payrate, Decimal percent);

/// A bill rate that brings the GM/GP per cent to `target` or up to one point above it: the present rate if it does,
/// else that of the lowest whole markup from 2 to 999 per cent. Nothing when none does.
std::optional<Decimal> billRateForTarget(MarginTerms terms, Decimal target);

/// The layout `gmcalc`.
Report marginReport(const MarginTerms& terms, const MarginFigures& figures);

} // namespace talvs::assignments
