/*
 * Lets the user complete a job order's posting and hands it to a web browser as an address. The
 * right is asked for and the values are loaded before any control is built. The fields then edit
 * posting_ in place, so the address is made from what the window holds, and nothing here writes
 * back to the job order.
 */
#include "outside/forms/job_board_form.h"

#include "data/settings.h"
#include "platform/core/text.h"
#include "platform/desktop/desktop.h"

namespace talvs::outside {
namespace {

/// The settings that the address needs, and the one that is blank, if any.
std::optional<const Setting<std::string>*> blankSetting(const Database& db)
{
    // The host is looked at first, so when both are blank the user hears of the host, and of the
    // referral code only on the next try.
    for (const Setting<std::string>* setting : {&maker::jobBoardHost, &maker::jobBoardReferral})
        if (isBlank(db.get(*setting)))
            return setting;
    return std::nullopt;
}

/// The job order's values, for a user who holds the right of the job order form's "Upload Job Order To Job Board".
JobBoardPosting allowedPosting(const Workstation& station, const std::string& jobno)
{
    // Asked before the job order is read. As this runs in the constructor's initialiser list, an
    // exception here means that no window comes into being.
    station.require(Right::JobBoard);
    return jobBoardPosting(station.db(), jobno);
}

} // namespace

JobBoardForm::JobBoardForm(Workstation& station, const std::string& jobno)
    : Screen(station, "Job Board Interface"), posting_(allowedPosting(station, jobno))
{
    // Reads the job type afresh at each call, so the two amounts follow the radio buttons: types 1
    // and 2 enable the rate and disable the fee, type 3 does the reverse.
    const auto paid = [this] { return posting_.jobtype != 3; };
    setContents(Column{
        Group{"JOB TYPE",
              field(posting_.jobtype)
                  .radiosInRow({Choice(Value(std::int64_t{1}), "Temporary"), Choice(Value(std::int64_t{2}), "Contract"),
                                Choice(Value(std::int64_t{3}), "Direct Hire")})
                  .named("JOB TYPE")},
        Row{Fields{{"JOB ORDER KEY", field(posting_.joborderkey, Unstored::Export).limit(10).characters(12)},
                   {"JOB CODE", field(posting_.jobcode, Unstored::Export).limit(10).characters(12)},
                   {"EMPLOYER NAME", field(posting_.empname, Unstored::Export).limit(255).characters(40)},
                   {"JOB TITLE", field(posting_.jobtitle, Unstored::Export).limit(60).characters(40)},
                   {"JOB CITY", field(posting_.jobcity, Unstored::Export).limit(20).characters(22)},
                   {"STATE", field(posting_.jobst, Unstored::Export).limit(2).characters(4)},
                   {"AREA CODE", field(posting_.jobac, Unstored::Export).limit(3).characters(5)}},
            Fields{{"START DATE", field(posting_.start)},
                   {"END DATE", field(posting_.end)},
                   {"RATE", field(posting_.rate).limit(11).atLeast(0).enabledIf(paid)},
                   {"FEE", field(posting_.fee).enabledIf([paid] { return !paid(); })},
                   {"NUMBER REQUIRED", field(posting_.numreq).limit(3).characters(5)}}},
        Fields{{"EMPLOYER DESCRIPTION", field(posting_.empdescr, Unstored::Export).limit(400).lines(3)},
               {"JOB REQUIREMENTS",
                field(posting_.jobreq, Unstored::Export).limit(2000).lines(6).tip("Description of this job order")}},
        Row{Stretch{}, Button{"Send to Job Board", [this] { sendToJobBoard(); }}.primary(), CloseButton{}},
    });
    setOpeningSize(760, 560);
}

// Checks the settings at the click and not at opening, so the window can be opened and filled in
// while they are blank. Nothing here changes posting_, so the same entries can be sent again after
// a refusal.
void JobBoardForm::sendToJobBoard()
{
    // The optional holds a pointer to the blank setting, hence the double step in (*blank)->name.
    // Comparing that pointer with the host's address picks the wording.
    if (const auto blank = blankSetting(db()))
        throw Refusal("The job board's " + std::string(*blank == &maker::jobBoardHost ? "host" : "referral code") +
                          " has not been set. An administrator sets it with\ntalvs-init DIRECTORY --set " +
                          (*blank)->name + "=VALUE",
                      "Job Board Interface");
    // Success means only that the address was taken for opening; no answer from the job board is
    // read here.
    if (!openAddress(
            jobBoardAddress(db().get(maker::jobBoardHost), trimmed(db().get(maker::jobBoardReferral)), posting_)))
        throw Refusal("No web browser took the job board's page.", "Job Board Interface");
}

} // namespace talvs::outside
