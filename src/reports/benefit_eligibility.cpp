/*
 * Adds up posted hours per employee for each benefit and reports those who reach the required
 * hours. The lines that postedBenefitHours reads can serve all the benefits: benefitReports passes
 * the same ones to benefitReport for each, where benefitTotals picks those that fit its codes,
 * weeks and client. The criteria start from defaults and travel as text between saved and
 * restored, which must agree on the order of the fields.
 */
#include "reports/benefit_eligibility.h"

#include "data/clients.h"
#include "data/employees.h"
#include "data/timecards.h"
#include "platform/core/text.h"
#include "reports/frame.h"

#include <map>

namespace talvs::reports {

std::vector<std::string> Benefit::codes() const
{
    // With no tick the list stays empty, so no line matches and the benefit yields no report.
    std::vector<std::string> chosen;
    if (regular)
        chosen.emplace_back("R");
    if (overtime)
        chosen.emplace_back("OT");
    if (doubleTime)
        chosen.emplace_back("DT");
    return chosen;
}

BenefitCriteria BenefitCriteria::defaults(Date today)
{
    BenefitCriteria criteria;
    // Only the weeks are filled in; the names stay blank, so each benefit is off until it is given
    // one.
    for (Benefit& benefit : criteria.benefits)
        benefit.weeks = {today - 365, today};
    return criteria;
}

// A line for each benefit: name, hours, the three ticks and the two dates, separated by tabs.
std::string BenefitCriteria::saved() const
{
    std::vector<std::string> lines;
    for (const Benefit& benefit : benefits) {
        lines.push_back(
            joined({benefit.name, benefit.hours.text(), benefit.regular ? "1" : "0", benefit.overtime ? "1" : "0",
                    benefit.doubleTime ? "1" : "0", benefit.weeks.first.text(), benefit.weeks.last.text()},
                   "\t"));
    }
    return joined(lines, "\n");
}

BenefitCriteria BenefitCriteria::restored(std::string_view text, Date today)
{
    BenefitCriteria criteria = defaults(today);
    const std::vector<std::string> lines = split(text, '\n');
    if (lines.size() != count)
        return criteria;
    for (int row = 0; row < count; ++row) {
        const std::vector<std::string> parts = split(lines[static_cast<std::size_t>(row)], '\t');
        // One bad row discards the whole text. Fresh defaults are returned because criteria may
        // already hold rows restored earlier in the loop.
        if (parts.size() != 7)
            return defaults(today);
        const std::optional<Decimal> hours = Decimal::parse(parts[1]);
        const std::optional<Date> first = Date::parse(parts[5]);
        const std::optional<Date> last = Date::parse(parts[6]);
        if (!hours || !first || !last)
            return defaults(today);
        criteria.benefits[static_cast<std::size_t>(row)] = {.name = parts[0],
                                                            .hours = *hours,
                                                            .regular = parts[2] == "1",
                                                            .overtime = parts[3] == "1",
                                                            .doubleTime = parts[4] == "1",
                                                            .weeks = {*first, *last}};
    }
    return criteria;
}

std::vector<BenefitHours> postedBenefitHours(const Database& db)
{
    // The order decides which line comes first for an employee, and benefitTotals takes the
    // total's other columns from that line.
    return selectRows<BenefitHours>(
        db.from(postback)
            .join(premploy, col(&Premploy::emp_number) == col("postback.employee"))
            .where(col("postback.transcode").in(std::vector<Value>{Value("R"), Value("DT"), Value("OT")}))
            .orderBy({&Premploy::emp_name, col("postback.transcode")}),
        {{"emp_name", col(&Premploy::emp_name)},
         {"employee", col("postback.employee")},
         {"transcode", col("postback.transcode")},
         {"units", col("postback.units")},
         {"wkenddate", col("postback.wkenddate")},
         {"number", col("postback.number")},
         {"c_name", col("postback.c_name")}});
}

std::vector<BenefitHours> benefitTotals(const std::vector<BenefitHours>& lines, const Benefit& benefit,
                                        std::string_view client)
{
    const std::vector<std::string> codes = benefit.codes();
    const std::string company = trimmed(client);
    // Per employee number, so that two employees of one name stay apart; the lines come in name order already.
    std::vector<BenefitHours> totals;
    // Holds positions in totals rather than pointers, which would dangle when push_back moves the
    // vector's storage.
    std::map<std::string, std::size_t, std::less<>> byEmployee;
    for (const BenefitHours& line : lines) {
        if (std::ranges::find(codes, trimmed(line.transcode)) == codes.end() || line.wkenddate < benefit.weeks.first ||
            benefit.weeks.last < line.wkenddate || (!company.empty() && trimmed(line.number) != company))
            continue;
        // The size before the push is the position the new total will take. The first line is
        // copied with its units and only later ones are added: with R and OT ticked, lines of OT 5
        // and R 30 copy 5 and then add 30, giving 35.
        const auto [at, isNew] = byEmployee.try_emplace(line.employee, totals.size());
        if (isNew)
            totals.push_back(line);
        else
            totals[at->second].units += line.units;
    }
    // Keeps the name order even for lines given in another order; being stable, it leaves
    // employees of one name in the order they first appeared.
    std::ranges::stable_sort(totals, {}, [](const BenefitHours& total) { return total.emp_name; });
    return totals;
}

std::optional<Report> benefitReport(const std::vector<BenefitHours>& lines, const Benefit& benefit,
                                    std::string_view client, const std::string& location)
{
    if (trimmed(benefit.name).empty())
        return std::nullopt;
    std::vector<BenefitHours> totals = benefitTotals(lines, benefit, client);
    if (totals.empty())
        return std::nullopt;
    std::string codes;
    for (const std::string& code : benefit.codes())
        codes += padded(code, 3);
    // The hours are tested here and not in benefitTotals, so when all employees fall short a
    // report is still returned, with no rows to show. With 40 hours required, a total of 40.00 is
    // listed and 39.99 is not.
    return Report{"genben", std::move(totals)}
        .where(col(&BenefitHours::units) >= benefit.hours)
        .set("repname", benefit.name)
        .set("nohours", benefit.hours)
        .set("ourdate", benefit.weeks.first)
        .set("ouredate", benefit.weeks.last)
        .set("mycodes", codes)
        .set("cust", std::string(trimmed(client)))
        .set("alocation", location);
}

std::vector<Report> benefitReports(const Database& db, const std::vector<BenefitHours>& lines,
                                   const BenefitCriteria& criteria, std::string_view client)
{
    std::string location;
    if (!trimmed(client).empty()) {
        // A client number that is not found leaves the location empty, and the reports are still
        // made.
        if (const auto found = db.from(arcustmr).where(trimmed(col(&Arcustmr::number)) == trimmed(client)).first())
            location = found->location;
    }
    std::vector<Report> reports;
    for (const Benefit& benefit : criteria.benefits) {
        // Benefits without a report are skipped, so a position in the result need not match the
        // benefit's row in the criteria.
        if (std::optional<Report> report = benefitReport(lines, benefit, client, location))
            reports.push_back(std::move(*report));
    }
    return reports;
}

} // namespace talvs::reports
