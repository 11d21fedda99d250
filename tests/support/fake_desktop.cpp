/*
 * Stands in for the programs that open files and addresses, and lets a test inspect what was
 * handed over. Constructing the fake replaces the opener with one that notes each target, and
 * destroying it puts the previous opener back. Mails and appointments are not kept: each call
 * picks the noted files by extension and parses them again with GMime or libical, so the files
 * must still exist then.
 */
#include "support/fake_desktop.h"

#include "platform/core/files.h"
#include "platform/core/markup.h"
#include "platform/desktop/gmime.h"

#include <libical/ical.h>

namespace talvs {
namespace {

std::string orBlank(const char* text)
{
    return text ? text : "";
}

std::vector<std::string> addressesIn(InternetAddressList* list)
{
    std::vector<std::string> addresses;
    // Every entry must be a single mailbox, for an address group has no address of its own.
    for (int i = 0; i < internet_address_list_length(list); ++i)
        addresses.emplace_back(INTERNET_ADDRESS_MAILBOX(internet_address_list_get_address(list, i))->addr);
    return addresses;
}

void notePart(GMimeObject* /*parent*/, GMimeObject* part, void* into)
{
    auto& draft = *static_cast<MailDraft*>(into);
    // Attachments are tested first, because an attached text file is a text part too and would
    // otherwise replace the body.
    if (GMIME_IS_PART(part) && g_mime_part_is_attachment(GMIME_PART(part))) {
        draft.attachments.emplace_back(g_mime_part_get_filename(GMIME_PART(part)));
    } else if (GMIME_IS_TEXT_PART(part)) {
        char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(part));
        // Each further text part overwrites the last: of a plain and an HTML version, the later
        // one supplies both the body and the html flag.
        draft.body = withLineEnds(orBlank(text), "\n");
        g_free(text);
        draft.html = g_mime_content_type_is_type(g_mime_object_get_content_type(part), "text", "html");
    }
}

MailDraft readMail(const std::string& content)
{
    const Owned<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(content.data(), content.size()));
    const Owned<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    const Owned<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), nullptr));
    MailDraft draft{.to = addressesIn(g_mime_message_get_to(message.get())),
                    .bcc = addressesIn(g_mime_message_get_bcc(message.get())),
                    .subject = orBlank(g_mime_message_get_subject(message.get()))};
    g_mime_message_foreach(message.get(), notePart, &draft);
    return draft;
}

Appointment readAppointment(const std::string& content)
{
    // The event, its properties and their strings belong to this tree, so they are copied out
    // before it is freed at the end.
    icalcomponent* calendar = icalparser_parse_string(content.c_str());
    icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    Appointment read{.start =
                         DateTime(Date(start.year, start.month, start.day), start.hour, start.minute, start.second),
                     .durationMinutes = icaldurationtype_as_int(icalcomponent_get_duration(event)) / 60,
                     .subject = orBlank(icalcomponent_get_summary(event)),
                     .location = orBlank(icalcomponent_get_location(event)),
                     .body = orBlank(icalcomponent_get_description(event))};
    if (icalproperty* category = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY))
        read.category = icalproperty_get_categories(category);
    if (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT)) {
        const auto trigger = icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
        // The trigger is relative to the start and negative before it: -900 seconds become a
        // reminder of 15 minutes.
        read.reminderMinutes = -icaldurationtype_as_int(trigger.duration) / 60;
    }
    icalcomponent_free(calendar);
    return read;
}

// Keeps the order of opening; a file opened twice is read twice.
template <class T>
std::vector<T> readAll(const std::vector<std::string>& files, std::string_view extension, T read(const std::string&))
{
    std::vector<T> all;
    for (const auto& file : files) {
        if (file.ends_with(extension))
            all.push_back(read(readFile(file)));
    }
    return all;
}

} // namespace

FakeDesktop::FakeDesktop()
    : previous_(setOpener([this](const std::string& target) {
          // A refused target is not noted, and the false result tells the caller that nothing took
          // it.
          if (hasPrograms_)
              opened_.push_back(target);
          return hasPrograms_;
      }))
{
}

FakeDesktop::~FakeDesktop()
{
    // Fakes that overlap must end in reverse order, or an opener of a destroyed one would be put
    // back.
    setOpener(previous_);
}

std::vector<MailDraft> FakeDesktop::mails() const
{
    return readAll(opened_, ".eml", readMail);
}

std::vector<Appointment> FakeDesktop::appointments() const
{
    return readAll(opened_, ".ics", readAppointment);
}

} // namespace talvs
