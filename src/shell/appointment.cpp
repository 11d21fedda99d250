/*
 * Prepares appointments and hands them to the calendar program, either directly or by way of a
 * window in which the user amends them first. The window edits the start as text and the reminder
 * as a tick and a number, apart from the appointment itself. create() puts these back into the
 * appointment just before handing it over, so until then its start and reminder are still the
 * proposed ones.
 */
#include "shell/appointment.h"

#include "platform/core/files.h"
#include "platform/core/markup.h"
#include "platform/core/text.h"
#include "shell/screen.h"

#include <QLocale>
#include <QTime>

namespace talvs {
namespace {

constexpr int usualHour = 8;
constexpr int usualDuration = 60;
constexpr int usualReminder = 30;
constexpr int dateWidth = 10;

/// Reads "MM/DD/YYYY HH:MM", also with AM or PM. Empty for anything else.
DateTime momentOf(const std::string& text)
{
    const Date day = Date::parse(left(text, dateWidth)).value_or(Date());
    for (const char* pattern : {"H:mm", "h:mmAP"}) {
        // Spaces are dropped and letters raised, so " 2:30 pm" becomes "2:30PM", which fails
        // "H:mm" and passes "h:mmAP" as 14:30. The C locale keeps the AM and PM marks independent
        // of the desktop's language.
        const QTime time = QLocale::c().toTime(toQt(upper(replaced(mid(text, dateWidth), " ", ""))), pattern);
        if (time.isValid() && !day.empty())
            return DateTime(day, time.hour(), time.minute());
    }
    return {};
}

class AppointmentForm : public Screen {
public:
    AppointmentForm(Workstation& station, const Appointment& proposed)
        : Screen(station, "TALVS OUTLOOK APPT INTERFACE"),
          appointment_(proposed),
          start_(proposed.start.text("MM/dd/yyyy HH:mm")),
          reminds_(proposed.reminderMinutes.has_value()),
          reminderMinutes_(proposed.reminderMinutes.value_or(usualReminder))
    {
        constexpr int textWidth = 56;
        // The subject has a box of one line, so line ends in the proposed text, such as those of a
        // long note, become blanks.
        appointment_.subject = trimmed(withLineEnds(appointment_.subject, " "));
        // The first ten characters are taken as the date. A time typed straight after it gets its
        // space, and three spaces shrink to one.
        const auto spaceStart = [this] { start_ = left(start_, dateWidth) + " " + trimmed(mid(start_, dateWidth)); };
        setContents(Column{
            Group{"",
                  Fields{
                      {"START", field(start_, Unstored::Piece).characters(18).onLeave(spaceStart),
                       Label{"MM/DD/YYYY HH:MM"}.tone(Tone::Muted),
                       Label{"One space between Date and Time"}.tone(Tone::Muted)},
                      {"DURATION", field(appointment_.durationMinutes).limit(4).atLeast(0),
                       Label{"minutes"}.tone(Tone::Muted)},
                      {"Min Before Start", field(reminderMinutes_).limit(3).atLeast(0), tick("Reminder", reminds_)},
                      {"LOCATION", field(appointment_.location, Unstored::Draft).characters(textWidth)},
                      {"SUBJECT", field(appointment_.subject, Unstored::Draft).characters(textWidth)},
                      {"CATEGORY", field(appointment_.category, Unstored::Draft).characters(textWidth)},
                      {"BODY", field(appointment_.body, Unstored::Draft).characters(textWidth).lines(12)},
                  }},
            Row{Stretch{}, Button{"Create Appt", [this] { create(); }}.primary(), CloseButton{}},
        });
    }

private:
    void create()
    {
        appointment_.start = momentOf(start_);
        // Without the tick no reminder is passed on, while the number stays in its box in case the
        // user ticks it again.
        appointment_.reminderMinutes = reminds_ ? std::optional(reminderMinutes_) : std::nullopt;
        if (!handedOver())
            throw Refusal("Unable to create the appointment!", "Error with Outlook");
    }

    bool handedOver() const
    {
        // A FileError and a plain false end in the same refusal in create(); other exceptions pass
        // through.
        try {
            return openAppointment(appointment_);
        } catch (const FileError&) {
            return false;
        }
    }

    Appointment appointment_;
    std::string start_;
    bool reminds_;
    int reminderMinutes_;
};

} // namespace

Appointment morningAppointment(Date day, std::string subject, const std::vector<std::string>& body,
                               std::string category)
{
    // Body lines "A" and "B" become "A", a line end, "B", a line end. The location is not set here
    // and is left to the caller.
    return {.start = DateTime(day, usualHour),
            .durationMinutes = usualDuration,
            .subject = std::move(subject),
            .body = joined(body, "\n") + "\n",
            .category = std::move(category),
            .reminderMinutes = usualReminder};
}

std::string townLine(std::string_view city, std::string_view state, std::string_view zip)
{
    // "Austin ", "TX" and "78701" give "Austin, TX    78701". The zip is added as it comes,
    // untrimmed.
    return trimmed(city) + ", " + trimmed(state) + "    " + std::string(zip);
}

void showAppointment(const Appointment& appointment)
{
    if (!openAppointment(appointment))
        throw Refusal("Outlook Not Found!", "Error");
}

// The call returns while the window is still open. The form works on its own copy, so `proposed`
// may be a local of the caller.
void outlook_appt(Workstation& station, const Appointment& proposed)
{
    (new AppointmentForm(station, proposed))->openModeless();
}

} // namespace talvs
