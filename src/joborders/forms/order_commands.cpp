// What the buttons of the job order form do with the order that it shows.

#include "assignments/schedule_cards.h"
#include "data/skill_screens.h"
#include "joborders/default_sets.h"
#include "joborders/forms/job_order_form.h"
#include "joborders/printouts.h"
#include "shell/alternate_form.h"
#include "shell/dates.h"
#include "shell/prompts.h"
#include "shell/screens/matching.h"

namespace talvs::joborders {

void JobOrderForm::chooseSkill(By by)
{
    order_.lock();
    if (const Pick skill = locskill(*this, order_->skillcode, by))
        order_.set(&Joborder::skillcode, skill->number);
}

void JobOrderForm::chooseJobType()
{
    const Pick picked = locjobtype(*this, order_->qtype);
    const std::string qtype = picked ? picked->number : order_->qtype;
    setJobType(db(), *order_, qtype);
    if (qtype != skill_type::clerical && qtype != skill_type::industrial)
        title_.focus();
}

void JobOrderForm::chooseStatusDate()
{
    order_.set(&Joborder::jobstatusd, datepick(*this, order_->jobstatusd, "Select Status Date"));
}

void JobOrderForm::askMarkup()
{
    order_.set(&Joborder::billrate, markedUpRate(order_->payrate, order_->billrate));
}

void JobOrderForm::editDefaults()
{
    require(Right::JobOrderMarkup);
    open(screens::gmworkjob, order_.key(), [this, priced = order_.key()] {
        order_.catchUp();
        if (order_.key() == priced)
            order_.edit(takeActiveRates);
    });
}

void JobOrderForm::search()
{
    prepareCriteria(db(), order_->jobno);
    open(screens::vjobsearch, {order_->jobno, current_.client->name, current_.title()},
         [this] { staffing_.showassn(); });
}

void JobOrderForm::printOrder()
{
    require(Right::JobOrderPrinting);
    require(Right::PrintJobOrder);
    print({orderSheet(db(), *order_), prinjob(db(), *order_)});
}

void JobOrderForm::refreshPriorities()
{
    recomputePriorities(db(), *order_);
    staffing_.showassn();
    complain("All Done", "Finished");
}

void JobOrderForm::recountConfirmed()
{
    Joborder order = *order_;
    gemphav2(db(), order);
    order_.catchUp();
}

void JobOrderForm::printCards()
{
    const PrintTarget target = askPrintTarget();
    recountConfirmed();
    Report cards = assignments::scheduleCardsOfOrder(db(), *order_, can(Right::ViewStaff));
    if (!target.isNowhere() && chooseForm(*this, FormFamily::Timecard, cards))
        printTo(target, std::move(cards));
}

void JobOrderForm::printSchedules()
{
    const PrintTarget target = askPrintTarget();
    recountConfirmed();
    printTo(target, scheduleList(db(), *order_, can(Right::ViewStaff)));
}

} // namespace talvs::joborders
