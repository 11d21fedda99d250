/*
 * Builds the rows of Sales By Invoice with their costs and markups, grouped by staffer or by
 * salesperson. salesLines() picks lines by run date, prices each one, settles who it belongs to,
 * and then writes the markups of its invoice, client, group and whole report onto every row.
 * salesReport() takes those finished rows, tests the period again on the invoice's date, and sets
 * the layout's parameters. The order inside salesLines() matters, because several fields are
 * overwritten along the way.
 */
#include "profitability/sales_by_invoice.h"

#include "data/job_orders.h"
#include "data/timecards.h"
#include "data/users.h"
#include "data/workers_comp.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <algorithm>

namespace talvs::profitability {
namespace {

// Decides the grouping: by `tookit` in these modes, by `salescode` in the others.
bool isStafferMode(SalesMode mode)
{
    return mode == SalesMode::OneStaffer || mode == SalesMode::AllStaffers;
}

/// The sums of a set of rows.
struct Sums {
    // Markups of a group come from its summed amounts, not from averaging the rows' percentages,
    // so large lines weigh more than small ones.
    Decimal paid, billed, payburd, workcomp, ovrhead;

    void add(const SalesLine& line)
    {
        paid += line.paid, billed += line.billed, payburd += line.payburd, workcomp += line.workcomp;
        ovrhead += line.ovrhead;
    }
    Decimal without() const { return markupOver(billed, paid, paid + payburd + workcomp); }
    Decimal with() const { return markupOver(billed, paid, paid + payburd + workcomp + ovrhead); }
};

} // namespace

// Billed 150 over a cost of 120 gives (150 / 120 - 1) * 100 = 25 per cent. When nothing was paid
// or billed there is no meaningful ratio, and noFigure marks that.
Decimal markupOver(Decimal billed, Decimal paid, Decimal cost)
{
    if (paid == 0 || billed == 0)
        return noFigure;
    return ((billed / cost - 1) * 100).rounded(4);
}

// Two empty outcomes are kept apart: nullopt when no line matched the codes, period and client,
// and an empty vector when lines matched but none belonged to the chosen staffer or salesperson.
std::optional<std::vector<SalesLine>> salesLines(const Database& db, const SalesRequest& request,
                                                 const Factors& factors)
{
    const Lookups lookups = Lookups::read(db);
    const auto chosen = db.from(arinvbak).where(col(&Arinvrcd::transcode).in(request.codes) &&
                                                col(&Arinvrcd::batchdate).within(request.period));
    // Counted first: the lines are wide, and a vector that grew to hold them would move them all more than once.
    std::vector<SalesLine> lines;
    // The count is an upper bound, as the client tests below may still skip lines.
    lines.reserve(static_cast<std::size_t>(chosen.count()));
    chosen.each([&](const Arinvrcd& source) {
        const Arcustmr* client = lookups.client(source.number);
        if (!client || !isChosenClient(request.client, source.number))
            return;
        SalesLine& line = lines.emplace_back();
        // Copies the invoice line into the base part of the row; the fields that a SalesLine adds
        // are filled afterwards.
        static_cast<Arinvrcd&>(line) = source;
        line.name = client->name;
        line.location = client->location;
        line.salescode = client->csalesman;
    });
    if (lines.empty())
        return std::nullopt;
    // Each line's place by client, job order, employee and run date, taken before the invoice's date replaces the
    // run's: within a group and client, lines of an invoice keep that order.
    std::vector<std::size_t> byName(lines.size());
    // Turns a sorted list of indexes into a rank for each row: a sorted order of 2, 0, 1 yields
    // the ranks 1, 2, 0. The ranks refer to present positions, so the rows must not move before
    // the sort that uses them.
    for (std::size_t place = 0;
         const std::size_t line : sortedOrder(lines, [](const SalesLine& line) {
             return std::tuple(line.name, line.joborder, line.emplname, line.batchdate, Descending{line.transcode});
         }))
        byName[line] = place++;

    const auto orders = db.from(joborder).byKey(&Joborder::jobno);
    for (SalesLine& line : lines) {
        const bool nonTaxable = line.transcode == paycode::nonTaxable;
        // A line flagged `pay_bill` bills nothing but keeps its pay and burden.
        const Decimal billing = line.pay_bill ? Decimal{} : line.billrate * line.units;
        line.billed = billing.cents();
        line.paid = (line.payrate * line.units).cents();
        line.payburd = nonTaxable ? Decimal{} : (line.payrate * line.units * factors.addperc).cents();
        // The dollar amount is added on every taxable line, not once per report. With factors of
        // 0.10 and 2 dollars, a billing of 400 carries 42, and a line that bills nothing still
        // carries 2.
        line.ovrhead = nonTaxable ? Decimal{} : (billing * factors.addbperc + factors.adddoll).cents();
        // The line's own markup counts pay and burden only, without workers' comp or overhead, and
        // falls back to 0 instead of noFigure. Billed 150 against 100 paid and 20 burden gives 25.
        line.theavg = line.paid != 0 && line.billed != 0
                          ? ((line.billed / (line.paid + line.payburd) - 1) * 100).rounded(4)
                          : Decimal{};

        // From here on the row carries its invoice's date; the run's date has already served for
        // the query and the ranks.
        line.batchdate = lookups.invoiceDate(line.invcenbr);
        const Wkcodes* code = lookups.compCode(line.skillcode);
        line.wccode = code ? code->wccode : "";
        line.wcrate = code ? code->wcrate : Decimal{};
        line.wccost = nonTaxable ? Decimal{} : line.wcrate * line.payrate * line.units;
        line.workcomp = getbill(line.transcode, line.units, line.payrate, line.wcrate).cents();

        // The line's own staffer wins, then the job order's. Only a name taken from the job order
        // is put in upper case, and only for the summary.
        if (isBlank(line.tookit)) {
            const auto order = orders.find(line.joborder);
            const std::string staffer = order == orders.end() ? "" : order->second.tookit;
            line.tookit = request.summary ? upper(staffer) : staffer;
        }
        // Lines with no staffer anywhere share one placeholder and so form a group of their own.
        if (isBlank(line.tookit))
            line.tookit = blankStaffer;
    }

    const bool byStaffer = isStafferMode(request.mode);
    // The row's index is worked out from its address, which is right only while each key is taken
    // with the rows still in their original places.
    sortRows(lines, [&](const SalesLine& line) {
        return std::tuple(byStaffer ? line.tookit : line.salescode, line.c_name, line.invcenbr,
                          byName[static_cast<std::size_t>(&line - lines.data())]);
    });
    if (byStaffer) {
        const auto users = db.from(datadict).byKey(&Datadict::name);
        for (SalesLine& line : lines) {
            const auto user = users.find(line.tookit);
            // A staffer without a user record gets a commission of 0 and keeps the row.
            line.comm = user == users.end() ? Decimal{} : user->second.commision;
        }
        if (request.mode == SalesMode::OneStaffer)
            std::erase_if(lines, [&](const SalesLine& line) { return line.tookit != request.theans; });
    } else {
        const auto salespeople = db.from(arslsman).byKey(&Arslsman::code);
        // The salesperson's name replaces the staffer in `tookit`, so the grouping below reads one
        // field in every mode. The filter after it still goes by code, which is left as it was.
        for (SalesLine& line : lines) {
            const auto person = salespeople.find(line.salescode);
            line.tookit = person == salespeople.end() ? "" : person->second.name;
            line.comm = person == salespeople.end() ? Decimal{} : person->second.commision;
        }
        if (request.mode == SalesMode::OneSalesperson)
            std::erase_if(lines, [&](const SalesLine& line) { return line.salescode != request.mycode; });
    }
    if (lines.empty())
        return lines;

    // One pass in group, client and invoice order finds each figure once, at the end of its run of rows.
    if (!byStaffer) // rows of one staffer are together already
        sortRows(lines, [](const SalesLine& line) { return std::tuple(line.tookit); });
    // An index list lets the pass below walk the runs while the rows stay where they are.
    const std::vector<std::size_t> order =
        sortedOrder(lines, [](const SalesLine& line) { return std::tuple(line.tookit, line.c_name, line.invcenbr); });
    // The report's totals are needed before the pass, since each row receives them as it is
    // visited.
    Sums report;
    for (const SalesLine& line : lines)
        report.add(line);
    const Decimal reportWithout = report.without(), reportWith = report.with();
    Sums group, client, invoice;
    std::size_t groupStart = 0, clientStart = 0, invoiceStart = 0;
    // Writes a finished run's figures to each of its rows, then clears the sums and moves the
    // start past it. An invoice on places 0 to 2 has all three rows written when place 2 is
    // reached, and the next run starts at 3.
    const auto settle = [&](Sums& sums, std::size_t& start, std::size_t last, auto write) {
        for (std::size_t j = start; j <= last; ++j)
            write(lines[order[j]], sums);
        sums = {}, start = last + 1;
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        SalesLine& line = lines[order[i]];
        group.add(line), client.add(line), invoice.add(line);
        line.savg = reportWithout, line.s2avg = reportWith;
        const SalesLine* next = i + 1 < order.size() ? &lines[order[i + 1]] : nullptr;
        // The end of an outer run also ends the inner ones, so an invoice number that recurs under
        // the next client is not merged with this one. The same chain keeps `next` from being read
        // when it is null.
        const bool groupEnds = !next || next->tookit != line.tookit;
        const bool clientEnds = groupEnds || next->c_name != line.c_name;
        const bool invoiceEnds = clientEnds || next->invcenbr != line.invcenbr;
        if (invoiceEnds)
            settle(invoice, invoiceStart, i,
                   [](SalesLine& row, const Sums& sums) { row.iavg = sums.without(), row.i2avg = sums.with(); });
        if (clientEnds)
            settle(client, clientStart, i,
                   [](SalesLine& row, const Sums& sums) { row.cavg = sums.without(), row.c2avg = sums.with(); });
        if (groupEnds)
            settle(group, groupStart, i,
                   [](SalesLine& row, const Sums& sums) { row.tavg = sums.without(), row.t2avg = sums.with(); });
    }
    return lines;
}

Report salesReport(std::vector<SalesLine> lines, const SalesRequest& request, const Factors& factors)
{
    // The query went by run date, so rows are tested again by the invoice's date, and one without
    // a date is dropped. The markups stay as salesLines() wrote them.
    std::erase_if(lines, [&](const SalesLine& line) {
        return line.batchdate.empty() || !request.period.contains(line.batchdate) ||
               !isChosenClient(request.client, line.number);
    });
    // At most one of the four mode flags below is true, while `by_salesperson` holds for each mode
    // that is not a staffer's.
    const auto is = [&](SalesMode mode) { return request.mode == mode; };
    return Report{request.summary ? "news2" : "NEWSALES", std::move(lines)}
        .set("theans", request.theans)
        .set("mycode", request.mycode)
        .set("myname", request.myname)
        .set("thecomm", Decimal{})
        .set("sdate", request.period.first)
        .set("fdate", request.period.last)
        .set("startdate", request.period.first)
        .set("enddate", request.period.last)
        .set("onesales", is(SalesMode::OneSalesperson))
        .set("allsales", is(SalesMode::AllSalespeople))
        .set("byint", is(SalesMode::OneStaffer))
        .set("allint", is(SalesMode::AllStaffers))
        .set("by_salesperson", !isStafferMode(request.mode))
        .set("addbperc", factors.addbperc)
        .set("addperc", factors.addperc)
        .set("adddoll", factors.adddoll)
        .summaryOnly();
}

} // namespace talvs::profitability
