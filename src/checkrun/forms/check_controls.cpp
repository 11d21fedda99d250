/*
 * Lays out a check's pay, taxes and deductions as groups of boxes that a screen can place.
 * `amounts` joins the groups, and the figures in them are made by `amount`, which calls `box`, so
 * the sign, the width and the read-only condition are each settled in one place. The constructor
 * used fixes `isHistory_`, which adds the hours and changes a few captions. The cursor is held by
 * reference and belongs to the caller, so it must outlive this object.
 */
#include "checkrun/forms/check_controls.h"

#include "data/deductions.h"

namespace talvs::checkrun {

namespace {

// A kind without hours leaves the last two members null, and `pay` then makes no hours box for it.
struct PayKind {
    const char* caption;
    Decimal Check::*amount;
    const char* hoursCaption = nullptr;
    Decimal Check::*hours = nullptr;
};

} // namespace

Field CheckBoxes::box(const ColumnRef& column) const
{
    Field bound = field(checks_, column);
    // The open cycle gives no condition, so its boxes stay as `field` made them.
    return readOnlyIf_ ? bound.readOnlyIf(readOnlyIf_) : bound;
}

/// A check's figures may be below zero: a credit line makes a negative gross, a formula deduction may take the net
/// below zero, and a void's copy in the history holds every figure negated.
Field CheckBoxes::amount(const ColumnRef& column) const
{
    constexpr int usualCharacters = 9;
    return box(column).withSign().characters(usualCharacters);
}

Item CheckBoxes::amounts(Action showDeductions) const
{
    const Group totals{"",
                       Fields{{"Gross", amount(&Check::snp_gross)}, {"Net Pay", amount(&Check::snp_net)}}.across(2)};
    return Row{pay(), Column{taxes(), totals}, deductions(std::move(showDeductions))};
}

Item CheckBoxes::pay() const
{
    constexpr int hoursCharacters = 6;
    // The order here is the order on the screen, for the amounts and the hours alike. Eight kinds
    // give eight amounts but six hours, as "OPY" and "NTX" have none.
    const PayKind kinds[] = {
        {"Regular", &Check::snp_regpay, "R", &Check::snp_reghrs},
        {"Overtime", &Check::snp_otpay, "OT", &Check::snp_othrs},
        {"Double", &Check::snp_dtpay, "DT", &Check::snp_dthrs},
        {"Vac", &Check::snp_vcpay, "VC", &Check::snp_vchrs},
        {"Sick", &Check::snp_skpay, "SK", &Check::snp_skhrs},
        {isHistory_ ? "Hol" : "Holiday", &Check::holpay, "HL", &Check::holhrs},
        {"OPY", &Check::snp_othpay},
        {"NTX", &Check::snp_nontax},
    };
    std::vector<Labelled> amounts;
    std::vector<Labelled> hours;
    for (const PayKind& kind : kinds) {
        amounts.emplace_back(kind.caption, amount(kind.amount));
        if (kind.hours)
            hours.emplace_back(kind.hoursCaption, box(kind.hours).withSign().characters(hoursCharacters));
    }
    const Group pay{"Pay", Fields{amounts}};
    // The hours are gathered in both cases but placed for the history alone.
    return isHistory_ ? Item(Row{pay, Group{"Hours", Fields{hours}}}) : Item(pay);
}

Item CheckBoxes::taxes() const
{
    const auto withCode = [this](const std::string& caption, const ColumnRef& tax, const ColumnRef& code,
                                 const ColumnRef& exemptions) {
        return Labelled{caption, amount(tax), box(code).upperCase().named(caption + " code").tip("Tax code"),
                        box(exemptions).named(caption + " exemptions").tip("Exemptions")};
    };
    // Mind the column names: "MEDI" shows `snp_locwh`, while the local tax is in `locwh`, and
    // "UNEMP" shows `snp_dedu`.
    return Group{
        "Taxes, Codes and Exemptions",
        Fields{{"FICA", amount(&Check::snp_fica)},
               {"MEDI", amount(&Check::snp_locwh)},
               withCode(isHistory_ ? "FED/Wh" : "FED/WH", &Check::snp_fedwh, &Check::emp_fedtax, &Check::emp_fedded),
               withCode("STAT/WH", &Check::snp_statwh, &Check::emp_sttax, &Check::emp_sttded),
               withCode("LOC/WH", &Check::locwh, &Check::emp_lctax, &Check::emp_lctded),
               withCode("UNEMP", &Check::snp_dedu, &Check::emp_uetax, &Check::emp_ueded)}};
}

Item CheckBoxes::deductions(Action showDeductions) const
{
    const auto listOf = [&](std::string_view codes) {
        std::vector<Labelled> lines;
        for (const char& letter : codes) {
            // The result is used without a test, so each letter in the lists below must be one
            // that `findDeductionCode` knows.
            const DeductionCode& code = *findDeductionCode({&letter, 1});
            Field taken = amount(code.amount);
            if (code.amount == &Check::snp_dedf)
                taken.onRightClick("Check Deductions", showDeductions);
            // These two columns are captioned "Advance " and the code's letter, in place of the
            // caption in the code table.
            const bool isAdvance = code.amount == &Check::snp_deda || code.amount == &Check::snp_dedb;
            lines.emplace_back(isAdvance ? std::string("Advance ") + letter : code.caption, taken);
        }
        return Fields{lines};
    };
    return Group{"Deductions", Row{listOf("ABCEFSOT"), listOf("XYZW789"), listOf("123456")}};
}

// Only asks. The caller recalculates when the answer is true.
bool confirmNetPay()
{
    return confirm("Do you want to re-calculate the net pay?", "Calculate Net Pay");
}

} // namespace talvs::checkrun
