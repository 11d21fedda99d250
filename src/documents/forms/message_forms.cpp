/*
 * Prepares e-mail and text messages as drafts for the desktop's mail program, and maintains the
 * list of cell phone carriers. The offer lists pass their addresses to the compose screen, which
 * records the message once the mail program has taken the draft; that text comes back to the list
 * and goes into the contact log. The mass lists and the file mail build their drafts themselves
 * and write no log. The carrier editor stands apart and works on its own records through a cursor.
 */
#include "documents/forms/message_forms.h"

#include "platform/desktop/desktop.h"
#include "platform/store/query.h"
#include "shell/filters.h"
#include "shell/prompts.h"

#include <filesystem>

namespace talvs::documents {
namespace {

constexpr int pathWidth = 200;

/// A path of up to 200 characters.
Field pathField(std::string& path)
{
    Field box = field(path, Unstored::FileName);
    box.format().width = pathWidth;
    return box;
}

// Shown by the senders below when openMailDraft returns false.
constexpr auto noMailProgram = "Outlook Not Found!";

/// The attachment box's text, trimmed, as a path; nothing when it names no file.
std::optional<std::filesystem::path> existingFile(const std::string& path)
{
    // With the error_code form, a path that cannot be examined counts as no file instead of
    // throwing. A folder does not pass either, because it is not a regular file. The callers trim
    // the text beforehand.
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    return std::filesystem::path(path);
}

// Called from an initializer, so a job number without an order keeps the list screen from opening.
// The order is returned as a copy, which later supplies the title and job number for the log.
Joborder orderOf(const Database& db, const std::string& jobno)
{
    auto order = db.find(joborder, &Joborder::jobno, jobno);
    if (!order)
        throw Refusal("Job order " + trimmed(jobno) + " was not found.", "Error");
    return *order;
}

} // namespace

// The compose screen

ComposeForm::ComposeForm(Workstation& station, screens::MailCall call)
    : Screen(station, "Send Email"), call_(std::move(call)), addresses_(call_.addresses)
{
    // The label has to agree with send, which puts the addresses in draft.bcc when multi is set
    // and in draft.to otherwise. With BCC the recipients do not see one another's addresses.
    std::vector<Labelled> lines{
        Labelled{call_.multi ? "BCC:" : "TO:", field(addresses_, Unstored::Draft).lines(3)},
        Labelled{"SUBJECT", field(subject_, Unstored::Draft)},
        Labelled{"MESSAGE", field(body_, Unstored::Draft).lines(10).takesTabs()},
    };
    // A text message carries no file.
    if (!call_.textMode)
        lines.push_back(
            Labelled{"ATTACHMENT", pathField(attachment_),
                     Button{"...",
                            [this] {
                                if (auto file = chooseFile({.title = "Select File", .filter = "Text files (*.txt)"}))
                                    attachment_ = trimmed(file->string());
                            }}
                         .named("Select File")
                         .tip("Select File")
                         .compact()});
    setContents(Column{
        Fields{std::move(lines)},
        Row{Stretch{},
            Button{"", [this] { send(); }}
                .symbol(Symbol::Mail)
                .named("Send")
                .tip("Hand the message to the mail program"),
            CloseButton{}},
    });
    setOpeningSize(640, 420);
    // Nothing to address: the screen goes at once, handing nothing back.
    onOpen([this] {
        if (isBlank(addresses_))
            cancel();
    });
}

// Blank addresses end the method quietly, since the box can be emptied after the screen has
// opened.
void ComposeForm::send()
{
    attachment_ = trimmed(attachment_);
    if (isBlank(addresses_))
        return;
    MailDraft draft{.subject = subject_, .body = body_};
    (call_.multi ? draft.bcc : draft.to) = addressesOf(addresses_);
    // A path that names no file is passed over, as the message says what it would have carried.
    const auto attached = call_.textMode ? std::nullopt : existingFile(attachment_);
    if (attached)
        draft.attachments.push_back(*attached);
    if (!openMailDraft(draft)) {
        complain(noMailProgram, "Error");
        return;
    }
    // Set last, so when no mail program takes the draft message_ stays as it was and the user can
    // try again. The attachment is mentioned only if its file was found and really went along.
    message_ = sentMessage(subject_, body_, attached ? attachment_ : std::string());
}

// The job-order lists

OfferListForm::OfferListForm(Workstation& station, const std::string& jobno, Channel channel)
    : Screen(station, channel == Channel::Email ? "Employee Email Distribution List"
                                                : "Employee Text Message Distribution List"),
      channel_(channel),
      order_(orderOf(db(), jobno))
{
    // The list is read by the job number as the found order stores it, not as the caller passed
    // it.
    lines_.assign(channel == Channel::Email ? emailOfferList(db(), order_.jobno) : textOfferList(db(), order_.jobno));
    const bool email = channel == Channel::Email;
    // Sorting is off on every column, so the lines stay in the order the list was built in. Only
    // Send can be edited, and the address column follows the channel.
    Column contents{
        Grid{lines_,
             {column("G", &OfferLine::gstatus).centred().unsorted(), column("Name", &OfferLine::name).unsorted(),
              column("J", &OfferLine::emp_status).centred().unsorted(),
              email ? column("Email", &OfferLine::email).characters(36).unsorted()
                    : column("Text Number", &OfferLine::textaddr).characters(36).unsorted(),
              column("Send", &OfferLine::ok).editable().unsorted()}}
            .rows(14)
            .whenEmpty(email ? "No one on this order has an e-mail address"
                             : "No one on this order has a cell phone and a carrier"),
    };
    Row buttons{Button{"Send To Outlook", [this] { send(); }}.primary(),
                Button{"Filter By Job Status", [this] { filterByStatus(); }}, Stretch{}, CloseButton{}};
    if (email)
        setContents(Column{contents, buttons});
    else
        setContents(Column{contents,
                           Label{"Each message is limited to 160 characters, some carriers will send multiple"},
                           Label{"messages when the limit is exceeded."}, buttons});
}

// The stored status is trimmed and put in upper case before it is compared, so " a1 " matches the
// code "A1". The cursor then goes to the first line, as the current one may have been filtered
// out.
void OfferListForm::filterByStatus()
{
    const CodeSet codes = getsrsta(*this);
    lines_.restrict(upper(trimmed(col(&OfferLine::emp_status))).in(codes));
    lines_.first();
}

// Nothing opens when the rows yield no address. The rows are taken before the compose screen opens
// and travel with the callback, so the log covers the rows the message was addressed from, even if
// the grid changes meanwhile.
void OfferListForm::send()
{
    const OfferList rows = lines_.rows();
    const std::string addresses = addressText(rows, channel_);
    if (addresses.empty())
        return;
    // The first flag marks a message to several people, and the second, on the text channel,
    // removes the attachment box.
    open(screens::email_it, {addresses, true, channel_ == Channel::Text},
         [this, rows](const std::string& message) { log(rows, message); });
}

// An empty message means that nothing was handed to the mail program, so nothing is logged.
void OfferListForm::log(const OfferList& rows, const std::string& message)
{
    if (message.empty())
        return;
    const int passedOver = logOffer(db(), channel_, rows,
                                    {.title = order_.title,
                                     .jobno = order_.jobno,
                                     .message = message,
                                     .initials = station().initials,
                                     .now = station().clock.now()});
    // The user is told only when an assignment was passed over: 1 reads "1 assignment was", 2
    // reads "2 assignments were".
    if (passedOver > 0)
        inform(std::to_string(passedOver) + (passedOver == 1 ? " assignment was" : " assignments were") +
                   " in use at another workstation and kept its flag; the contact log has every message.",
               "Alert");
}

// The mass lists

MassMailForm::MassMailForm(Workstation& station, Audience audience)
    : Screen(station, audience == Audience::Employees ? "Employee Mass Email" : "Client Mass Email")
{
    lines_.assign(audience == Audience::Employees ? employeeMassList(db()) : clientMassList(db()));
    setContents(Column{
        Grid{lines_,
             {column("Del", &MassLine::deleted).editable().tip("Leave this address out of the message"),
              column("Name", &MassLine::name).characters(30),
              column("Email", &MassLine::email).characters(40).editable()}}
            .rows(18)
            .whenEmpty("No one has an e-mail address"),
        Row{Label{[this] {
                const int count = lines_.count();
                return std::to_string(count) + (count == 1 ? " address" : " addresses");
            }}.tone(Tone::Muted),
            Stretch{}, Button{"Send To  Outlook", [this] { send(); }}.primary(), CloseButton{}},
    });
}

// Without the mail merge right the click does nothing. Lines ticked Del are left out of the draft
// but stay in the list. The blank test is needed because the Email column can be edited to
// nothing.
void MassMailForm::send()
{
    if (!can(Right::MailMerge))
        return;
    MailDraft draft;
    for (const MassLine& line : lines_.rows())
        if (!line.deleted && !isBlank(line.email))
            draft.to.push_back(trimmed(line.email));
    if (!openMailDraft(draft))
        complain(noMailProgram, "Error");
}

// The carrier editor

CarrierForm::CarrierForm(Workstation& station) : Screen(station, "Cell Phone Carriers")
{
    // The grid consults editing_ before it takes input, so add and toggleEditing switch the mode
    // by setting that flag alone. firstCell_ is tied to the Carrier column, where both of them put
    // the focus.
    setContents(Column{
        Grid{carriers_,
             {column("Carrier", &Cellphone::carrier).characters(30).as(firstCell_),
              column("Address", &Cellphone::address).characters(30)}}
            .editableIf([this] { return editing_; })
            .unsorted()
            .rows(14),
        Row{Button{"Add", [this] { add(); }}, Button{"Del", [this] { erase(); }}.needsRow(carriers_),
            Button{"Search", [this] { search(); }}.needsRow(carriers_),
            Button{"Edit", [this] { toggleEditing(); }}.needsRow(carriers_), Stretch{}, CloseButton{}},
    });
}

// The record is added through the database and not through the cursor, so the grid needs requery
// to show it. Editing is switched on so that the new record can be filled in at once. Declining
// the question changes nothing but the focus.
void CarrierForm::add()
{
    if (confirm("Are your sure you want to add a record?", "Add New Record?")) {
        addCarrier(db());
        carriers_.requery();
        carriers_.first();
        editing_ = true;
    }
    firstCell_.focus();
}

// The opt-out record is refused before the question is asked, and the throw keeps it from reaching
// remove.
void CarrierForm::erase()
{
    if (isOptOut(carriers_->carrier))
        throw Refusal("You may not erase this record?", "Error");
    if (confirm("Are your sure you want to erase this record?", "Erase this record?"))
        carriers_.remove();
}

// Compares whole names without regard to case or outer blanks: " acme " finds "Acme", but "acm"
// does not. With duplicates the first in grid order wins.
void CarrierForm::search()
{
    const std::string wanted = trimmed(getacode());
    for (int position = 0; position < carriers_.count(); ++position)
        if (equalsIgnoringCase(trimmed(static_cast<const Cellphone&>(carriers_.at(position)).carrier), wanted)) {
            carriers_.moveTo(position);
            return;
        }
    // Without a match the cursor leaves its row, so the user does not take the old carrier for the
    // one searched for.
    carriers_.leaveRow();
}

// The question names the mode that would come next. Declining keeps the present mode, and the
// first cell gets the focus either way.
void CarrierForm::toggleEditing()
{
    if (editing_ ? confirm("Place this form in Lookup mode?", "Lookup Mode?")
                 : confirm("Place this form in edit mode?", "Edit Form?"))
        editing_ = !editing_;
    firstCell_.focus();
}

// The file mail

FileMailForm::FileMailForm(Workstation& station, std::string address)
    : Screen(station, "Send Email"), address_(std::move(address))
{
    setContents(Column{
        Fields{
            Labelled{"SUBJECT", field(subject_, Unstored::Draft)},
            Labelled{"MESSAGE", field(body_, Unstored::Draft).lines(6).takesTabs()},
            Labelled{"EMAIL", field(address_, Unstored::Draft)},
            Labelled{"ATTACHMENT",
                     pathField(attachment_).onRightClick("Choose Data File", [this] { chooseAttachment(); })},
        },
        Row{Stretch{},
            Button{"", [this] { send(); }}
                .symbol(Symbol::Mail)
                .named("Send")
                .tip("Hand the message to the mail program"),
            CloseButton{}},
    });
    setOpeningSize(560, 340);
}

// A cancelled choice keeps the path already in the box.
void FileMailForm::chooseAttachment()
{
    if (auto file = chooseFile({.title = "Choose Data File", .filter = "Text files (*.txt)"}))
        attachment_ = trimmed(file->string());
}

// Stricter than the compose screen: a named file that is missing stops the message here, where the
// compose screen sends without it. An empty box simply means no attachment.
void FileMailForm::send()
{
    // Trimmed first, so a box that holds only blanks counts as empty in the test below.
    attachment_ = trimmed(attachment_);
    const auto attached = existingFile(attachment_);
    if (!attachment_.empty() && !attached)
        throw Refusal("The file " + attachment_ + " was not found, so nothing was handed to the mail program.",
                      "Error");
    // The address box is taken as one recipient and is not split. Address and subject lose their
    // outer blanks, while the body goes as typed.
    MailDraft draft{.to = {trimmed(address_)}, .subject = trimmed(subject_), .body = body_};
    if (attached)
        draft.attachments.push_back(*attached);
    if (!openMailDraft(draft))
        complain(noMailProgram, "Error");
}

} // namespace talvs::documents
