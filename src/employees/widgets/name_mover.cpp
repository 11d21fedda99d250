/*
 * Lets the user move names between two lists and, when the update button is pressed, passes the
 * chosen side to the NameList before accepting the screen.
 */
#include "employees/widgets/name_mover.h"

namespace talvs::employees {

NameMoverForm::NameMoverForm(Workstation& station, const std::string& owner, const MovedList& moved)
    : Screen(station, moved.title), list_(moved.of(db(), owner)), names_{list_.offered(), list_.held()}
{
    // AsStored skips this and keeps the order held() gave.
    if (moved.listed == MovedList::ByName)
        std::ranges::sort(names_.chosen);
    const auto update = [this] {
        list_.assign(names_.chosen);
        accept();
    };
    setContents(Column{
        Mover{names_},
        Row{Stretch{}, Button{"&Update Data", update}.tip("Update Data From List On Right").primary(), CancelButton{}},
    });
}

} // namespace talvs::employees
