#pragma once

// A new agency worked by the menus and buttons alone: the steps that its first week and its first year share. Nora
// welds for Acme at 18.00 an hour, billed at 27.00, and is paid by direct deposit.
#include "app/screens.h"
#include "data/new_agency.h"
#include "support/main_window.h"

#include <functional>

namespace talvs {

class NewAgencyByWindows : public MainWindowTest {
protected:
    static constexpr auto nora = "NOVAK, NORA";
    static constexpr auto acme = "ACME TOOL";

    NewAgencyByWindows() : MainWindowTest(registerAllScreens)
    {
        if (!testPostgres().empty())
            server_.emplace();
        createAgency(folder_.path(), {.companyName = companyName,
                                      .administrator = {"MARIA", "OPEN SESAME"},
                                      .initials = "MAR",
                                      .postgres = server_ ? server_->connection() : ""});
    }
    /// The workstation lets go of the agency before it is removed.
    ~NewAgencyByWindows() override
    {
        ui.run([] { Form::closeAll(); });
        station.useData(db.asNewOwner());
    }

    std::filesystem::path folder() const { return folder_.path(); }

    void logIn()
    {
        ui.run([this] { window.logIn(); });
        ui.type("User Name", "maria");
        ui.type("Directory", folder().string());
        ui.type("Password", "open sesame");
        ui.click("Continue");
        EXPECT_THAT(ui.title(), testing::HasSubstr(folder().string()));
    }

    void describeCompany()
    {
        ui.menu({"Maintenance", "Codes & Tables", "Company Information"});
        ui.type("Federal ID", "00-1234567");
        ui.close();
    }

    /// Nora with the federal tax, what `moreTaxes` adds on the tax screen, and her bank account; then what
    /// `moreScreens` does on her other screens.
    void hireNora(const std::function<void()>& moreTaxes, const std::function<void()>& moreScreens = {})
    {
        ui.menu({"Employees"});
        ui.click("Add");
        ui.keys("900123456{Enter}");
        ui.type("Name (Last, First Initial.)", nora);
        ui.type("Address", "12 elm st");

        ui.click("INDU");
        ui.tick("Welder");
        ui.close();

        ui.click("TAX");
        ui.click({"?", 1});
        ui.grid().click(ui.grid().rowOf("FDSW"));
        if (moreTaxes)
            moreTaxes();
        enterBankAccount();
        ui.close();
        if (moreScreens)
            moreScreens();
        ui.close();
    }

    void enterBankAccount()
    {
        ui.click({"Direct Deposit", 2});
        ui.type("Transmitter Number", "11100002");
        ui.type("Check Digit", "5");
        ui.type("Bank Acct Number", "5550123");
        ui.type("Bank Acct Name", "first bank");
        ui.choose("Account Type", "Checking (22)");
        ui.click("Direct Deposit");
        ui.click("Ok");
        EXPECT_TRUE(ui.shows("Direct Deposit is Activated"));
        ui.click("OK");
    }

    void addAcme()
    {
        ui.menu({"Clients"});
        ui.click("Add");
        ui.answer("OK");
        ui.type("Name", acme);
        ui.type("Address", "1 forge rd");
        ui.close();
    }

    /// Acme's order for a welder from the day given (mm/dd/yyyy), at 18.00 and billed at 27.00.
    void takeOrder(const char* startDate)
    {
        ui.menu({"Orders"});
        ui.click("FIND CLIENT");
        ui.pick(acme);
        ui.answer("Yes");
        ui.type("Title", "welder");
        ui.click("Skill Code");
        ui.pick("WAREHOUSE");
        ui.type("Start Date", startDate);
        ui.type("Pay", "18");
        ui.type("Bill", "27");
    }

    /// From the open order: the search finds Nora alone, and she is confirmed on it.
    void searchAndConfirm()
    {
        ui.click("SEARCH");
        ui.tick("Welder");
        ui.tick("Use");
        ui.click("GENERAL weight");
        ui.keys("{Up}");
        ui.click("Search");
        ASSERT_EQ(ui.grid().column("NAME"), Texts{nora});

        ui.grid().click(0, "J");
        ui.click("CON");
        ui.click("Ok");
        EXPECT_EQ(ui.text("Confirmed"), "1");
        ui.close();
    }

private:
    TempFolder folder_;
    std::optional<ServerDatabase> server_;
};

} // namespace talvs
