/*
 * Builds the pay-stub export as one comma-separated text. The open checks, the ids of those that
 * belong to staff and the past amounts per employee are gathered in a single read, then each check
 * becomes one line. Tables of member pointers say which fields of a check make up each earning,
 * tax and deduction, and the same tables serve the current and the year-to-date figures. The
 * header is taken from a line built the same way, so columns change in one place.
 */
#include "directdeposit/pay_stubs.h"

#include "data/checks.h"
#include "data/employees.h"
#include "data/pay_frequency.h"
#include "directdeposit/deposits.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::directdeposit {
namespace {

using Amount = Decimal Check::*;
using Amounts = std::vector<Amount>;

// An earning whose `hours` list is empty still gets an hours column; its sum just has nothing
// added to it.
struct Earning {
    const char* code;
    Amounts hours;
    Amount pay;
};

struct Withholding {
    const char* code;
    Amounts parts;
};

// The position in this table numbers the columns: REG is first and fills ecode1, ehrs1 and eamt1,
// OT fills ecode2 and so on. An entry put in the middle renumbers all that follow it, so whoever
// reads the file by column name would find other earnings there.
const std::vector<Earning> earnings{
    {"REG", {&Check::snp_reghrs}, &Check::snp_regpay},
    {"OT", {&Check::snp_othrs}, &Check::snp_otpay},
    {"DT", {&Check::snp_dthrs}, &Check::snp_dtpay},
    {"S", {&Check::snp_skhrs}, &Check::snp_skpay},
    {"V", {&Check::snp_vchrs}, &Check::snp_vcpay},
    {"H", {&Check::holhrs}, &Check::holpay},
    {"OPY", {}, &Check::snp_othpay},
    {"NTX", {}, &Check::snp_nontax},
    {"EIC", {}, &Check::snp_dede},
};

// Numbered by position like the earnings. Several fields may share one code: FWT is `snp_fedwh`
// plus `snp_dedf`, reported as one amount.
const std::vector<Withholding> taxes{
    {"FWT", {&Check::snp_fedwh, &Check::snp_dedf}},
    {"SOC", {&Check::snp_fica}},
    {"MED", {&Check::snp_locwh}},
    {"SW", {&Check::snp_statwh, &Check::snp_deds}},
    {"LW", {&Check::locwh, &Check::snp_dedt}},
    {"OCC", {&Check::snp_dedo}},
};

const std::vector<Withholding> deductions{
    {"ADV", {&Check::snp_deda, &Check::snp_dedb}},
    {"401K", {&Check::snp_dedz}},
    {"MISCT",
     {&Check::snp_ded1, &Check::snp_ded2, &Check::snp_ded3, &Check::snp_ded4, &Check::snp_ded5, &Check::snp_ded6}},
    {"MISCNT", {&Check::snp_ded7, &Check::snp_ded8, &Check::snp_ded9}},
    {"CHSUP", {&Check::snp_dedc}},
    {"GARN", {&Check::snp_dedy}},
    {"INS", {&Check::snp_dedw, &Check::snp_dedx}},
    {"SUT", {&Check::snp_dedu}},
};

Decimal sumOf(const Check& check, const Amounts& parts)
{
    Decimal sum;
    for (const Amount part : parts)
        sum += check.*part;
    return sum;
}

/// One line of the file together with the names of its columns, so that the two cannot drift apart.
struct Line {
    std::vector<std::string> names;
    std::vector<std::string> values;

    /// The file has no quoting, so a comma in a value becomes a blank.
    void add(std::string name, const std::string& value)
    {
        names.push_back(std::move(name));
        values.push_back(trimmed(replaced(value, ",", " ")));
    }
    void add(std::string name, Decimal amount) { add(std::move(name), amount.text(2)); }

    // Three columns per group. With the stem "tx" the first group gives txcode1 as FWT, txamt1
    // from this check and txytdamt1 from the same fields of `year`.
    void addGroups(const std::string& stem, const std::vector<Withholding>& groups, const Check& check,
                   const Check& year)
    {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            add(stem + "code" + n, groups[i].code);
            add(stem + "amt" + n, sumOf(check, groups[i].parts));
            add(stem + "ytdamt" + n, sumOf(year, groups[i].parts));
        }
    }
};

// "ANN MARIE" gives "ANN". The cut to 24 applies only to a name without a blank.
std::string firstWord(const std::string& givenNames)
{
    const std::size_t end = givenNames.find(' ');
    return end == std::string::npos ? left(givenNames, 24) : givenNames.substr(0, end);
}

// Biweekly counts 14 days, monthly a fixed 30 whatever the month, and every other frequency 7. The
// begin date is the period's end less this number: a biweekly period ending 06/14 begins 05/31.
int daysInPeriod(const Check& check)
{
    return check.emp_freqny == pay_frequency::biweekly ? 14 : check.emp_freqny == pay_frequency::monthly ? 30 : 7;
}

/// `year` holds the employee's history and this check.
Line lineOf(const Check& check, const Check& year, bool staff)
{
    const PersonName name = splitName(check.snp_ename);
    Line line;
    line.add("ssn", check.snp_number);
    line.add("name", check.snp_ename);
    line.add("emp_lastname", name.last);
    line.add("emp_firstname", firstWord(name.first));
    line.add("enddate", check.snp_wkend.text());
    line.add("begdate", (check.snp_wkend - daysInPeriod(check)).text());
    line.add("check_dt", check.snp_ckdate.text());
    line.add("check_no", check.snp_check);
    line.add("net", check.snp_net);
    line.add("gross", check.snp_gross);
    line.add("ytdgross", year.snp_gross);

    // Summed in the earnings loop but written after the deductions, because the order of the `add`
    // calls is the order of the columns.
    Decimal yearHours;
    for (std::size_t i = 0; i < earnings.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        line.add("ecode" + n, earnings[i].code);
        line.add("ehrs" + n, sumOf(check, earnings[i].hours));
        line.add("eamt" + n, check.*earnings[i].pay);
        yearHours += sumOf(year, earnings[i].hours);
    }
    line.addGroups("tx", taxes, check, year);
    line.addGroups("ded", deductions, check, year);

    line.add("ytd_hours", yearHours);
    line.add("stub_permission_level", staff ? "1" : "0");
    line.add("seq", "");
    return line;
}

} // namespace

std::string payStubFile(const Database& db)
{
    std::vector<Check> checks;
    std::vector<RowId> ofStaff;
    std::map<std::string, Check> history;
    db.reading([&] {
        checks = db.from(prsnapc).all();
        // This leaves only the lambda; the refusal is thrown below, once the read is over. It also
        // protects `checks.front()`, which needs at least one check.
        if (checks.empty())
            return;
        ofStaff = db.from(prsnapc).where(checksOf(db, Payroll::Staff)).ids();
        // The date of the first open check bounds the history for the whole run, and only
        // employees who have an open check are summed.
        db.from(prsnpsht)
            .where(col(&Check::snp_ckdate) <= checks.front().snp_ckdate)
            .where(db.from(prsnapc).holds(&Check::snp_number, &Check::snp_number))
            .each([&](const Check& past) { addAmounts(history[past.snp_number], past); });
    });
    if (checks.empty())
        throw Refusal("There was a problem creating the file.");

    // The names do not depend on the amounts, so a line of two empty checks yields the header; its
    // values are dropped.
    std::string file = joined(lineOf({}, {}, false).names, ",") + "\r\n";
    for (const Check& check : checks) {
        // A copy, so that adding this check leaves the stored history alone. With 5,000 of past
        // gross, two open checks of 400 and 300 show 5,400 and 5,300. An employee without past
        // checks starts from an empty one.
        Check year = history[check.snp_number];
        addAmounts(year, check);
        // The binary search holds only while `ofStaff` is in ascending order.
        file += joined(lineOf(check, year, std::ranges::binary_search(ofStaff, check.rowId)).values, ",") + "\r\n";
    }
    return file;
}

} // namespace talvs::directdeposit
