/*
 * Lists the departments of one client beside the details of the current one, and lets the user
 * add, delete and print them. Grid and detail boxes share one cursor, filtered to the client's
 * number, so an edit in either concerns the same row. New departments are stored blank first and
 * then filled in through the form.
 */
#include "clients/forms/departments_form.h"

#include "clients/departments.h"
#include "data/phones.h"
#include "platform/core/text.h"
#include "platform/printing/report.h"
#include "shell/prompts.h"

namespace talvs::clients {

namespace {

using D = Arcldept;

// Shared by the grid's department column and by add(), so both give the same order. The contact
// settles equal department names.
Order byName()
{
    return {&D::deptname, &D::contact};
}

} // namespace

// The order of initialisation matters. The title reads the parameter before it is moved from, and
// the filter uses client_.number because the parameter has been emptied by then; client_ is
// declared ahead of departments_ for this reason.
DepartmentsForm::DepartmentsForm(Workstation& station, Picked client)
    : Screen(station, trimmed(client.name) + " -- Departments"),
      client_(std::move(client)),
      departments_(*this, arcldept, {}, col(&D::number) == client_.number)
{
    // Print and Del need a current row, while Add does not, so the first department can be
    // entered.
    setContents(Column{
        Row{list(), details()}.shares({1, 0}),
        Row{Navigator{departments_}, Stretch{}, Button{"Print", [this] { printList(); }}.needsRow(departments_),
            Button{"Del", [this] { erase(); }}.needsRow(departments_), Button{"Add", [this] { add(); }}.primary(),
            CloseButton{}},
    });
    setOpeningSize(1040, 460);
}

Item DepartmentsForm::list()
{
    return Grid{departments_,
                {column("Department", &D::deptname).upperCase().characters(20).sortedBy(byName()),
                 column("Contact", &D::contact).upperCase().characters(20),
                 column("Phone", &D::phone).upperCase().unsorted(), column("Ext", &D::ext).upperCase().unsorted()}}
        .editable()
        .whenEmpty("No departments yet")
        .afterSort([this] { departments_.first(); });
}

Item DepartmentsForm::details()
{
    constexpr int textWidth = 32;
    const auto capitals = [this](const ColumnRef& column) {
        return field(departments_, column).upperCase().characters(textWidth);
    };
    const auto phone = [this](const ColumnRef& column) { return field(departments_, column).mask(phoneMask); };
    return Group{
        "",
        Fields{
            {"Dept Name", capitals(&D::deptname).as(name_)},
            {"Contact", capitals(&D::contact)},
            {"Title", capitals(&D::title)},
            {"Phone", phone(&D::phone), Label{"Ext"}.tone(Tone::Muted),
             field(departments_, &D::ext).upperCase().named("Ext")},
            {"Fax", phone(&D::fax)},
            {"Email", mailField(*this, field(departments_, &D::email).characters(textWidth))},
            {"Notes", field(departments_, &D::notes).characters(textWidth).lines(6).takesTabs()},
        },
        Label{"PERSONNEL is the client's first contact, and AP its billing contact."}.tone(Tone::Muted),
    };
}

void DepartmentsForm::add()
{
    if (confirmAdd()) {
        departments_.setOrder(byName());
        // The row is already stored when the cursor goes to it by its id, since a blank name could
        // not single it out.
        departments_.goTo(addDepartment(db(), client_.number).rowId);
        refresh();
    }
    // Runs after a declined question too, so the focus returns to the name of the current
    // department if there is one.
    if (departments_.hasRow())
        name_.focus();
}

void DepartmentsForm::erase()
{
    if (confirmErase())
        departments_.remove();
    // The cursor goes to the first row whether or not the deletion was confirmed.
    departments_.first();
}

void DepartmentsForm::printList()
{
    // The client is looked up again at printing because the form itself holds only its number and
    // name.
    print(Report{"arcldept", departments_.rows()}.with("client", findClient(db(), client_.number)));
}

} // namespace talvs::clients
