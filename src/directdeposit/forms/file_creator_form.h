#pragma once

#include "directdeposit/deposits.h"
#include "shell/screen.h"

namespace talvs::directdeposit {

/// `nacha`: the net pay of the open checks, their two direct-deposit files and the pay-stub export.
class FileCreatorForm : public Screen {
public:
    explicit FileCreatorForm(Workstation& station);

private:
    /// One payroll's half of the window.
    struct Side {
        Payroll payroll;
        std::string fileName;
        NetPay pay;
        bool written = false;
    };

    Item sideOf(Side& side, const std::string& title, const std::string& accountLabel, const std::string& account,
                const std::string& accountName);
    void createFile(Side& side);
    void createPayStubs();
    void printRegister(const Term& checks);
    bool write(const std::string& fileName, const std::string& contents);

    Side staff_;
    Side temps_;
    std::string cltfid_;
    std::string fpaystub_ = "PAYSTUB.CSV";
};

} // namespace talvs::directdeposit
