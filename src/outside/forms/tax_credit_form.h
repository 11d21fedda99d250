#pragma once

#include "outside/tax_credit.h"
#include "shell/screen.h"

#include <filesystem>

namespace talvs::outside {

/// `netpay`, "Tax Credit Electronic Filing": gathers the pay lines, shows them one by one as their records will carry
/// them, and writes the service's file. Nothing stored changes.
class TaxCreditForm : public Screen {
public:
    explicit TaxCreditForm(Workstation& station);

private:
    Item recordFields();
    /// `getcurr` and `getytd`, then the first line.
    void getData(bool yearToDate);
    void writePayData();
    void openMail();

    Cursor<TaxCredit> lines_{*this};
    std::string branch_;
    std::filesystem::path written_; // the file last written in this window
};

/// `netpmail`, "Send Email": hands the file to the mail program in a draft to the service's intake address.
class TaxCreditMailForm : public Screen {
public:
    TaxCreditMailForm(Workstation& station, const std::filesystem::path& attachment);

private:
    void send();

    std::string email_;
    std::string subject_ = "Transfer To Orlavex ";
    std::string message_ = "Here is the \"Paydata.Txt\" File";
    std::string attachment_;
};

} // namespace talvs::outside
