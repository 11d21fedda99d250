#include "directdeposit/forms/paycard_form.h"

#include "directdeposit/paycard_server.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/prompt.h"

#include <QFontMetrics>

namespace talvs::directdeposit {
namespace {

constexpr int longestFileName = 40;

const char* titleOf(PaycardForm::Source source)
{
    return source == PaycardForm::Source::Server
               ? "Paycards -- Verify Paycard Verification report prior to creating data. "
               : "New Paycards";
}

void refuseEmpty()
{
    throw Refusal("Zero Paycards have been processed, File not created!", "Alert");
}

/// Nobody is marked, so the holders go out again in the next file.
[[noreturn]] void refuseMarks(const std::string& reason)
{
    throw Refusal("No paycard record has been marked as sent, and the file stays as it was written.\n" + reason);
}

/// Asks for the server's log-in when its data source keeps none. The password lives only as long as the connection
/// is being made.
std::optional<odbc::Credentials> askLogIn(const std::string& dataSource)
{
    // Built in place and returned as it is, so that no copy of the password is left behind.
    std::optional<odbc::Credentials> typed(std::in_place);
    const Item boxes = Fields{{"Log-in name", field(typed->user, Unstored::LogIn).limit(64)},
                              {"Password", field(typed->password, Unstored::LogIn).limit(128).password()}};
    if (!dialog("Log In To " + dataSource, boxes))
        typed.reset();
    return typed;
}

} // namespace

PaycardForm::PaycardForm(Workstation& station, bool lvar)
    : PaycardForm(station, lvar ? CardLayout::AccountNumber : CardLayout::CardNumber)
{
}

PaycardForm::PaycardForm(Workstation& station, CardLayout layout, Source source)
    : Screen(station, titleOf(source)),
      layout_(layout),
      source_(source),
      fpaycard_(source == Source::Server ? "PAYCARD.CVS" : "PAYCARD.CSV")
{
    setContents(Column{
        Fields{
            {"New Paycards", field(fpaycard_, Unstored::FileName).limit(longestFileName).characters(longestFileName)}},
        Row{Button{"Create File", [this] { writeCard(); }}.primary(), Stretch{}},
        Label{"Powered By Your Paycard Provider"}.tone(Tone::Muted),
    });
    // The strip is narrow, and the server edition's title is long: the title bar shows it whole.
    constexpr int titleBarRoom = 160;
    setMinimumWidth(fontMetrics().horizontalAdvance(QString::fromUtf8(titleOf(source))) + titleBarRoom);
}

void PaycardForm::writeCard()
{
    if (source_ == Source::Server)
        writeServerCards();
    else
        writeOfficeCards();
}

void PaycardForm::writeOfficeCards()
{
    const std::vector<CardHolder> holders = unsentHolders(db());
    if (holders.empty())
        refuseEmpty();
    if (!deliver(paycardFile(layout_, holders)))
        return;
    std::vector<std::string> numbers;
    for (const CardHolder& holder : holders)
        numbers.push_back(holder.emp_number);
    try {
        markSent(db(), numbers, today());
    } catch (const Refusal& failure) {
        refuseMarks(failure.what());
    }
}

void PaycardForm::writeServerCards()
{
    // One connection serves the selection and the marks, so that a log-in typed for it is asked once and then
    // forgotten with it.
    const std::string dataSource = trimmed(station().home.get(talvsserver::data_source));
    std::optional<odbc::Connection> server;
    std::vector<ServerHolder> holders;
    try {
        server = odbc::Connection::open(dataSource, askLogIn);
        holders = unsentServerHolders(*server);
    } catch (const Error& failure) { // the driver's reason, or a name that is no data source's
        throw Refusal("There was a problem creating the file.\n" + std::string(failure.what()));
    }
    if (holders.empty())
        refuseEmpty();
    if (!deliver(serverPaycardFile(holders)))
        return;
    std::vector<std::string> ids;
    for (const ServerHolder& holder : holders)
        ids.push_back(holder.record_id);
    try {
        markSentOnServer(*server, ids, today());
    } catch (const odbc::OdbcError& failure) {
        refuseMarks(failure.what());
    }
}

bool PaycardForm::deliver(const std::string& file)
{
    try {
        writeFile(station().home.directory() / trimmed(fpaycard_), file);
    } catch (const FileError& failure) {
        notify(failure.beneath("Cannot open or create output file"));
        return false;
    }
    inform("Total Bytes = " + fixed(static_cast<std::int64_t>(file.size()), 10), "File Created");
    return showMessage({.text = "Update Paycard records as being sent? File has been created.",
                        .title = "Alert",
                        .icon = Icon::Question,
                        .buttons = {"OK", "Cancel"}}) == 0;
}

} // namespace talvs::directdeposit
