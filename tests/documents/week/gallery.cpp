// What the documents screens of the gallery open on.
#include "data/employees.h"
#include "platform/core/text.h"
#include "shell/screens/documents.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

/// A mail-merge data set of the first employees, the first of them ticked.
screens::CurrentResult employeeSet(const SampleFacts& sample)
{
    std::vector<std::vector<Value>> rows;
    sample.db.from(premploy).limit(3).each([&](const Premploy& employee) {
        // The flag is worked out before the row is added, so rows.empty() is true for the first
        // employee and false for the rest.
        rows.push_back({rows.empty(), employee.emp_number, employee.emp_name});
    });
    screens::CurrentResult current;
    // The values in each row follow the order of these columns: the flag, then emp_number under
    // the name ssn, then emp_name.
    current.result->emplace(ResultFile::create(sample.station.home.directory() / "qbeemploy.db",
                                               {{.name = "ok", .kind = Kind::Flag},
                                                {.name = "ssn", .kind = Kind::Text, .width = 9},
                                                {.name = "emp_name", .kind = Kind::Text, .width = 40}},
                                               rows));
    return current;
}

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    const Arcustmr& firm = sample.firm;
    subjects.about(sample.person, screens::empldocs);
    subjects.about(Picked{firm.number, firm.name}, screens::clidocs);
    subjects.about(sample.order.jobno, screens::email_job_list, screens::text_job_list);
    // The address is built from the employee number in lower case and stands between semicolons.
    subjects.about({";" + lower(sample.person.emp_number) + "@example.com;", true, false}, screens::email_it);
    subjects.about(std::string("payroll@example.com"), screens::empmail);
    // The set is made once and given to both screens, so the viewer and the query builder open on
    // the same three rows.
    subjects.about(employeeSet(sample), screens::mailgrid, screens::creaquer);
}

const AreaGallery documentsGallery{{.subjects = chooseSubjects}};

} // namespace
} // namespace talvs
