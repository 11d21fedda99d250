/*
 * Builds three sub-screens about an employee's past jobs, memos and interview. The constructors
 * open cursors narrowed by own(), then hand setContents() a tree of groups whose fields are bound
 * to columns through those cursors. The work history and memo screens also register a handler for
 * a record held elsewhere, which returns the focus to a handle that is filled while the fields are
 * built.
 */
#include "employees/forms/background_forms.h"

#include "shell/dates.h"

namespace talvs::employees {

WorkHistoryForm::WorkHistoryForm(Workstation& station, const screens::EmployeeRef& employee)
    : EmployeeScreen(station, "Employment History", employee), employee_(*this, premploy, {}, own())
{
    // The lambda reads firstFrom_ when it is called, so it can be registered before priorJob(0)
    // has filled the handle.
    employee_.onHeldElsewhere([this] { firstFrom_.focus(); });
    Items jobs;
    for (int job = 0; job < Premploy::priorJobs; ++job)
        jobs.push_back(priorJob(job));
    setContents(Tiles{2, jobs});
}

// Jobs count from 0: priorJob(0) is headed "Employer 1" and binds element 0 of the repeated
// columns.
Item WorkHistoryForm::priorJob(int job)
{
    // A generic parameter lets one helper take column arrays of different types, such as the dates
    // and the rehire tick.
    const auto box = [&](auto columns) { return field(employee_, element(columns, job)); };
    return Group{
        "Employer " + std::to_string(job + 1),
        Fields{
            {"FROM", dateField(*this, job == 0 ? box(&Premploy::p_from_).as(firstFrom_) : box(&Premploy::p_from_)),
             Label{"TO"}.tone(Tone::Muted), dateField(*this, box(&Premploy::p_to_).named("TO"))},
            {"NAME", box(&Premploy::p_empl_)},
            {"ADDRESS/PHONE", box(&Premploy::p_addr_)},
            {"SUPERVISOR", box(&Premploy::p_super_)},
            {"POSITION", box(&Premploy::p_posi_)},
            {"PAY /HR", box(&Premploy::p_pay_).dollars(), box(&Premploy::rehire).caption("Eligible For Rehire")},
            {"REASON FOR LEAVING", box(&Premploy::p_leave_)},
        },
    };
}

TabbedMemo educationMemo()
{
    return {"Education", &Premploy::education, {"Name of School", "Degree", "Year"}};
}

TabbedMemo temporaryExperienceMemo()
{
    return {"Previous Temporary Experience", &Premploy::tempexp, {"Firm Name", "Address"}};
}

MemoForm::MemoForm(Workstation& station, const screens::EmployeeRef& employee, const TabbedMemo& memo)
    : EmployeeScreen(station, memo.title, employee), employee_(*this, premploy, {}, own())
{
    employee_.onHeldElsewhere([this] { memo_.focus(); });
    // The memo's title serves both as group heading and as field name, while its headings become
    // the tab columns.
    setContents(Group{
        memo.title,
        field(employee_, memo.column).named(memo.title).lines(12).characters(90).tabColumns(memo.headings).as(memo_)});
}

InterviewForm::InterviewForm(Workstation& station, const screens::EmployeeRef& employee)
    : EmployeeScreen(station, "Interview Comments", employee),
      employee_(*this, premploy, {}, own()),
      interview_(*this, premplo2, {}, own())
{
    const auto date = [this](Date Premplo2::*column, const char* tip) {
        return dateField(*this, field(interview_, column).tip(tip));
    };
    setContents(Column{
        Row{
            Group{"Interview",
                  Fields{
                      {"Rating", field(interview_, &Premplo2::intvrate).range(0, 4).tip("Employee's rating 0 - 4")},
                      {"Interview Date", date(&Premplo2::empdate, "Date of interview")},
                      {"Interviewed By", field(interview_, &Premplo2::iintial)
                                             .tip("Initials of staff employee who entered contact information")
                                             .onRightClick("your initials", [this] { stampInterviewer(); })},
                  }},
            Group{"Screenings",
                  Fields{
                      {"Drug Screen", date(&Premplo2::ds, "Date drug screen was returned negative")},
                      {"Local Police", date(&Premplo2::lp, "Date local police check was returned negative")},
                      {"State Police", date(&Premplo2::sp, "Date state police check was returned negative")},
                  },
                  tick("Convicted of Felony", employee_, &Premploy::felony)
                      .tip("Click here if employee has been convicted of a felony")},
        }
            .shares({1, 1}),
        Group{"Comments",
              field(employee_, &Premploy::emp_genmem).named("Comments").lines(10).characters(70).takesTabs()},
    });
    // Initials already on the record are kept. unlockRows() comes after the stamp, so that opening
    // the screen does not go on holding rows.
    onOpen([this] {
        if (!isBlank(interview_->iintial))
            return;
        stampInterviewer();
        unlockRows();
    });
}

// Shared by opening and right click. It makes no test of its own, so a right click replaces
// initials that are already there.
void InterviewForm::stampInterviewer()
{
    interview_.set(&Premplo2::iintial, station().initials);
}

} // namespace talvs::employees
