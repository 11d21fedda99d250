/*
 * Gathers the data of the payables reports and returns each as a report with its rows and
 * parameters. The usual path is to read the rows of a period or up to a date, copy or sum them
 * into a report record, sort them and attach the dates. The open payables report also writes its
 * recomputed totals back to the payees, so running it changes data. Aged invoices are computed
 * apart from their report, which drops the settled ones.
 */
#include "payables/reports.h"

#include "data/banking.h"
#include "data/checks.h"
#include "data/code_tables.h"
#include "data/payables.h"
#include "maintenance/cross_check.h"
#include "payables/history.h"
#include "payables/tables.h"
#include "platform/store/column_from.h"
#include "platform/store/query.h"

#include <algorithm>

namespace talvs::payables {
namespace {

struct PayeeTotals {
    Decimal charges;
    Decimal payments;
};

bool isPayment(std::string_view code)
{
    return apcode::payments.contains(code) || apcode::deductionPayments.contains(code);
}

void count(PayeeTotals& totals, const Aptrans& row)
{
    if (apcode::charges.contains(row.transcode))
        totals.charges += row.amount;
    else if (isPayment(row.transcode))
        totals.payments += row.amount;
}

struct Napage : Record {
    RECORD(Napage);
    COLUMN(number, Text<10>);
    COLUMN(c_name, Text<40>);
    COLUMN(invoicenbr, Integer<10>);
    COLUMN(amount, Money);
    COLUMN(transdate, Date);
    COLUMN(duedate, Date);
    COLUMN(age, Integer<6>);
};

struct Apexp : Aptrans {
    DERIVED_RECORD(Apexp, Aptrans);
    COLUMN(ledger, Text<40>); // the account's name in capitals, by which the report groups
};

// The columns up to the fax number come from the payee and the last four from the diary row, which
// is why the report fills a line in two steps.
struct Callback : Record {
    RECORD(Callback);
    COLUMN_FROM(number, Apcustmr);
    COLUMN_FROM(name, Apcustmr);
    COLUMN_FROM(address1, Apcustmr);
    COLUMN_FROM(address2, Apcustmr);
    COLUMN_FROM(city, Apcustmr);
    COLUMN_FROM(state, Apcustmr);
    COLUMN_FROM(zipcode, Apcustmr);
    COLUMN_FROM(cname1, Apcustmr);
    COLUMN_FROM(cphone1, Apcustmr);
    COLUMN_FROM(cname2, Apcustmr);
    COLUMN_FROM(cphone2, Apcustmr);
    COLUMN_FROM(faxnumber, Apcustmr);
    COLUMN_FROM(intial, Apcontac);
    COLUMN_FROM(date, Apcontac);
    COLUMN_FROM(callback, Apcontac);
    COLUMN_FROM(action, Apcontac);
};

struct Apcheckreg : Record {
    RECORD(Apcheckreg);
    COLUMN(transdate, Date);
    COLUMN(amount, Money);
    COLUMN(transcode, Text<3>);
    COLUMN(c_name, Text<40>);
    COLUMN(bank_acct, Text<10>);
    COLUMN(bank_name, Text<60>);
    COLUMN(number, Text<10>);
    COLUMN(cknumber, Text<10>);
    COLUMN(cknumber2, Integer<12>);
};

struct ErHealth : Record {
    RECORD(ErHealth);
    COLUMN(snp_ckdate, Date);
    COLUMN(eramount, Money);
    COLUMN(eeamount, Money);
    COLUMN(snp_number, Text<9>);
    COLUMN(last_four, Text<4>);
    COLUMN(emp_name, Text<40>);
};

auto payeesByNumber(const Database& db)
{
    return db.from(apcustmr).byKey(&Apcustmr::number);
}

} // namespace

// Besides building the report, this stores the totals up to asOf on the payees, so a run for an
// earlier date puts back earlier figures.
Report openap(const Database& db, Date asOf)
{
    std::map<std::string, PayeeTotals> byPayee;
    PayeeTotals grand;
    db.from(aptrans)
        .where(col(&Aptrans::transdate) <= asOf)
        .only({&Aptrans::number, &Aptrans::transcode, &Aptrans::amount})
        .each([&](const Aptrans& row) {
            count(byPayee[row.number], row);
            // The grand totals take in rows whose number has no payee and payees that the list
            // leaves out, so they can differ from the sum of the listed payees.
            count(grand, row);
        });

    std::vector<Apcustmr> payees = db.from(apcustmr).orderBy({&Apcustmr::name}).all();
    std::vector<Apcustmr> changed;
    for (Apcustmr& payee : payees) {
        // The lookup creates zero totals for a payee without rows, which clears figures left from
        // an earlier run.
        const PayeeTotals& totals = byPayee[payee.number];
        if (payee.currchg == totals.charges && payee.currcrd == totals.payments)
            continue;
        payee.currchg = totals.charges;
        payee.currcrd = totals.payments;
        changed.push_back(payee);
    }
    if (!changed.empty())
        db.transaction([&] {
            for (Apcustmr& payee : changed)
                db.overwrite(apcustmr, payee, {&Apcustmr::currchg, &Apcustmr::currcrd});
        });
    // Removed after the update, so these payees keep current totals although they are not listed.
    std::erase_if(payees, [](const Apcustmr& payee) { return upper(trimmed(payee.code)) == payeekind::bankTwin; });
    return Report{"openap", std::move(payees)}
        .set("mmdate", asOf)
        .set("mt_charges", grand.charges)
        .set("mt_ytd", grand.payments);
}

// Groups the ledger rows up to asOf by payee and invoice and gives one result per group, settled
// invoices included. Rows are loaded in a lean form, sorted so that a group is contiguous, and
// then walked group by group.
std::vector<AgedInvoice> agedInvoices(const Database& db, Date asOf, Date today)
{
    // Payee names once each, and of each row only what the grouping and the sums need.
    std::map<std::string, std::string, std::less<>> names;
    db.from(apcustmr).only({&Apcustmr::number, &Apcustmr::name}).each([&](const Apcustmr& payee) {
        names.try_emplace(payee.number, payee.name);
    });
    static const std::string noName;
    struct Line {
        // Points into names or at noName. Map nodes do not move and noName is static, so the
        // pointers hold through the sort and the grouping.
        const std::string* name;
        std::string number;
        std::int64_t invoice;
        int code;
        Decimal amount;
        Date transdate;
        Date duedate;
    };
    std::vector<Line> rows;
    db.from(aptrans)
        .where(col(&Aptrans::transdate) <= asOf)
        .only({&Aptrans::number, &Aptrans::invoicenbr, &Aptrans::transcode, &Aptrans::amount, &Aptrans::transdate,
               &Aptrans::duedate})
        .each([&](const Aptrans& row) {
            const auto payee = names.find(row.number);
            rows.push_back({payee == names.end() ? &noName : &payee->second, row.number, row.invoicenbr,
                            static_cast<int>(val(row.transcode).whole()), row.amount, row.transdate, row.duedate});
        });
    // The payee number follows the name so that two payees of the same name do not mix their
    // invoices.
    std::ranges::stable_sort(rows, [](const Line& a, const Line& b) {
        if (const auto order = *a.name <=> *b.name; order != 0)
            return order < 0;
        if (const auto order = a.number <=> b.number; order != 0)
            return order < 0;
        return a.invoice < b.invoice;
    });

    const auto isCharge = [](int code) { return 300 <= code && code <= 699; };
    const auto isPaid = [](int code) { return (0 <= code && code <= 299) || (700 <= code && code <= 799); };
    std::vector<AgedInvoice> invoices;
    for (auto group = rows.begin(); group != rows.end();) {
        const auto end = std::find_if(group, rows.end(), [&](const Line& line) {
            return line.invoice != group->invoice || line.number != group->number;
        });
        Decimal balance;
        Date oldest;
        Date due;
        // A charge of 300.00 on January 5 and a payment of 120.00 on January 20 leave 180.00,
        // dated January 5. Codes outside the ranges affect neither the balance nor the dates.
        for (auto line = group; line != end; ++line) {
            const bool charge = isCharge(line->code);
            if (!charge && !isPaid(line->code))
                continue;
            balance += charge ? line->amount : -line->amount;
            // A payment can set this date too when it is older than the charges.
            if (oldest.empty() || line->transdate < oldest)
                oldest = line->transdate;
            if (500 <= line->code && line->code <= 599 && !line->duedate.empty() &&
                (due.empty() || line->duedate < due))
                due = line->duedate;
        }
        // asOf may lie after today, and then an invoice whose oldest row is in the future is dated
        // today. The age still runs to asOf: from January 5 to February 4 it is 30 days.
        if (!oldest.empty() && oldest > today)
            oldest = today;
        // A group holds at least its first row, so this exists. When no row counted, oldest is
        // empty and the age is 0.
        const Line& last = *(end - 1);
        invoices.push_back({.number = last.number,
                            .c_name = *last.name,
                            .invoicenbr = last.invoice,
                            .amount = balance,
                            .transdate = oldest,
                            .duedate = due,
                            .age = oldest.empty() ? 0 : asOf - oldest});
        group = end;
    }
    return invoices;
}

Report apage(const Database& db, Date asOf, Date today)
{
    std::vector<Napage> lines;
    for (const AgedInvoice& invoice : agedInvoices(db, asOf, today)) {
        // A zero balance is dropped here because agedInvoices returns settled invoices as well.
        if (invoice.amount == 0)
            continue;
        lines.push_back({.number = invoice.number,
                         .c_name = invoice.c_name,
                         .invoicenbr = invoice.invoicenbr,
                         .amount = invoice.amount,
                         .transdate = invoice.transdate,
                         .duedate = invoice.duedate,
                         .age = invoice.age});
    }
    return Report{"apage", std::move(lines)}.set("mmdate", asOf);
}

namespace {

// Builds both charge reports. With everyCharge, each charge is kept, and a blank account is taken
// from the payee; without it, the charges whose account begins with 5 remain, and account and
// payee names are sorted in capitals.
Report chargesReport(const Database& db, DateRange period, bool everyCharge)
{
    const auto payees = payeesByNumber(db);
    std::vector<Apexp> rows;
    db.from(aptrans).where(apcode::charges.holds(&Aptrans::transcode)).each([&](const Aptrans& row) {
        Apexp copy = copyByName<Apexp>(row);
        if (everyCharge && isBlank(copy.lednum)) {
            if (const auto payee = payees.find(row.number); payee != payees.end()) {
                // This changes the report's copy, not the ledger. A charge whose payee is not
                // found keeps its blank account.
                copy.lednum = payee->second.lednum;
                copy.ledname = payee->second.ledname;
            }
        }
        if (!everyCharge && !trimmed(copy.lednum).starts_with('5'))
            return;
        copy.ledger = everyCharge ? std::string(copy.ledname) : upper(copy.ledname);
        rows.push_back(std::move(copy));
    });
    std::ranges::stable_sort(rows, [everyCharge](const Apexp& a, const Apexp& b) {
        const auto key = [everyCharge](const Apexp& row) {
            // The date by its text, month first: one payee's charges of one month and day in two years together.
            return std::tuple(row.ledger, everyCharge ? std::string(row.c_name) : upper(row.c_name),
                              row.transdate.text());
        };
        return key(a) < key(b);
    });
    std::erase_if(rows, [&](const Apexp& row) { return !period.contains(row.transdate); });
    // The payees go along whole, related by number, so the report can reach columns that the
    // charge rows lack.
    std::vector<Apcustmr> related;
    for (const auto& [number, payee] : payees)
        related.push_back(payee);
    return Report{"apexpled", std::move(rows)}
        .set("sdate", period.first)
        .set("fdate", period.last)
        .relate("payee", std::move(related), &Apcustmr::number, "number");
}

} // namespace

Report chargesByLedger(const Database& db, DateRange period)
{
    return chargesReport(db, period, false);
}

Report apexpled(const Database& db, DateRange period)
{
    return chargesReport(db, period, true);
}

Report diffapck(const Database& db, bool unmatchedOnly)
{
    // The relation of the cross-check listing, whose layout this program shares.
    std::vector<maintenance::CrossCheckLine> lines = maintenance::crossCheck(db, maintenance::Listed::Payables);
    if (unmatchedOnly)
        std::erase_if(lines, [](const maintenance::CrossCheckLine& line) { return !maintenance::differs(line); });
    return Report{"DIFFAPCK", std::move(lines)};
}

Report callbackap(const Database& db, DateRange period, const std::optional<std::string>& initials)
{
    const auto payees = payeesByNumber(db);
    std::vector<Callback> lines;
    db.from(apcontac).where(col(&Apcontac::callback).within(period)).each([&](const Apcontac& contact) {
        const auto found = payees.find(contact.number);
        // A diary row whose number matches no payee is left out.
        if (found == payees.end())
            return;
        // No initials means everyone's calls. Case and outer blanks do not count, so " ab" matches
        // "AB".
        if (initials && upper(trimmed(contact.intial)) != upper(trimmed(*initials)))
            return;
        Callback line = copyByName<Callback>(found->second);
        line.intial = contact.intial;
        line.date = contact.date;
        line.callback = contact.callback;
        line.action = contact.action;
        lines.push_back(std::move(line));
    });
    // Calls on the same payee follow the date of the diary row, not the callback date that the
    // period tests.
    std::ranges::stable_sort(lines, {}, [](const Callback& line) { return std::tuple(line.name, line.date); });
    return Report{"callbackap", std::move(lines)}.set("sdate", period.first).set("fdate", period.last);
}

Report apcheckreg(const Database& db, DateRange period)
{
    std::vector<Apcheckreg> lines;
    db.from(aptrans).where(col(&Aptrans::transdate).within(period)).each([&](const Aptrans& row) {
        const std::string code = row.transcode;
        // Compared as text, which for codes of three digits gives the numeric order.
        if (code < "100" || code > "199")
            return;
        Apcheckreg line = copyByName<Apcheckreg>(row);
        line.cknumber2 = checkNumberValue(row.cknumber);
        lines.push_back(std::move(line));
    });
    // Within a bank account and day, checks go by the value of their number: 999 comes before
    // 1000, which as text it would not. Numbers without leading digits come first, as 0.
    std::ranges::stable_sort(lines, {}, [](const Apcheckreg& line) {
        return std::tuple(std::string(line.bank_acct), line.transdate, line.cknumber2);
    });
    return Report{"apcheckreg", std::move(lines)}.set("sdate", period.first).set("fdate", period.last);
}

Report erHealth(const Database& db, DateRange period)
{
    // A code without a row in the table counts as not flagged.
    const auto healthCare = [&](const char* code) {
        const auto row = db.find(prdedtxt, &Prdedtxt::t_dedcode, std::string(code));
        return row && row->hc;
    };
    const bool x = healthCare("X"), seven = healthCare("7"), eight = healthCare("8"), nine = healthCare("9");
    std::vector<ErHealth> lines;
    db.from(prsnpsht).where(col(&Check::snp_ckdate).within(period)).each([&](const Check& check) {
        ErHealth line{.snp_ckdate = check.snp_ckdate,
                      .snp_number = check.snp_number,
                      .last_four = mid(check.snp_number, 5, 4),
                      .emp_name = check.snp_ename};
        // With X and 8 flagged, deductions of 40.00 and 10.00 and benefits of 100.00 and 25.00
        // give 50.00 in eeamount and 125.00 in eramount.
        const auto add = [&](bool flagged, Decimal deduction, Decimal benefit) {
            if (flagged) {
                line.eeamount += deduction;
                line.eramount += benefit;
            }
        };
        add(x, check.snp_dedx, check.snp_benx);
        add(seven, check.snp_ded7, check.snp_ben7);
        add(eight, check.snp_ded8, check.snp_ben8);
        add(nine, check.snp_ded9, check.snp_ben9);
        // A check with nothing under the flagged codes gives no line; an amount on one side is
        // enough.
        if (line.eeamount != 0 || line.eramount != 0)
            lines.push_back(std::move(line));
    });
    // The check date by its text, month first, as the charges by ledger go.
    std::ranges::stable_sort(
        lines, {}, [](const ErHealth& line) { return std::tuple(std::string(line.emp_name), line.snp_ckdate.text()); });
    return Report{"er_health", std::move(lines)}.set("sdate", period.first).set("fdate", period.last);
}

// Lists the whole table in the order the query gives, with no period or other parameter.
Report aptrslog(const Database& db)
{
    return Report{"aptrslog", db.from(apvdhist).all()};
}

} // namespace talvs::payables
