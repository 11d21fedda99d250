#include "invoicing/forms/screens.h"

#include "data/company.h"
#include "invoicing/forms/invoice_editor.h"
#include "invoicing/forms/invoice_screens.h"
#include "shell/dates.h"
#include "shell/registry.h"
#include "shell/screens/invoicing.h"

namespace talvs::invoicing {
namespace {

/// Keeps this workstation's password of the agency's account at the web applicant service.
class WebPasswordForm : public Screen {
public:
    static constexpr auto caption = "WEB Application Password";

    explicit WebPasswordForm(Workstation& station) : Screen(station, caption)
    {
        // One that cannot be read is typed anew.
        guard(caption, [this] { password_ = webPassword(ownFolder(), db()).value_or(""); });
        setContents(Fields{{caption, field(password_, Unstored::LogIn)
                                         .password()
                                         .characters(28)
                                         .accept([this](Value& typed) { return store(typed.text()), true; })
                                         .onReturn([this] { accept(); })}});
    }

private:
    void store(const std::string& typed)
    {
        if (typed != password_)
            setWebPassword(ownFolder(), db(), typed);
    }

    const std::filesystem::path& ownFolder() { return station().home.directory(); }

    std::string password_;
};

Decimal getcre(Workstation&)
{
    Decimal abc;
    // It has no Cancel: however it closes, the amount is what the box holds once left, 0.00 when nothing was typed. An
    // adjustment may take credit away, below zero.
    prompt("Client Credit", "Enter Credit Adjustment:", field(abc).withSign(), PromptCancel::None);
    return abc;
}

void printSalesTaxReceived(Workstation& station)
{
    station.print(staxrpt(station.db(), drange(station)));
}

} // namespace

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<InvoiceRunScreen>(screens::invoice);
    registry.modeless<InvoiceHistoryScreen>(screens::einvoice);
    registry.modeless<InvoiceEditor>(screens::invedit, EditedRun::Latest);
    registry.modal<InvoiceEditor>(screens::einvedit, EditedRun::Earlier);
    registry.modal<WebPasswordForm>(screens::altforms);
    registry.function(screens::getcre, getcre);
    registry.function(screens::staxrpt, printSalesTaxReceived);
}

} // namespace talvs::invoicing
