// How the job order form gets from one order to another, and adds, copies and deletes them.

#include "joborders/forms/job_order_form.h"
#include "shell/prompts.h"
#include "shell/screens/matching.h"

namespace talvs::joborders {
namespace {

using Kind = OrderSet::Kind;

constexpr auto addTitle = "Add a joborder?";

} // namespace

void JobOrderForm::showOrder()
{
    staffing_.showassn();
    // An order that someone else is editing can still be looked at; its status is settled the next time.
    try {
        order_.edit(settleStatus);
        order_.unlock();
    } catch (const InUse&) {
    }
}

void JobOrderForm::goTo(RowId order)
{
    if (!order_.goTo(order))
        order_.leaveRow();
    startDate_.focus();
}

void JobOrderForm::move(Navigator::Move where)
{
    const RowId reached = where == Navigator::Move::First  ? set_.first()
                          : where == Navigator::Move::Last ? set_.last()
                          : where == Navigator::Move::Next ? set_.next(*order_)
                                                           : set_.previous(*order_);
    goTo(reached != 0 ? reached : order_.key());
}

void JobOrderForm::startwithone(const screens::JobOrderArgs& args)
{
    const std::string client = trimmed(args.client);
    if (!client.empty())
        set_.choose(Kind::OfClient, client);
    else if (!db().from(joborder).exists())
        set_.choose(Kind::All);
    const RowId wanted = client.empty() ? 0 : set_.find(trimmed(args.jobno));
    order_.goTo(wanted != 0 ? wanted : set_.first());

    onOpen([this, client] {
        if (!client.empty() && set_.isEmpty())
            offerFirstOrder(client, Defaults::PayAndMarkup);
        else
            staffing_.focus();
    });
}

void JobOrderForm::offerFirstOrder(const std::string& client, Defaults defaults)
{
    const bool wanted = askYesNo("No Joborders for the selected customer - Add a Joborder?", "Add a Joborder?");
    if (!wanted || !can(Right::AddDeleteJobOrder)) {
        set_.choose(Kind::Openings);
        goTo(set_.first());
        if (wanted)
            refuseAccess();
        return;
    }
    const FirstOrder first = addFirstOrder(db(), client, defaults, today());
    goTo(first.order.rowId);
    if (!first.clientMarkedActive) {
        complain("Unable to lock the customer record, you must update the status from the client record!!",
                 "Client Status Not Updated");
    }
}

void JobOrderForm::findClient(By by)
{
    if (!db().from(arcustmr).exists())
        return;
    const Pick picked = locclient(*this, order_->custno, by);
    const std::string client = trimmed(picked ? picked->number : order_->custno);
    if (client.empty())
        return;
    set_.choose(Kind::OfClient, client);
    if (set_.isEmpty())
        offerFirstOrder(client, by == By::Name ? Defaults::WholeSet : Defaults::PayAndMarkup);
    else
        goTo(set_.first());
}

void JobOrderForm::findInList(Kind kind)
{
    if (!db().from(joborder).exists())
        return;
    const std::string jobno = call(kind == Kind::Openings ? screens::locjob : screens::locjob_not, order_->jobno);
    set_.choose(kind);
    if (const RowId chosen = set_.find(jobno))
        goTo(chosen);
    else
        set_.choose(Kind::All);
}

void JobOrderForm::findByNumber()
{
    if (!order_.hasRow())
        return;
    if (const std::optional<std::string> jobno = jobNumberSought(order_->custno, getnumb()))
        order_.find(col(&Joborder::jobno) == *jobno);
    startDate_.focus();
}

void JobOrderForm::add()
{
    if (!order_.hasRow()) {
        throw Refusal("The first joborder must be added by first \"Finding a Client\"!",
                      "Find a Client to Add First Joborder!");
    }
    if (confirm("Are you sure you want to add a new joborder?", addTitle))
        goTo(addOrder(db(), order_->custno, station().user, today()).rowId);
}

void JobOrderForm::copy()
{
    if (confirm("Are your sure you want to add a new joborder?", addTitle))
        goTo(copyOrder(db(), *order_, today()).rowId);
}

void JobOrderForm::erase()
{
    const Joborder order = *order_;
    const std::vector<Lock> locks = lockForDeletion(db(), order);
    if (!confirm("This will erase this joborder here and in the appropriate employee records!", "Erase this joborder?"))
        return;
    deleteOrder(db(), order);
    goTo(set_.successor(order));
}

} // namespace talvs::joborders
