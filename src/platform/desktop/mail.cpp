/*
 * Builds a MIME message from a draft and hands it to the desktop's mail program as an .eml file.
 * Recipients are checked before the attachments are read, so a bad address throws before any file
 * is written. The body stands alone or, with attachments, comes first in a multipart/mixed, and
 * the finished message is turned into text for handOver().
 */
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/gmime.h"
#include "platform/desktop/handover.h"

#include <QMimeDatabase>

#include <algorithm>

namespace talvs {
namespace {

void addRecipients(GMimeMessage* message, GMimeAddressType type, const std::vector<std::string>& addresses)
{
    for (const auto& address : addresses) {
        // Blank entries are passed over, so a list of nothing but blanks adds no recipient and is
        // no error.
        if (isBlank(address))
            continue;
        if (!isSingleMailAddress(address))
            throw Refusal('"' + cleanLine(address) + "\" is not a valid e-mail address.", "Invalid E-mail Address");
        // Blanks come from a telephone number in front of a carrier's gateway, and are never part of an address.
        g_mime_message_add_mailbox(message, type, nullptr, replaced(cleanLine(address), " ", "").c_str());
    }
}

Owned<GMimeObject> bodyPart(const MailDraft& draft)
{
    GMimeTextPart* part = g_mime_text_part_new_with_subtype(draft.html ? "html" : "plain");
    g_mime_text_part_set_text(part, cleanLines(draft.body).c_str());
    // Quoted-printable keeps the written lines short and in ASCII, whatever the body holds.
    g_mime_part_set_content_encoding(GMIME_PART(part), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    return Owned<GMimeObject>(GMIME_OBJECT(part));
}

Owned<GMimeObject> attachmentPart(const std::filesystem::path& file)
{
    const std::string content = readFile(file);
    const std::string name = cleanLine(file.filename().string());
    // Only the name decides the type, not the content; an unknown extension gives
    // application/octet-stream.
    const auto known = QMimeDatabase().mimeTypeForFile(QString::fromStdString(name), QMimeDatabase::MatchExtension);
    // A mail reader would try to unpack an attached message, which may not be encoded as other files are.
    const bool isMessage = known.name().startsWith("message/") || known.name().startsWith("multipart/");
    // "image/png" becomes "image" and "png", which GMime takes separately.
    const auto type = split(isMessage ? "application/octet-stream" : known.name().toStdString(), '/');

    GMimePart* part = g_mime_part_new_with_type(type.at(0).c_str(), type.at(1).c_str());
    const Owned<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(content.data(), content.size()));
    // Binary says that the stream's bytes are not encoded yet; the base64 set on the part below is
    // applied when the message is written.
    const Owned<GMimeDataWrapper> data(
        g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_BINARY));
    g_mime_part_set_content(part, data.get());
    g_mime_part_set_filename(part, name.c_str());
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    return Owned<GMimeObject>(GMIME_OBJECT(part));
}

Owned<GMimeObject> contentOf(const MailDraft& draft)
{
    if (draft.attachments.empty())
        return bodyPart(draft);
    Owned<GMimeObject> mixed(GMIME_OBJECT(g_mime_multipart_new_with_subtype("mixed")));
    // The multipart takes its own reference, so the temporary one may end with this statement.
    g_mime_multipart_add(GMIME_MULTIPART(mixed.get()), bodyPart(draft).get());
    for (const auto& file : draft.attachments)
        g_mime_multipart_add(GMIME_MULTIPART(mixed.get()), attachmentPart(file).get());
    return mixed;
}

std::string written(GMimeObject* message)
{
    GMimeFormatOptions* options = g_mime_format_options_new();
    // Mail lines end in CRLF, while the cleaned body has only LF.
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    char* text = g_mime_object_to_string(message, options);
    std::string result = text;
    g_free(text);
    g_mime_format_options_free(options);
    return result;
}

} // namespace

bool isSingleMailAddress(std::string_view address)
{
    const std::string text = trimmed(address);
    // No @ passes as well as one. Two addresses joined by a comma fail twice, on the second @ and
    // on the comma; brackets and quotes rule out the form with a display name.
    return !text.empty() && std::ranges::count(text, '@') <= 1 &&
           text.find_first_of(",;:<>()[]\"\\") == std::string::npos &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

bool openMailDraft(const MailDraft& draft)
{
    // GMime must be initialised before its first object is made; later calls do nothing.
    startGMime();
    const Owned<GMimeMessage> message(g_mime_message_new(false));
    // This makes the mail program open the file as a message still to be sent.
    g_mime_object_set_header(GMIME_OBJECT(message.get()), "X-Unsent", "1", nullptr);
    addRecipients(message.get(), GMIME_ADDRESS_TYPE_TO, draft.to);
    addRecipients(message.get(), GMIME_ADDRESS_TYPE_BCC, draft.bcc);
    g_mime_message_set_subject(message.get(), cleanLine(draft.subject).c_str(), "utf-8");
    g_mime_message_set_mime_part(message.get(), contentOf(draft).get());
    return handOver(draft.subject, ".eml", written(GMIME_OBJECT(message.get())));
}

} // namespace talvs
