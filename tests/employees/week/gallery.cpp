// The employees screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "data/employees.h"
#include "employees/reports.h"
#include "platform/imaging/image_file.h"
#include "shell/screens/employees.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void printWholeFile(Driver& ui, Visitor&)
{
    for (const employees::ReportChoice& choice : employees::reportChoices)
        ui.tick(choice.caption);
    ui.click("Print");
}

/// Gives the employee a scanned paper.
void scanResume(const SampleFacts& sample)
{
    QImage page(850, 1100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawText(90, 120, "Warehouse associate, 2019 to 2025: picking, packing and fork lift");
    writeImageFile(sample.documents / "resume.tif", {ImagePage{page}});
    sample.db.from(premploy)
        .where(&Premploy::emp_number, sample.person.emp_number)
        .update({{&Premploy::resname, "RESUME.TIF"}});
}

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    const std::string& number = sample.person.emp_number;
    scanResume(sample);
    subjects.about({number}, screens::employee);
    subjects.about(sample.person, screens::i_skills, screens::c_skills, screens::eqry, screens::ehist1, screens::educ,
                   screens::tempexp, screens::interv, screens::bendata, screens::getrepor, screens::econlog,
                   screens::resume, screens::imageedit);
    subjects.about(number, screens::softcler, screens::softclerwin, screens::pradskl, screens::pradsklwin,
                   screens::pradcty);
    subjects.about("AN", screens::brwemp);
}

const AreaGallery employeesGallery{{
    .screens =
        {
            {"getrepor", "emp1a empisk1 empcsk1 empsoft pequery empded1 empasg1 empinv1 empcon1 resume",
             printWholeFile},
            {"imageedit", "image_pages"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
