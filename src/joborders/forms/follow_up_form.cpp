#include "joborders/forms/follow_up_form.h"

#include "joborders/forms/appointments.h"
#include "joborders/forms/current_order.h"
#include "shell/dates.h"

namespace talvs::joborders {
namespace {

constexpr int noteLength = 100;
constexpr int textWidth = 56;

bool confirmComments()
{
    return confirm("Are you sure you want to add these comments?", "Attention");
}

} // namespace

FollowUpForm::FollowUpForm(Workstation& station, const screens::FollowUpArgs& args)
    : Screen(station, args.client),
      followUp_(proposeFollowUp(db(), args.jobno, args.title, args.startdate, station.clock.now(), station.initials))
{
    Arcontac& contact = followUp_.contact;
    const Field initials = field(contact, &Arcontac::intial)
                               .tip("Right Click To Place Your Initials")
                               .onRightClick("place your initials", [&] { contact.intial = station.initials; });
    const auto callback = [this](std::size_t which) { return dateField(*this, field(followUp_.callbacks[which])); };
    setContents(Column{
        Group{
            "",
            Fields{
                {"Title", shown([title = args.title] { return title; }).characters(textWidth).skipped().tip(titleTip)},
                {"Date", dateField(*this, field(contact.date)),
                 Fields{{"Time", field(contact, &Arcontac::ctime)}, {"Initial", initials}}.across(2),
                 tick("Job", contact.joborder)},
                {"Note", field(contact, &Arcontac::action).limit(noteLength).characters(textWidth)},
                {"Visit Type:", visitTypes()},
            }},
        Group{"Callback On", Fields{{"1st", callback(0)}, {"2nd", callback(1)}, {"3rd", callback(2)}}.across(3)},
        Row{Button{"&Add Joborder Follow Up Information", [this] { addToLog(); }}
                .tip("Add the callbacks to the client's contact log")
                .onRightClick("make appointments instead", [this] { addToCalendar(); })
                .primary(),
            Stretch{}, CloseButton{}},
    });
}

Field FollowUpForm::visitTypes()
{
    Arcontac& contact = followUp_.contact;
    const auto chosen = [&contact] {
        return Value(
            std::ranges::find_if(contactKinds, [&](const ContactKind& kind) { return contact.*kind.flag; })->caption);
    };
    const auto choose = [&contact](const Value& caption) {
        for (const ContactKind& kind : contactKinds)
            contact.*kind.flag = caption.text() == kind.caption;
    };
    Choices captions;
    for (const ContactKind& kind : contactKinds)
        captions.emplace_back(kind.caption);
    return field(chosen, choose).radiosInRow(captions);
}

void FollowUpForm::addToLog()
{
    if (!confirmComments())
        return;
    logFollowUp(db(), followUp_);
    notify("Added to the client's contact log");
}

void FollowUpForm::addToCalendar()
{
    if (!confirmComments())
        return;
    if (std::ranges::all_of(followUp_.callbacks, &Date::empty))
        notify("There is no callback date to make an appointment for");
    const Arcustmr client = findClient(db(), followUp_.contact.number).value_or(Arcustmr{});
    const Joborder order = findJobOrder(db(), followUp_.jobno).value_or(Joborder{});
    for (const Date callback : followUp_.callbacks) {
        if (!callback.empty())
            showAppointment(callbackAppointment(order, client, followUp_.contact.action, callback));
    }
}

FollowUpDaysForm::FollowUpDaysForm(Workstation& station) : Screen(station, "Follow Up Job After # Days")
{
    const auto line = [this](const char* caption, const ColumnRef& days) {
        return Labelled{caption, field(company_, days).atLeast(0), Label{"Days"}};
    };
    setContents(Column{
        Group{"",
              Fields{line("First Follow Up in", &Prclient::foldate1), line("Second Follow Up in", &Prclient::foldate2),
                     line("Third Follow Up in", &Prclient::foldate3)}},
        Label{"Counted from the order's start date; 0 for none."}.tone(Tone::Muted),
    });
}

} // namespace talvs::joborders
