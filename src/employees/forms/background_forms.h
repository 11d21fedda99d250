#pragma once

#include "data/employees.h"
#include "employees/forms/employee_screen.h"

// What an applicant reports about the past, and what the agency makes of it.
namespace talvs::employees {

/// `ehist1`: up to four prior employers.
class WorkHistoryForm : public EmployeeScreen {
public:
    WorkHistoryForm(Workstation& station, const screens::EmployeeRef& employee);

private:
    Item priorJob(int job);

    Cursor<Premploy> employee_;
    Handle firstFrom_; // employer 1's FROM, where a change refused because the record is held puts the cursor
};

/// A memo of the master record that is kept as a table: a line an entry, with tabs between its columns.
struct TabbedMemo {
    std::string title;
    std::string Premploy::*column;
    std::vector<std::string> headings;
};
TabbedMemo educationMemo();
TabbedMemo temporaryExperienceMemo();

/// `educ` and `tempexp`.
class MemoForm : public EmployeeScreen {
public:
    MemoForm(Workstation& station, const screens::EmployeeRef& employee, const TabbedMemo& memo);

private:
    Cursor<Premploy> employee_;
    Handle memo_; // where a change refused because the record is held puts the cursor back
};

/// `interv`: the rating, the screenings and the general comments.
class InterviewForm : public EmployeeScreen {
public:
    InterviewForm(Workstation& station, const screens::EmployeeRef& employee);

private:
    void stampInterviewer();

    Cursor<Premploy> employee_;
    Cursor<Premplo2> interview_;
};

} // namespace talvs::employees
