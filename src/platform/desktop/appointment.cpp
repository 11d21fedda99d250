/*
 * Turns an appointment into an iCalendar text and hands it over as an .ics file. The event is
 * built first, with its optional reminder inside, then placed in a calendar and written out as
 * text. Each part belongs to the component it is added to, so freeing the calendar frees them all.
 */
#include "platform/core/secrets.h"
#include "platform/core/text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/handover.h"

#include <libical/ical.h>

#include <algorithm>
#include <memory>

namespace talvs {
namespace {

/// With no time zone, which a calendar takes as the user's own.
icaltimetype localTime(DateTime moment)
{
    // The text carries no zone mark, as in "20240305T143000", so libical leaves the time without a
    // zone.
    return icaltime_from_string(moment.text("yyyyMMddTHHmmss").c_str());
}

icalcomponent* reminder(int minutesBefore)
{
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(alarm, icalproperty_new_description("Reminder"));
    // The trigger is in seconds relative to the start, negative for before: 15 minutes become
    // -900.
    icalcomponent_add_property(alarm, icalproperty_new_trigger(icaltriggertype_from_int(-60 * minutesBefore)));
    return alarm;
}

icalcomponent* eventFor(const Appointment& appointment)
{
    icalcomponent* event = icalcomponent_new_vevent();
    const auto add = [event](icalproperty* property) { icalcomponent_add_property(event, property); };
    // A fresh identifier each time, so opening the same appointment twice makes two events.
    add(icalproperty_new_uid(randomHex(32).c_str()));
    add(icalproperty_new_dtstamp(icaltime_current_time_with_zone(icaltimezone_get_utc_timezone())));
    add(icalproperty_new_dtstart(localTime(appointment.start)));
    // Without a positive duration the event has a start and no end.
    if (appointment.durationMinutes > 0)
        add(icalproperty_new_dtend(localTime(appointment.start.plusMinutes(appointment.durationMinutes))));
    if (!isBlank(appointment.subject))
        add(icalproperty_new_summary(cleanLine(appointment.subject).c_str()));
    if (!isBlank(appointment.location))
        add(icalproperty_new_location(cleanLine(appointment.location).c_str()));
    if (!isBlank(appointment.body))
        add(icalproperty_new_description(cleanLines(appointment.body).c_str()));
    if (!isBlank(appointment.category))
        add(icalproperty_new_categories(cleanLine(appointment.category).c_str()));
    // No value means no reminder, while 0 means one at the start. A negative number is raised to
    // 0, as it would otherwise put the reminder after the start.
    if (appointment.reminderMinutes)
        icalcomponent_add_component(event, reminder(std::max(*appointment.reminderMinutes, 0)));
    return event;
}

} // namespace

bool openAppointment(const Appointment& appointment)
{
    if (appointment.start.empty())
        return false;
    const std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> calendar(icalcomponent_new_vcalendar(),
                                                                            icalcomponent_free);
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//TALVS//Appointments//EN"));
    icalcomponent_add_component(calendar.get(), eventFor(appointment));
    // The `_r` variant returns a buffer that the caller owns and must release with libical's own
    // function. It lives until handOver() has returned.
    const std::unique_ptr<char, void (*)(void*)> text(icalcomponent_as_ical_string_r(calendar.get()),
                                                      icalmemory_free_buffer);
    return handOver(appointment.subject, ".ics", text.get());
}

} // namespace talvs
