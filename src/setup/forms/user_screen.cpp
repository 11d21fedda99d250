/*
 * Builds the shared frame of the user account windows around one cursor, `users_`, so the boxes,
 * the navigator and the buttons follow whichever user is current. The constructor leaves the
 * window empty; a subclass calls layOut() last, with its own item for the rights. Adding, deleting
 * and finding all work through that cursor, and the bound boxes write into its row.
 */
#include "setup/forms/user_screen.h"

#include "platform/core/text.h"
#include "setup/forms/record_questions.h"
#include "setup/forms/unique_key.h"
#include "setup/user_accounts.h"

namespace talvs::setup {
namespace {

/// Picks a user, having stored every name in upper case.
std::optional<Datadict> locone(const Database& db, const Datadict& current)
{
    // This runs before the list is read, so that the names are shown and sorted in upper case.
    // Rows locked elsewhere keep the case they have.
    upperCaseUserNames(db);
    return Picker{"Locate An Item", db, datadict, {column("Name", &Datadict::name)}}
        .orderBy({&Datadict::name})
        .startAt(rowId() == current.rowId)
        .pick();
}

} // namespace

UserScreen::UserScreen(Workstation& station) : Screen(station, "TALVS User Accounts")
{
    onRefresh([this] { users_.unlock(); }); // so that two administrators can work on one user
}

void UserScreen::layOut(const Item& rights, const std::vector<Labelled>& more)
{
    std::vector<Labelled> identity{{"Name", uniqueBox(&Datadict::name).as(name_)},
                                   {"Password", passwordBox(), passwordState()},
                                   {"Initial", uniqueBox(&Datadict::intial)}};
    // With nothing in `more` the group is three boxes across; two extra boxes make it five.
    identity.insert(identity.end(), more.begin(), more.end());
    setContents(Column{
        Group{"", Fields{identity}.across(static_cast<int>(identity.size()))},
        rights,
        Row{Navigator{users_}.needsRow(users_), Button{"&Add", [this] { add(); }},
            Button{"&Delete", [this] { erase(); }}.needsRow(users_),
            Button{"&Find", [this] { find(); }}.needsRow(users_), Stretch{}, CloseButton{}},
    });
}

Field UserScreen::uniqueBox(const ColumnRef& column)
{
    return field(users_, column).accept(uniqueKey(db(), users_, column, LetterCase::Ignored));
}

/// Always empty when entered: a stored password is never shown.
Field UserScreen::passwordBox()
{
    // A blank entry keeps the stored hash, so passing through the empty box changes nothing.
    const auto store = [this](const Value& typed) {
        if (!isBlank(typed.text()))
            users_.set(&Datadict::password, storedPassword(typed.text()));
    };
    // What is typed is kept only as its hash.
    return field([] { return Value(""); }, store, Unstored::LogIn).password().limit(longestPassword).needsRow(users_);
}

Label UserScreen::passwordState()
{
    // The warning tone needs a current row; with no user at all the label stays muted.
    return Label{[this] { return users_->password.empty() ? "(none)" : "(stored)"; }}.tone(
        [this] { return users_.hasRow() && users_->password.empty() ? Tone::Warning : Tone::Muted; });
}

void UserScreen::add()
{
    if (confirmNewRecord())
        users_.appendBlank();
    // The cursor goes to the name box even when the question was declined.
    name_.focus();
}

void UserScreen::erase()
{
    if (confirmDeleteRecord())
        users_.remove();
}

void UserScreen::find()
{
    if (const auto user = locone(db(), *users_))
        users_.goTo(user->rowId);
}

} // namespace talvs::setup
