/*
 * Fills the screen registry with the employee screens, binding an identifier to a form class or to
 * a plain function. Forms are registered as modeless or modal, and an argument after the
 * identifier carries what a shared form class needs to know about that one screen.
 */
#include "employees/forms/screens.h"

#include "employees/forms/background_forms.h"
#include "employees/forms/benefit_form.h"
#include "employees/forms/employee_form.h"
#include "employees/forms/employee_log.h"
#include "employees/forms/image_editor.h"
#include "employees/forms/list_forms.h"
#include "employees/forms/report_form.h"
#include "employees/forms/resume_forms.h"
#include "employees/forms/skill_forms.h"
#include "employees/widgets/name_mover.h"
#include "employees/widgets/pickers.h"
#include "shell/registry.h"

namespace talvs::employees {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<EmployeeForm>(screens::employee);

    registry.modeless<IndustrialSkillsForm>(screens::i_skills);
    registry.modeless<ClericalSkillsForm>(screens::c_skills);
    registry.modeless<CustomSkillsForm>(screens::eqry);
    registry.modeless<WorkHistoryForm>(screens::ehist1);
    // MemoForm serves two identifiers; the memo description passed with each tells them apart.
    registry.modeless<MemoForm>(screens::educ, educationMemo());
    registry.modeless<MemoForm>(screens::tempexp, temporaryExperienceMemo());
    registry.modeless<InterviewForm>(screens::interv);
    registry.modeless<EmployeeLog>(screens::econlog);
    registry.modeless<ImageEditor>(screens::imageedit);
    registry.modeless<ScannedResumeForm>(screens::resume);
    registry.modal<BenefitForm>(screens::bendata);
    registry.modal<ReportForm>(screens::getrepor);

    // The buttons of the skill screens open these two on a click and the mover windows softclerwin
    // and pradsklwin on a right click, so the pairs belong together.
    registry.modal<TestingSkillsForm>(screens::softcler);
    registry.modal<OptionalSkillsForm>(screens::pradskl);
    registry.modal<NameMoverForm>(screens::softclerwin, MovedList{"Employee Testing Options", testingSkillsOf});
    registry.modal<NameMoverForm>(screens::pradsklwin, MovedList{"Optional Skills", optionalSkillsOf});
    // This list alone passes AsStored; the two above leave that member at its default.
    registry.modal<NameMoverForm>(screens::pradcty,
                                  MovedList{"Locations Available To Work", locationsOf, MovedList::AsStored});

    registry.function(screens::brwemp,
                      [](Workstation& station, const std::string& text) { return brwemp(station, text); });
    registry.function(screens::locemp_num_first, locempNumberFirst);
    registry.function(screens::locemp_num, locempNameFirst);
    registry.function(screens::locempmnum, locempmnum);
}

} // namespace talvs::employees
