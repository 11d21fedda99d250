#include "joborders/forms/job_order_form.h"

#include "assignments/margin.h"
#include "joborders/default_sets.h"
#include "shell/dates.h"
#include "shell/filters.h"
#include "shell/prompts.h"
#include "shell/screens/matching.h"

namespace talvs::joborders {
namespace {

using J = Joborder;

constexpr int textWidth = 40; // characters of the longer boxes
constexpr int buttonWidth = 50;
constexpr int rateWidth = 8;

} // namespace

JobOrderForm::JobOrderForm(Workstation& station, const screens::JobOrderArgs& args)
    : Screen(station, [this] { return windowCaption(); }),
      set_(db(), can(Right::ViewStaff)),
      current_(*this, set_.visible())
{
    ProgressWindow progress;
    progress.phase("Loading Orders and Assignments -- Phase I", 1);
    order_.onMove([this] { showOrder(); });
    startwithone(args);

    const Item description = Group{
        "Description", box(&J::descript, "Description of this job order").named("Description").lines(6).characters(30)};
    setContents(Column{
        header(),
        Row{
            Column{client_.clientCard(), client_.departmentCard(), description},
            Column{orderCard(), ratesCard(), workCard()},
            Column{searchCard(), staffing_.card()},
        }
            .shares({1, 0, 1}),
        printBar(),
    });
    setOpeningSize(1260, 620);
    onKey("Ctrl+G", [this] { findByNumber(); });
}

std::string JobOrderForm::windowCaption() const
{
    if (!order_.hasRow())
        return "Job Orders";
    const Arcustmr& client = *current_.client;
    return trimmed(client.name) + (isBlank(client.location) ? "" : "-" + trimmed(client.location)) + "--" +
           current_.title() + "-" + order_->jobno;
}

std::string JobOrderForm::setCaption() const
{
    switch (set_.kind()) {
    case OrderSet::Kind::Openings:
        return "Open orders";
    case OrderSet::Kind::Closed:
        return "Closed orders";
    case OrderSet::Kind::OfClient:
        return "This client's orders";
    case OrderSet::Kind::All:
        break;
    }
    return "All orders";
}

Item JobOrderForm::header()
{
    const auto heading = [this]() -> std::string {
        if (!order_.hasRow())
            return "No job order";
        return isBlank(current_.title()) ? "Untitled order" : current_.title();
    };
    return Row{
        Label{heading}.heading(),
        Stretch{},
        Button{"&FIND CLIENT", [this] { findClient(By::Name); }}
            .tip("Find a Client and filter that client's orders (Include in Openings List has no effect here)")
            .onRightClick("by number", [this] { findClient(By::Number); }),
        Button{"&OPENINGS", [this] { findInList(OrderSet::Kind::Openings); }}
            .tip("Find a job order from the openings list - Right click for closed orders")
            .onRightClick("closed orders", [this] { findInList(OrderSet::Kind::Closed); }),
        Label{[this] { return setCaption(); }}.tone(Tone::Muted).named("Orders listed"),
        Navigator{order_}
            .tips({"Top - Right click to search by job number", "Previous - Right click to search by job number",
                   "Next - Right click to search by job number", "Bottom - Right click to search by job number"})
            .moving([this](Navigator::Move where) { move(where); })
            .onRightClick("search by job number", [this] { findByNumber(); })
            .needsRow(order_),
        Button{"&Add", [this] { add(); }}
            .tip("Add a new Job Order for the Current Client")
            .needs(Right::AddDeleteJobOrder),
        button("Cop&y", "Create a new Job Order from this Job Order", [this] { copy(); })
            .needs(Right::AddDeleteJobOrder),
        button("Del", "Delete the Current Job Order (Must Be Empty)", [this] { erase(); })
            .needs(Right::AddDeleteJobOrder),
    };
}

Item JobOrderForm::orderCard()
{
    const auto skill = [this] { return current_.skill.hasRow() ? current_.skill->skill_text : "?"; };
    const auto statusDate = [this] { return order_->jobstatusd.empty() ? "" : "since " + order_->jobstatusd.text(); };
    const Field staffer = box(&J::tookit).readOnly().upperCase().onRightClick("choose the staffer", [this] {
        order_.set(&J::tookit, locstaff(*this));
    });
    return Group{
        "",
        Fields{
            {"Order #", box(&J::jobno, "Ctrl+G searches by job number").readOnly().skipped(), statusBox(),
             Label{statusDate}.tone(Tone::Muted).named("Status date")},
            {"Title", box(&J::title, titleTip).upperCase().characters(textWidth).as(title_)},
            {"Skill Code", button(skill, "", [this] { chooseSkill(By::Name); })
                               .named("Skill Code")
                               .characters(buttonWidth)
                               .onRightClick("by code", [this] { chooseSkill(By::Number); })},
            {"Staffer", staffer},
        },
        Fields{
            {"Order Date", dateBox(&J::orddate, "Date the order was taken")},
            {"Start Date", dateBox(&J::startdate, "Start date of the job").as(startDate_)},
            {"End Date", dateBox(&J::enddate, "Date the job is expected to finish")},
            {"Employees", box(&J::empneed, "Inital Number of Employees Needed").atLeast(0)},
            {"Est. Hrs", box(&J::esthrs, "Estimated hours per employee per week").atLeast(0)},
        }
            .across(5)
            .labelsAbove(),
    };
}

/// A user without the right gets a button in its place, whose right click still dates the status.
Item JobOrderForm::statusBox()
{
    const auto described = [this](auto control) -> Item {
        return control.named("Status")
            .tip("Click the down arrow to select the job order status")
            .onRightClick("set the status date", [this] { chooseStatusDate(); })
            .needsRow(order_);
    };
    if (!can(Right::JobOrderStatus))
        return described(Button{[this] { return order_->jobstatus; }, refuseAccess}.characters(16));

    Choices choices;
    for (const JobStatus& status : jobStatuses)
        choices.emplace_back(status.text);
    const auto choose = [this](const Value& status) {
        order_.edit([&](Joborder& order) { changeStatus(order, status.text(), today()); });
    };
    return described(field([this] { return Value(order_->jobstatus); }, choose).choices(choices).characters(13));
}

Item JobOrderForm::ratesCard()
{
    const Field pay =
        box(&J::payrate, "Payrate for the job - If Greater then 99 will generate a Perm Placement Timecard")
            .atLeast(0)
            .characters(rateWidth)
            .onLeave([this] { order_.edit(fillBillRate); });
    const Button markup = button([this] { return assignments::markupText(order_->payrate, order_->billrate); },
                                 "Set the bill rate by a markup on the pay rate", [this] { askMarkup(); })
                              .named("Markup")
                              .characters(rateWidth)
                              .onRightClick("default pay and markup", [this] { editDefaults(); });
    const auto incomeAccount = [this](const std::string& account) { return locgl(*this, account, accounts::income); };
    const Field purchaseOrder =
        box(&J::ponumber, "An entry in this field will create a seperate invoice for employees assigned to this job")
            .trimmed();
    return Group{
        "Rates and Billing",
        Fields{
            {"Pay", pay},
            {"Bill", box(&J::billrate, "Bill rate for the job").atLeast(0).characters(rateWidth)},
            {"Markup", markup},
            {"P.O. #", purchaseOrder},
        }
            .across(4)
            .labelsAbove(),
        Fields{{"Invoice Type", pairButton(order_, &J::lednum, &J::ledname, incomeAccount)
                                    .named("Invoice Type")
                                    .characters(buttonWidth)
                                    .tip("Select income ledger number/Right click to clear")}},
    };
}

Item JobOrderForm::workCard()
{
    const auto shift = [this](const char* caption, const ColumnRef& column) {
        return check(caption, column,
                     "If checked employee must also have this item checked to be qualified for search");
    };
    const auto day = [this](const char* caption, const ColumnRef& column) {
        return check(caption, column, "Not Used In Search");
    };
    return Group{
        "Work",
        Fields{
            {"Work Hours", capitals(&J::hours)},
            {"Report At", capitals(&J::reportat)},
            {"Report To", capitals(&J::reportto)},
            {"Dress", capitals(&J::dressreq)},
            {"Shift", shift("1st", &J::shift_1), shift("2nd", &J::shift_2), shift("3rd", &J::shift_3)},
        },
        Row{day("Mon.", &J::full_mon), day("Tue.", &J::full_tues), day("Wed.", &J::full_wed), day("Thr.", &J::full_thr),
            day("Fri.", &J::full_fri), day("Sat.", &J::full_sat), day("Sun.", &J::full_sun)},
        Stretch{},
    };
}

Item JobOrderForm::searchCard()
{
    const auto screening = [this](const char* caption, const ColumnRef& column) {
        return check(caption, column,
                     "If checked employee must have the appropriate screen within default number of days to be "
                     "qualified for search");
    };
    return Group{
        "Candidate Search",
        Fields{
            {"Screens", screening("DS", &J::ds), screening("LC", &J::lp), screening("SC", &J::sp)},
            {"Week(s) Search", box(&J::wkstoser).range(0, 99).spinner(1), Stretch{},
             button([this] { return "SKILL-" + order_->qtype; }, "Set the default Job Order Search Screen",
                    [this] { chooseJobType(); })
                 .named("SKILL")
                 .characters(7),
             button("&SEARCH", "Set criteria and search for employees based on the default skill search screen",
                    [this] { search(); })
                 .needs(Right::CandidateSearch)
                 .primary()},
        },
    };
}

Item JobOrderForm::printBar()
{
    const auto followUp = [this] {
        open(screens::followup, {current_.client->name, order_->jobno, order_->title, order_->startdate});
    };
    return Row{
        Label{"Print"}.tone(Tone::Muted),
        button("O&rder", "Print the Current Job Order Data/Right Click Refresh Screen", [this] { printOrder(); })
            .onRightClick("recompute the priorities", [this] { refreshPriorities(); }),
        button("&Cards", "Print the Schedules for Confirmed Employees", [this] { printCards(); })
            .onRightClick("list everyone's schedule", [this] { printSchedules(); })
            .needs(Right::JobOrderTimecards),
        button("O&pen", "Print The Openings Report", [this] { call(screens::openrept); })
            .onRightClick("job listing report", [this] { open(screens::getordst); })
            .needs(Right::OpenOrdersReport),
        Stretch{},
        button("Follow &Up", "Plan the calls to the client after the order starts", followUp)
            .needs(Right::JobOrderFollowUp),
        CloseButton{},
    };
}

Field JobOrderForm::box(const ColumnRef& column, std::string tip)
{
    return field(order_, column).tip(std::move(tip));
}

Field JobOrderForm::capitals(const ColumnRef& column)
{
    return box(column).upperCase().trimmed().characters(textWidth);
}

Field JobOrderForm::dateBox(const ColumnRef& column, std::string tip)
{
    return dateField(*this, box(column, std::move(tip)));
}

Field JobOrderForm::check(const char* caption, const ColumnRef& column, std::string tip)
{
    return box(column, std::move(tip)).caption(caption);
}

Button JobOrderForm::button(LiveText caption, std::string tip, Action action)
{
    return Button{std::move(caption), std::move(action)}.tip(std::move(tip)).needsRow(order_);
}

} // namespace talvs::joborders
