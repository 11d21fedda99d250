/*
 * Sets the quarter's federal liabilities against what has been posted for four tax payees and lets
 * the user post each difference. recon_ holds the inputs (liabilities, quarter, deposit method and
 * payees) and sums_ holds what qtrrecon last read for them; the row figures are worked out from
 * the two whenever they are shown. The constructor must fill recon_ before its first qtrrecon
 * call. After that, sums_ is read again by Get Balances and around each transfer, and printing
 * uses it as it stands.
 */
#include "quarterly/forms/reconciliation_form.h"

#include "data/company.h"
#include "platform/printing/report.h"
#include "platform/store/query.h"
#include "quarterly/forms/prompts.h"
#include "shell/dates.h"

namespace talvs::quarterly {

namespace {

constexpr int amountCharacters = 12;

// The two rows that lose their own payee while the combined federal deposit is on. The callers
// join this with whmeth: with it on, FICA and Medicare are closed to a choice of payee, while
// Federal and Unemployment stay open.
bool separatesFica(ReconRow row)
{
    return row == ReconRow::Fica || row == ReconRow::Medicare;
}

} // namespace

ReconciliationForm::ReconciliationForm(Workstation& station, const QuarterLiabilities& liabilities, int mwhqtr,
                                       int myyear)
    : Screen(station, "Quarterly Reconciliation ")
{
    recon_.liabilities = liabilities;
    recon_.mwhqtr = mwhqtr;
    recon_.myyear = myyear;
    addReversalCode(db(), apcode::quarterlyReconciliation);
    recon_.whmeth = readCompany(db()).fedeposit;
    recon_.payees = savedPayees(db());
    // Comes last of the loads, since it takes the whole of recon_, with the deposit method and the
    // saved payees.
    sums_ = qtrrecon(db(), recon_);

    setContents(Column{
        Label{[this] {
            if (recon_.mwhqtr == 0) // nothing regenerated yet: there is no quarter to name
                return std::string("No quarter totals: re-generate the quarter totals first");
            return "Quarter " + std::to_string(recon_.mwhqtr) + " of " + std::to_string(recon_.myyear);
        }}.heading(),
        Row{liabilityBlock(), payeeBlock()}.shares({0, 1}),
        Row{shown([this] { return std::string("Combined Federal Deposit Is ") + (recon_.whmeth ? "On" : "Off"); })
                .named("Combined Federal Deposit")
                .characters(34),
            Stretch{}, Button{"Get Balances", [this] { getBalances(); }},
            Button{"Print", [this] { printReconciliation(); }}},
    });
    setOpeningSize(1200, 0);
}

Item ReconciliationForm::liabilityBlock()
{
    const auto money = [this](const char* caption, std::function<Decimal()> amount) {
        return Labelled{caption, shown(std::move(amount)).characters(amountCharacters).named(caption)};
    };
    // Refers to the member, not to a local copy, because the lambdas below keep the reference and
    // run long after this method has returned.
    const QuarterLiabilities& owed = recon_.liabilities;
    return Group{"Quarter Liabilities",
                 Fields{money("Employee Federal Withheld", [&owed] { return owed.empfedwh.cents(); }),
                        money("Employee FICA Withheld", [&owed] { return owed.empfica.cents(); }),
                        money("Employee Medicare Withheld", [&owed] { return owed.empmed.cents(); }),
                        money("Employer FICA Contribution", [&owed] { return owed.ourfica.cents(); }),
                        money("Employer Medicare Contribution", [&owed] { return owed.ourmed.cents(); }),
                        money("Employer Unemployment Contribution", [&owed] { return owed.ourun.cents(); }),
                        money("FICA Total", [&owed] { return ficaTotal(owed); }),
                        money("Medicare Total", [&owed] { return medicareTotal(owed); }),
                        money("Total Amount To Pay", [&owed] { return totalToPay(owed); })}};
}

/// A column for each heading, so that the headings stand over their boxes.
Item ReconciliationForm::payeeBlock()
{
    // The block is built by columns while payeeRow gives a row, so the loop below deals each row's
    // cells out over the columns. The six entries here must match the cells of payeeRow in number
    // and order: button, payee, quarter total, balance, owe, transfer. The line breaks in the
    // headings keep them all two lines high, so that the rows line up.
    std::array<Items, 6> columns{Items{Label{"\n"}},
                                 Items{Label{"\nPayee"}.bold()},
                                 Items{Label{"\nQTR Total"}.bold()},
                                 Items{Label{"\nBalance"}.bold()},
                                 Items{Label{"Actually\nOwe"}.bold()},
                                 Items{Label{"\n"}}};
    const std::pair<ReconRow, const char*> rows[] = {{ReconRow::Federal, "Fed W/H"},
                                                     {ReconRow::Fica, "FICA"},
                                                     {ReconRow::Medicare, "Medicare"},
                                                     {ReconRow::Unemployment, "Unemploy"}};
    for (const auto& [row, caption] : rows) {
        Items cells = payeeRow(row, caption);
        for (std::size_t column = 0; column < columns.size(); ++column)
            columns[column].push_back(std::move(cells[column]));
    }
    Items block;
    for (Items& column : columns)
        block.push_back(Column{std::move(column)});
    // The payee name, the second column, takes the spare width; the others keep their own.
    return Group{"Payees", Row{std::move(block)}.shares({0, 1, 0, 0, 0, 0})};
}

Items ReconciliationForm::payeeRow(ReconRow row, const char* caption)
{
    const std::string name = caption;
    // The pointer to member picks which figure a box shows. The figures are worked out anew at
    // each reading, so a box follows recon_ and sums_ without being told of a change.
    const auto amount = [this, row, name](const char* heading, Decimal RowFigures::*figure) {
        return Item(
            shown([this, row, figure] { return figures(row).*figure; }).characters(10).named(name + " " + heading));
    };
    return {Button{caption, [this, row] { choosePayee(row); }}.characters(9).enabledIf(
                [this, row] { return !(recon_.whmeth && separatesFica(row)); }),
            shown([this, row] { return recon_.whmeth && separatesFica(row) ? std::string() : recon_.payees[row].name; })
                .characters(24)
                .named(name + " payee"),
            amount("QTR Total", &RowFigures::due),
            amount("Balance", &RowFigures::balance),
            amount("Owe", &RowFigures::owed),
            Button{"Tran", [this, row] { transfer(row); }}.characters(6).named(name + " Tran").enabledIf([this, row] {
                return canPost(row, recon_);
            })};
}

void ReconciliationForm::choosePayee(ReconRow row)
{
    // Repeats the button's own condition, so the rule holds for any other caller too.
    if (recon_.whmeth && separatesFica(row))
        return;
    const Pick picked = call(screens::get_qapc, db());
    if (!picked)
        return;
    // The choice is kept twice, as the payee of this row and as the last pick, and both are saved
    // at once. Closing the picker without a choice has returned above and changes nothing.
    recon_.payees.lastPick = {picked->number, picked->name};
    recon_.payees[row] = recon_.payees.lastPick;
    savePayees(db(), recon_.payees);
}

// Posts the difference of one row in a fixed order: read the sums, stop if nothing is owed, ask
// for the date, post, read again. The date is asked for only when there is something to post.
void ReconciliationForm::transfer(ReconRow row)
{
    if (!canPost(row, recon_))
        return;
    sums_ = qtrrecon(db(), recon_); // another workstation may have posted since
    // Tested on the fresh sums, so a row that was settled elsewhere in the meantime ends here
    // instead of being posted a second time.
    if (figures(row).owed == 0)
        return;
    const Date date = datepick(*this, today());
    postDifference(db(), row, recon_, date);
    // Brings the new posting into sums_, so the row shows what is left after it.
    sums_ = qtrrecon(db(), recon_);
}

void ReconciliationForm::getBalances()
{
    // sums_ is a snapshot, and choosing a payee does not renew it; this is how the user brings the
    // balances up to date without posting.
    sums_ = qtrrecon(db(), recon_);
}

void ReconciliationForm::printReconciliation()
{
    const QuarterLiabilities& owed = recon_.liabilities;
    // The names given to set() are the report's own field names and must match its layout. Sums
    // are printed as last read, so the paper agrees with the screen at that moment.
    Report report{"qtrrec1", readCompany(db())};
    report.set("empfedwh", owed.empfedwh.cents())
        .set("empfica", owed.empfica.cents())
        .set("empmed", owed.empmed.cents())
        .set("ourfica", owed.ourfica.cents())
        .set("ourmed", owed.ourmed.cents())
        .set("ourun", owed.ourun.cents())
        .set("wepaidfd", sums_.wepaidfd)
        .set("wepaidfi", sums_.wepaidfi)
        .set("wepaidmd", sums_.wepaidmd)
        .set("wepaidun", sums_.wepaidun)
        .set("wepaid01", sums_.wepaid[0])
        .set("wepaid02", sums_.wepaid[1])
        .set("wepaid03", sums_.wepaid[2])
        .set("mfdname", recon_.payees[ReconRow::Federal].name)
        .set("mfiname", recon_.payees[ReconRow::Fica].name)
        .set("mmdname", recon_.payees[ReconRow::Medicare].name)
        .set("munname", recon_.payees[ReconRow::Unemployment].name)
        .set("whmeth", recon_.whmeth)
        .set("mwhqtr", recon_.mwhqtr)
        .set("myyear", recon_.myyear);
    const std::pair<ReconRow, const char*> rows[] = {
        {ReconRow::Federal, "fd"}, {ReconRow::Fica, "fi"}, {ReconRow::Medicare, "md"}, {ReconRow::Unemployment, "un"}};
    // The suffix completes the field names: Federal fills duefd and owefd, Unemployment fills
    // dueun and oweun. The figures come from the same function as the boxes on screen.
    for (const auto& [row, suffix] : rows) {
        const RowFigures figures = figuresOf(row, recon_, sums_);
        report.set(std::string("due") + suffix, figures.due).set(std::string("owe") + suffix, figures.owed);
    }
    print(std::move(report));
}

} // namespace talvs::quarterly
