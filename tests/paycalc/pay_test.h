#pragma once

#include "paycalc/delete_check.h"
#include "paycalc/gross_to_net.h"
#include "platform/core/text.h"
#include "support/agency.h"

namespace talvs::paycalc {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Gives the answers that a test has set, and keeps what it was asked.
struct Clerk : PayQuestions {
    OverLimit::Answer hoursToPay(const OverLimit& line) override
    {
        overLimit.push_back(line);
        meanwhile();
        return hours;
    }
    bool payUnauthorizedHoliday(const std::string&, Decimal) override { return paysHoliday; }
    void missingCalculator(const std::string& message) override { told.push_back(message); }

    OverLimit::Answer hours = OverLimit::Answer::Requested;
    bool paysHoliday = true;
    std::function<void()> meanwhile = [] {};
    std::vector<OverLimit> overLimit;
    std::vector<std::string> told;
};

/// Ann is single, paid weekly and earns 12.00 an hour. Forty hours make 480.00, less 29.76 FICA, 35.52 federal tax and
/// 6.96 Medicare: 407.76.
class PayTest : public AgencyTest {
protected:
    Postempt post(const char* code, Decimal units, Decimal rate = 12, const Adjust<Postempt>& adjust = {})
    {
        return addPostedTime(assignment, units, [&](Postempt& line) {
            line.transcode = code;
            line.payrate = rate;
            if (adjust)
                adjust(line);
        });
    }

    /// Ann's, and taken on every check unless it says otherwise.
    Prdeduct deduct(Prdeduct deduction)
    {
        deduction.ded_empnum = ann.emp_number;
        if (deduction.ded_intrvl.empty()) {
            deduction.ded_intrvl = dedinterval::eachCheck;
            deduction.ded_freq = 99;
        }
        return add(prdeduct, deduction);
    }

    void changeAnn(const Adjust<Premploy>& adjust)
    {
        adjust(ann);
        db.update(premploy, ann);
    }

    /// Runs the pay calculator and gives the newest check, or a blank one.
    Check calculate(Date checkDate = today, bool excludemisc = false)
    {
        Progress silent;
        runPayCalculator(db, {{weekEnding, checkDate}, excludemisc, clock}, clerk, silent);
        return db.from(prsnapc).orderBy({descending(rowId())}).first().value_or(Check());
    }
    Check payFortyHours(Date checkDate = today)
    {
        post(paycode::regular, 40);
        return calculate(checkDate);
    }

    void remove(const Check& check) { deleteCheck(db, check, today, "ADM"); }
    std::vector<std::string> errors() const { return valuesOf(payerr, &Payerr::error); }

    /// Forgets the pay cycle and the deductions, between the cases of a table.
    void startOver()
    {
        for (const TableInfo* table :
             std::initializer_list<const TableInfo*>{&postempt, &prsnapc, &prdeduct, &deduback, &dedvisit, &payerr})
            AnyQuery(db, {.table = table}).remove();
    }

    Premploy ann = addEmployee("900000001", "ABLE, ANN B.");
    Arcustmr client = addClient("10001", "ACME FOODS");
    Joborder order = addJobOrder(client);
    Prassign assignment = addAssignment(ann, order);
    Clerk clerk;
};

} // namespace talvs::paycalc
