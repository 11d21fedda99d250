/*
 * Lets the user edit the times, pay code, skill and rates of one shift in a dialog that works out
 * hours and amounts as the fields change. Text from the time boxes goes through recompose() into
 * whole times, and from there through setHours() into the margin panel. add_emp() and radd_emp()
 * hand the edited shift back, or nothing if the dialog was not accepted, and leave storing it to
 * the caller. emp_detail() opens an existing shift and writes the changes to the database itself.
 * A dialog must be laid out before it is run.
 */
#include "assignments/forms/shift_dialogs.h"

#include "assignments/lifecycle.h"
#include "assignments/lookups.h"
#include "assignments/scheduling.h"
#include "assignments/widgets/margin_panel.h"
#include "data/employees.h"
#include "data/timecards.h"

namespace talvs::assignments {
namespace {

constexpr int hoursOnTheClock = 12;
constexpr Decimal longestUsualShift = 12;

/// A time of day as its three boxes hold it.
struct ClockBoxes {
    std::string hour;
    std::string minute;
    std::string half;

    /// The hour on the 12-hour clock in two digits; the minutes "00" on the hour, and otherwise without a leading zero
    /// (a stored 08:05 shows "08" "5").
    static ClockBoxes of(DateTime moment)
    {
        return {moment.text("hh"), moment.minute() == 0 ? "00" : std::to_string(moment.minute()),
                moment.hour() < hoursOnTheClock ? "AM" : "PM"};
    }
    // The half of the day is not asked about; minuteOfDay() takes anything but "PM" as morning.
    bool isComplete() const { return !isBlank(hour) && !isBlank(minute); }
    int minuteOfDay() const
    {
        // The remainder turns 12 into 0 before the afternoon's 12 is added: 12:30 AM gives 30,
        // 12:30 PM gives 750 and 05:05 PM gives 1025.
        const auto hours = val(hour).whole() % hoursOnTheClock + (half == "PM" ? hoursOnTheClock : 0);
        return static_cast<int>(hours * minutesPerHour + val(minute).whole());
    }
};

// Rewrites what was typed, "7" to "07", and refuses 0 or 13 with a warning. An empty box is let
// through, and recompose() then counts no hours.
bool acceptHour(Value& typed)
{
    if (typed.empty())
        return true;
    const std::int64_t hour = val(typed.text()).whole();
    if (hour < 1 || hour > hoursOnTheClock) {
        warn("Numbers of hours must be between 1 and 12.", "Invalid");
        return false;
    }
    typed = zeroFilled(hour, 2);
    return true;
}

Choices payCodes()
{
    using namespace paycode;
    // The blank choice stands for a shift without a pay code.
    return {"", regular, overtime, doubleTime, otherPay, vacation, sick, holiday, nonTaxable, placement};
}

// The edited state is spread over three places until entered() joins it: unpaid hours and pay code
// go straight into shift_, whole times into times_, and skill and rates into the margin panel's
// terms.
class ShiftDialog : public Screen {
public:
    struct Wording {
        std::string title;
        std::string heading;
        std::string subheading;
        std::string longShift = "Please check hours scheduled.  Total hours are greater than 12.";
    };

    // The base class is built first, so the title is read before the wording is moved from.
    ShiftDialog(Workstation& station, const AssgAppt& shift, Wording wording)
        : Screen(station, wording.title),
          wording_(std::move(wording)),
          shift_(shift),
          times_(ShiftTimes::of(shift)),
          start_(ClockBoxes::of(shift.start_time)),
          end_(ClockBoxes::of(shift.end_time))
    {
        // The terms must be filled before recompose(), which ends by recomputing the margin from
        // them.
        margin_.terms.skillcode = shift.skrec_id;
        margin_.terms.payrate = shift.pay;
        margin_.terms.billrate = shift.bill;
        recompose();
    }

    /// `finish` is the button that closes the dialog.
    void layOut(const Item& finish, Action onSkillPicked = {})
    {
        // The order of the halves differs on purpose of use: the start lists AM first and the end
        // PM.
        const Item shift = Group{"Shift", Fields{{"Start Time", timeBoxes("Start", start_, {"AM", "PM"})},
                                                 {"End Time", timeBoxes("End", end_, {"PM", "AM"})},
                                                 {"Unpaid Hours", unpaidBox()},
                                                 {"Transcode", transcodeBox()},
                                                 {"Skillcode Text", margin_.skillButton(std::move(onSkillPicked))}}};
        setContents(Column{Label{wording_.heading}.bold(), Label{wording_.subheading}.tone(Tone::Muted),
                           Row{Column{shift, rates()}, margin_.statement(MarginPanel::Costs::Overtyped)},
                           Row{margin_.printButton(), Stretch{}, finish}});
    }

    /// The shift as the dialog shows it.
    AssgAppt entered() const
    {
        // Built from times_ and not from the boxes, so with an hour or minute blank the shift gets
        // the last whole times.
        AssgAppt shift = scheduled(shift_, shift_.schedule, times_);
        shift.skrec_id = margin_.terms.skillcode;
        shift.pay = margin_.terms.payrate;
        shift.bill = margin_.terms.billrate;
        return shift;
    }

    /// Warns once of any one pair of times.
    void warnOfLongShift()
    {
        // The pair is remembered only when the shift is too long, as the second test is then
        // reached. A shift of 13 hours warns once; shortening it to 8 and going back to the same
        // times stays quiet, while another long pair warns again. Exactly 12 hours is not too
        // long.
        if (margin_.terms.units > longestUsualShift && std::exchange(warnedOf_, times_) != times_)
            warn(wording_.longShift, "Warning");
    }

private:
    // The boxes are bound by reference, so they have to be members of the dialog.
    Item timeBoxes(const std::string& name, ClockBoxes& boxes, Choices halves)
    {
        const Action again = [this] { recompose(); };
        return Row{field(boxes.hour, Unstored::Piece).limit(2).named(name + " hour").accept(acceptHour).onLeave(again),
                   Label{":"},
                   field(boxes.minute, Unstored::Piece)
                       .choices(Choices{"00", "15", "30", "45", ""})
                       .named(name + " minute")
                       .onChange(again),
                   field(boxes.half, Unstored::Piece)
                       .choices(std::move(halves))
                       .named(name + " AM/PM")
                       .onChange(again)
                       .onLeave([this] {
                           // The times are brought up to date before they are judged. The warning
                           // waits for the last of the three boxes, so a time that is still being
                           // entered does not set it off.
                           recompose();
                           warnOfLongShift();
                       })};
    }

    /// Stored as typed, a negative amount too, which counts as none for the hours.
    Field unpaidBox()
    {
        return field(shift_, &AssgAppt::unpaid_amt).withSign().onLeave([this] {
            setHours(times_.hours(shift_.unpaid_amt));
        });
    }

    Field transcodeBox()
    {
        return field(shift_, &AssgAppt::hr_type).choices(payCodes()).onChange([this] {
            // The hours stay the same; passing them again makes setHours() take up the new code's
            // factor.
            setHours(margin_.terms.units);
        });
    }

    /// Each rate, with the pay code's factor, times the hours.
    Item rates()
    {
        const auto heading = [](const char* text) { return Label{text}.tone(Tone::Muted); };
        const auto worked = [this](Decimal MarginFigures::*rate, const char* name) {
            return shown([this, rate] { return margin_.figures().*rate; }).characters(9).named(name);
        };
        const auto hours = shown([this] { return margin_.terms.units; }).characters(6).named("Hours").tone([this] {
            return margin_.terms.units > longestUsualShift ? Tone::Alert : Tone::Normal;
        });
        // Four columns by three rows: the headings, then bill, then pay. Both rows show the same
        // hours.
        return Group{"Rates",
                     Tiles{4,
                           {Label{""}, heading("Rate"), heading("Calc Rate"), heading("Hours"), heading("Bill"),
                            margin_.billRateBox(), worked(&MarginFigures::calcbill, "Calc Bill Rate"),
                            Row{Label{"X"}, hours}, heading("Pay"), margin_.payRateBox(),
                            worked(&MarginFigures::calcpay, "Calc Pay Rate"), Row{Label{"X"}, hours}}}};
    }

    /// While an hour or a minute is blank there are no hours, and the last whole times stand.
    void recompose()
    {
        const bool complete = start_.isComplete() && end_.isComplete();
        if (complete)
            times_ = {start_.minuteOfDay(), end_.minuteOfDay()};
        setHours(complete ? times_.hours(shift_.unpaid_amt) : 0);
    }

    // Hours and factor are set together here, and the recomputing has to come after both.
    void setHours(Decimal hours)
    {
        margin_.terms.units = hours;
        margin_.terms.factor = payCodeFactor(shift_.hr_type);
        margin_.recompute();
    }

    Wording wording_;
    AssgAppt shift_;
    // The last times for which all hour and minute boxes were filled.
    ShiftTimes times_;
    // Empty until the first warning, which makes the first long pair count as new.
    std::optional<ShiftTimes> warnedOf_;
    ClockBoxes start_;
    ClockBoxes end_;
    MarginPanel margin_{*this};
};

/// "ACME - FILE CLERK - 10001-0001"
std::string orderLine(const Database& db, const AssgAppt& shift)
{
    // A client or job order that is not found leaves its part blank, and the line is still built.
    return trimmed(findClient(db, shift.arrec_id).value_or(Arcustmr{}).name) + " - " +
           trimmed(findJobOrder(db, shift.jrec_id).value_or(Joborder{}).title) + " - " + trimmed(shift.jrec_id);
}

std::string contactLine(const Database& db, const AssgAppt& shift)
{
    const Joborder order = findJobOrder(db, shift.jrec_id).value_or(Joborder{});
    const std::optional<Arcldept> department = departmentOf(db, order);
    if (!department)
        return {};
    return trimmed(department->contact) + " - " + trimmed(department->phone) + " Ext. " + trimmed(department->ext);
}

// DONE warns of a long shift but accepts it all the same. Leaving the dialog in another way gives
// nothing.
std::optional<AssgAppt> askForShift(Workstation& station, const std::string& title, const AssgAppt& usual)
{
    ShiftDialog dialog(station, usual,
                       {title, orderLine(station.db(), usual), usual.schedule.text("dddd, MMMM d, yyyy")});
    dialog.layOut(Button{
        "DONE", [&dialog] {
            dialog.warnOfLongShift();
            dialog.accept();
        }}.primary());
    return dialog.exec() ? std::optional(dialog.entered()) : std::nullopt;
}

/// Writes over whatever another workstation has done to these columns meanwhile.
void writeBack(const Database& db, AssgAppt shift, const ColumnRefs& columns)
{
    // Caught here so that a row deleted meanwhile ends in a warning and the error does not reach
    // the dialog's handlers.
    try {
        db.overwrite(assg_appt, shift, columns);
    } catch (const Stale&) {
        warn("Someone else has deleted this appointment, so the changes have not been stored.", "Warning");
    }
}

} // namespace

// The job order's terms supply the usual shift that the dialog starts from.
std::optional<AssgAppt> add_emp(Workstation& station, const std::string& jobno, Date day)
{
    const Prassign terms = assignmentOn(requireJobOrder(station.db(), jobno), {}, {});
    return askForShift(station, "Appointment detail", usualShift(terms, day));
}

std::optional<AssgAppt> radd_emp(Workstation& station, const Prassign& assignment, Date first)
{
    const std::string name = trimmed(employeeName(station.db(), assignment.emp_number));
    return askForShift(station, name + " -- " + first.text(), usualShift(assignment, first));
}

// A shift that is not found still opens the dialog, on an empty record under the default title,
// and nothing is then stored.
void emp_detail(Workstation& station, std::int64_t shiftId)
{
    const Database& db = station.db();
    const std::optional<AssgAppt> shift = findShift(db, shiftId);
    ShiftDialog::Wording wording{.title = "Assignment detail",
                                 .longShift = "Please checked hours scheduled.  Total hours are greater than 12."};
    if (shift) {
        const Premploy employee = findEmployee(db, shift->mrec_id).value_or(Premploy{});
        wording.title =
            trimmed(employee.emp_name) + " - " + trimmed(employee.emp_phone) + " - " + shift->schedule.text();
        wording.heading = orderLine(db, *shift);
        wording.subheading = contactLine(db, *shift);
    }

    ShiftDialog dialog(station, shift.value_or(AssgAppt{}), wording);
    // Reads the dialog at the moment of the call. The references hold because the handlers run
    // while exec() below keeps this scope alive.
    const auto store = [&](const ColumnRefs& columns) {
        if (shift)
            writeBack(dialog.db(), dialog.entered(), columns);
    };
    // A newly picked skill is stored at once and by itself; the other edits wait for closing.
    dialog.layOut(CloseButton{}, [&] { store({&AssgAppt::skrec_id}); });
    dialog.onOpen([&] { dialog.warnOfLongShift(); });
    // Closing is what stores the edits, with no separate step to confirm them. The warning given
    // on opening comes again here just if the times have changed to another long pair.
    dialog.onClose([&] {
        dialog.warnOfLongShift();
        store({&AssgAppt::skrec_id, &AssgAppt::unpaid_amt, &AssgAppt::pay, &AssgAppt::bill, &AssgAppt::hr_type,
               &AssgAppt::start_time, &AssgAppt::end_time});
    });
    dialog.exec();
}

} // namespace talvs::assignments
