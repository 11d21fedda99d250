/*
 * The window of one client's collections diary, with buttons that send letters and partner
 * requests. Both kinds of sending follow one path: ask what is needed, build the document, hand it
 * over, and write an entry through `log` only if that worked. The letters come from the shared
 * `letters` table and the requests from two constants in the constructor, so the send methods hold
 * no wording of their own. The partner's mailbox and telephone are stored settings, which
 * `editPartner` changes.
 */
#include "receivables/forms/collections_log.h"

#include "data/settings.h"
#include "platform/core/files.h"
#include "shell/screens/clients.h"

namespace talvs::receivables {
namespace {

/// Asks who signs the letters. However it is closed, what was typed stays.
void get_talvs_user(Signature& signature)
{
    // The boxes are bound straight to the caller's strings, which is why closing the form in any
    // way keeps the text.
    constexpr int width = 40;
    Form form("Enter Your Signature Information");
    form.setContents(Column{Fields{{"Signed By", field(signature.name, Unstored::Export).limit(width)},
                                   {"Position Title", field(signature.title, Unstored::Export).limit(width)}},
                            Row{Stretch{}, OkButton{"Continue"}}});
    form.exec();
}

bool opensInMailProgram(const MailDraft& draft)
{
    // A file error counts as a plain failure, so the caller has one case to handle and its message
    // is shown either way.
    try {
        return openMailDraft(draft);
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

CollectionsLog::CollectionsLog(Workstation& station, const Picked& client, std::shared_ptr<Signature> signature)
    : ClientLog(station, "Collections -- " + client.name, arcollect, client.number, Listed::AsEntered),
      signature_(std::move(signature))
{
    // These must be static: the buttons keep a reference to the request and use it long after the
    // constructor has returned.
    static constexpr Request collect{
        "Send To Collections",
        "Our Stragetic Partner \"Korvane Recovery\" charges for collection services.\n"
        "Their firm will contact you for arrangements upon receipt of this request and prior to taking any action.",
        collectionRequest, "Sent To Collections."};
    static constexpr Request creditReport{
        "Get Credit Report",
        "Our Stragetic Partner \"Korvane Recovery\" charges a fee per credit check.\n"
        "Their firm will contact you for payment arrangements upon receipt of this request.",
        creditReportRequest, "Credit Report Requested."};

    Items actions;
    // The loop variable is a reference into the constant table, so the captured address outlives
    // the loop. With a copy of each letter it would not.
    for (const Letter& letter : letters)
        actions.push_back(Button{letter.caption, [this, &letter] { sendLetter(letter); }});
    actions.insert(actions.end(), {Stretch{}, requestButton(collect), requestButton(creditReport)});

    layOut({.heading = client.name,
            .beside = {Fields{firstEntered()}},
            .actions = actions,
            .commands = {Button{"Department", [this, client] { open(screens::clidept, client); }}
                             .tip("Add department information")
                             .needs(Right::ClientDepartments)
                             .needsRow(entries_),
                         printButton("arcollect")},
            .unnamedDocument = "Newdocument1.doc"});
}

Button CollectionsLog::requestButton(const Request& request)
{
    // The tip is a callback, so that a telephone number changed by the right click is picked up.
    return Button{request.caption, [this, &request] { sendRequest(request); }}
        .tip([this] { return partnerTip(); })
        .onRightClick("the partner's mailbox and telephone", [this] { editPartner(); });
}

void CollectionsLog::log(std::string action)
{
    // An empty action comes from `addComment`, and leaves an entry for the user to fill in.
    add(collectionEntry(number(), station().clock.now(), station().initials, std::move(action)));
}

void CollectionsLog::sendLetter(const Letter& letter)
{
    const PrintTarget target = askPrintTarget();
    if (target.isNowhere())
        return;
    // Asked after the printer, so that a cancelled print does not bother the user with it. The 10
    // day demand skips the question, yet still receives the signature as it was last typed.
    if (letter.asksSignature)
        get_talvs_user(*signature_);
    // The entry depends on the printing having happened; a print that is given up leaves no trace
    // in the diary.
    if (printTo(target, collectionLetter(db(), letter, *client_, *signature_, today())).happened())
        log(letter.logged);
}

void CollectionsLog::sendRequest(const Request& request)
{
    if (!confirm(request.question, "Do you want to continue?"))
        return;
    // The draft takes its recipient from this setting, so an empty mailbox has to be filled before
    // the draft is built. If it stays empty, or the dialog is cancelled, the request ends without
    // an entry.
    if (db().get(collection_partner::mailbox).empty() && !editPartner())
        return;
    // The entry records that the draft was opened; whether the user then sends the mail is not
    // known here.
    if (opensInMailProgram(request.draft(db(), *client_, today()))) {
        log(request.logged);
    } else {
        complain("There was a problem running Outlook", "Error");
        entries_.last();
    }
}

/// The boxes store the partner's mailbox and telephone as they are left, as any bound box does; Cancel only withholds
/// the request. True when it was confirmed and the partner then has a mailbox.
bool CollectionsLog::editPartner()
{
    // An empty box is accepted, so the mailbox can be cleared; the next request will then ask for
    // it.
    const auto isAddress = [](Value& typed) {
        const bool isSound = typed.empty() || isSingleMailAddress(typed.text());
        if (!isSound)
            complain("Enter one e-mail address.");
        return isSound;
    };
    const bool confirmed =
        dialog("Collection Partner",
               Fields{{"Mailbox", field(db(), collection_partner::mailbox).trimmed().characters(36).accept(isAddress)},
                      {"Telephone", field(db(), collection_partner::telephone).trimmed()}});
    // The stored value is read again, because confirming the dialog with an empty mailbox must not
    // let the request go on.
    return confirmed && !db().get(collection_partner::mailbox).empty();
}

std::string CollectionsLog::partnerTip() const
{
    const std::string telephone = db().get(collection_partner::telephone);
    return "Korvane Recovery offers credit reports and collection services." +
           (telephone.empty() ? "" : " Call " + telephone) + "\nRight click: the partner's mailbox and telephone";
}

} // namespace talvs::receivables
