/*
 * Carries out what the employee form's buttons and right clicks ask for: finding, adding and
 * erasing people, changing status and carrier, and showing résumés. Commands work on the record
 * under employee_ and on its companion row under facts_, which followEmployee() aims anew after a
 * move. Finding and erasing release row locks before a dialog opens.
 */
#include "employees/forms/employee_form.h"
#include "employees/forms/image_editor.h"
#include "employees/hiring.h"
#include "employees/lookups.h"
#include "employees/widgets/pickers.h"
#include "platform/core/files.h"
#include "platform/desktop/desktop.h"
#include "shell/prompts.h"

namespace talvs::employees {

void EmployeeForm::followEmployee()
{
    // With no employee the filter asks for rowId 0, and extraFacts() is not called.
    facts_.restrict(rowId() == (employee_.hasRow() ? extraFacts(db(), employee_->emp_number).rowId : 0));
}

void EmployeeForm::goTo(const Pick& picked)
{
    if (picked)
        employee_.seek(col(&Premploy::emp_number) == picked->number, {&Premploy::emp_number});
}

void EmployeeForm::findInList(By by)
{
    unlockRows();
    const std::string current = employee_->emp_number;
    goTo(by == By::Name ? locemp(*this, current) : locempNumberFirst(*this, current));
}

void EmployeeForm::search(By by)
{
    unlockRows();
    const std::string sought = trimmed(by == By::Name ? getname() : getnumb());
    if (sought.empty())
        return;
    // Both searches accept the next value up: "SMI" can land on "SMITH". The number search names
    // its own order, as the cursor is opened by name.
    if (by == By::Name)
        employee_.seek(col(&Premploy::emp_name) >= sought);
    else
        employee_.find(col(&Premploy::emp_number) >= sought, {&Premploy::emp_number});
}

void EmployeeForm::findFragment()
{
    unlockRows();
    goTo(brwemp(*this, getname(), employee_->emp_number));
}

void EmployeeForm::add(const std::string& number)
{
    if (number.empty())
        return;
    employee_.goTo(addEmployee(db(), number, today()).rowId);
    name_.focus();
}

void EmployeeForm::erase()
{
    unlockRows();
    // Copied before the prompt, so the deletion names the employee shown when the command began.
    const std::string number = employee_->emp_number;
    if (confirmErase())
        deleteEmployee(db(), number);
}

void EmployeeForm::chooseStatus()
{
    employee_.set(&Premploy::emp_status, getstat(employee_->emp_status));
}

void EmployeeForm::toggleUnemployment()
{
    // The flip happens inside edit(), on the record passed in, not on a value read before the
    // question.
    if (employee_.hasRow() && confirm("Do you want to toggle the unemployment flag?", "Change unemployment Status?"))
        employee_.edit([](Premploy& employee) { employee.unemp = !employee.unemp; });
}

void EmployeeForm::chooseCarrier()
{
    const auto carrier = pickCarrier(db(), facts_->text2);
    // A cancelled or blank choice keeps the present carrier; emptying it is left to
    // clearCarrier().
    if (carrier && !isBlank(*carrier))
        facts_.set(&AddEmpInfo::text2, *carrier);
}

void EmployeeForm::clearCarrier()
{
    if (confirm("Are you sure you want to clear the cell phone carrier?", "Alert"))
        facts_.set(&AddEmpInfo::text2, "");
}

void EmployeeForm::sendTestText()
{
    if (!confirm("Do you want to send a test Text Message?", "Alert"))
        return;
    if (!openMailDraft({.to = {textAddressOf(db(), *employee_)}, .body = "This is a Test."}))
        throw Refusal("No mail program could be started.", "Error!");
}

void EmployeeForm::editLocations()
{
    if (!employee_.hasRow())
        throw Refusal("Sorry record cannot be changed at this time", "Record In Use!!!");
    employee_.lock();
    open(screens::pradcty, employee_->emp_number);
}

void EmployeeForm::chooseResumeFile()
{
    // The folder is dropped: a pick of scans/cv.pdf is stored as CV.PDF.
    if (const auto file = choosePicture(*this, "Resume File Name"))
        employee_.set(&Premploy::resname, upper(file->filename().string()));
}

void EmployeeForm::viewResume()
{
    const std::string name = bareFileName(employee_->resname);
    // Names without a PDF ending, an empty one included, go to the image editor; the last () runs
    // the action that opening() returns.
    if (!upper(name).ends_with(".PDF"))
        return opening(screens::imageedit)();

    const auto file = findFile(station().documentsFolder, name);
    if (!file)
        throw Refusal("There is no file " + name + " in the documents folder.", "Resume");
    if (!openDocument(*file))
        throw Refusal("No program could be started to show " + name + ".", "Resume");
}

} // namespace talvs::employees
