/*
 * Declares the client form, whose state is a cursor on the current client and a second cursor on
 * that client's main contact. The card methods build the page around these cursors, and the
 * command methods move them or change the row they stand on.
 */
#pragma once

#include "data/clients.h"
#include "shell/locators.h"
#include "shell/screen.h"
#include "shell/screens/clients.h"

namespace talvs::clients {

/// `clientad`: the master form, and the hub from which every client sub-screen is opened.
/// Its page is in client_form.cpp and what its buttons do in client_commands.cpp.
class ClientForm : public Screen {
public:
    ClientForm(Workstation& station, const screens::ClientArgs& args);

private:
    Item header();
    Item identityCard();
    Item contactCard();
    Item primaryAddressCard();
    Item billingAddressCard();
    Item salesCard();
    Item termsCard();
    Item notesCard();
    Item commandBar();

    std::vector<Labelled> addressLines(const ColumnRef& street, const ColumnRef& suite, const ColumnRef& city,
                                       const ColumnRef& state, const ColumnRef& zip);
    Field capitals(const ColumnRef& column);
    Field salespersonBox(const ColumnRef& column, std::string tip);
    Button button(LiveText caption, std::string tip, Action action);

    void startOn(const std::string& number);
    void followClient();
    void goTo(const Pick& picked);
    void findInList(By by);
    void search(By by);
    void findFragment();
    void add();
    void erase();
    void warnOfNamesake();

    std::string typeName() const;
    void chooseType();
    void chooseContact();
    void chooseLedger();
    void setLedger(const Picked& account);
    void visitWebsite();
    void editWebsite();

    // Copies the number and name of the current client, so a screen opened with them keeps that
    // client when this form moves on.
    Picked picked() const { return {client_->number, client_->name}; }
    void openDepartments();
    void openActivity();
    void printRecord();
    void makeAppointment();

    // Declared before mainContact_, which follows it, so it is constructed first and destroyed
    // last.
    Cursor<Arcustmr> client_;
    Cursor<Arcldept> mainContact_;
    // Bound while the page is built: find_ takes the focus on opening and name_ after a client is
    // added.
    Handle find_, name_;
};

} // namespace talvs::clients
