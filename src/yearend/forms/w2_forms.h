#pragma once

#include "shell/screen.h"
#include "shell/screens/yearend.h"
#include "yearend/federal_w2.h"
#include "yearend/tables.h"
#include "yearend/w2_reports.h"

// The W2 screens: the Mag Media/W2's hub, the state chooser, the W2 totals, the W2 forms and year-to-date reports,
// the federal W2 file, and their pickers and prompts.
namespace talvs::yearend {

/// `yearend`, "Year End Processing": the doors to the W2 screens and the local year-to-date reports.
class MagMediaW2Form : public Screen {
public:
    explicit MagMediaW2Form(Workstation& station);

private:
    void localReport(const std::string& m_lname, Decimal m_limit);
    void allLocalReports();
};

/// `choose_mag_media_w2`, "W2 MAGNETIC MEDIA": opens the chosen state's W2 form and stays open.
class ChooseMagMediaW2Form : public Screen {
public:
    explicit ChooseMagMediaW2Form(Workstation& station);

private:
    void run();

    std::vector<std::string> states_;
    std::string state_;
    std::string chosen_; // the form's name, which the registry keeps while it opens
};

/// `magw201fd`, "Federal Mag Media/W2's": makes the W2 totals of a payment year from where its checks are.
class FederalMagMediaForm : public Screen {
public:
    explicit FederalMagMediaForm(Workstation& station);

private:
    void create();
    std::string status() const;

    std::string year_;
    int source_ = 0;
};

/// `year2000w2`, "Year 2000 and prior W2s", and `yearmenu`, "Yearly Processing", which adds the yearly archive and
/// purge, the doors to the W2 totals and the state forms, and the 2001 W2 forms.
class W2PrintForm : public Screen {
public:
    W2PrintForm(Workstation& station, bool yearly);

private:
    Item w2Buttons(const std::string& nameLayout, const std::string& numberLayout, const std::string& allLayout);
    void federalYtd();
    std::optional<StateAnswer> askState();
    void stateYtd(bool listing);
    void localYtd();
    enum class Who { ByName, ByNumber, Everyone };
    void w2(Who who, const std::string& layout);
    void initialize();
    void purge();

    W2Variables variables_;
    bool hasFica_ = false;
};

/// `w2fed`, "Year-End Cycle - W2 Form To Disk File".
class W2FedForm : public Screen {
public:
    explicit W2FedForm(Workstation& station);

private:
    void generate();
    void copyToDiskette();
    void paperSummary();
    void browse();

    w2file::Inputs inputs_;
    W2Variables variables_;
    std::string made_; // what the last generation made
};

/// `locempw` and `locempw#`: one employee of the W2 totals, by name or by number.
Pick locempw(const Database& db, bool byNumber);
/// `locempm`: one of the rows given.
Pick locempm(const std::vector<Picked>& rows);
/// `getstate`: the state, its unemployment limit and rate; "OK" only while both are above zero.
screens::StateReport getstate(const screens::StateReport& asked);
/// `locw2fld`: a field code of the record kind's set; the code given when none is marked.
std::string locw2fld(const screens::W2FieldQuestion& asked);
/// `getw2cd`: a record identifier, or two blanks when the window is closed.
std::string getw2cd();

} // namespace talvs::yearend
