#include "employees/forms/new_number.h"

#include "employees/hiring.h"
#include "platform/forms/kit.h"
#include "platform/forms/number_dialog.h"

#include <QApplication>

namespace talvs::employees {

namespace {

/// Whether a new employee can have the number; if not, says why.
bool isFree(const Database& db, const std::string& number)
{
    try {
        checkNewNumber(db, number);
        return true;
    } catch (const Refusal& refusal) {
        QApplication::beep();
        complain(refusal.what(), refusal.title());
        return false;
    }
}

constexpr auto title = "Social Security Number";
constexpr auto label = "Enter a Social Security Number:";
constexpr auto ssnMask = "999-99-9999";

} // namespace

std::string getssn(const Database& db)
{
    std::string typed;
    // `newssn`: the number that the box held when it was last left and found free; blank until then. Closing the
    // dialog, by Ok, Enter or its close box, gives it back; a number typed and never left is not tested, so it
    // does not count.
    std::string newssn;
    NumberDialog dialog{title, label};
    const auto test = [&] {
        if (!dialog.isClosing())
            newssn = isFree(db, typed) ? typed : "";
    };
    const auto finish = [&] {
        if (!newssn.empty())
            dialog.accept();
    };
    dialog.ask(field(typed, &Premploy::emp_number).mask(ssnMask, Literals::Dropped).onLeave(test).onReturn(finish));
    return newssn;
}

std::string getssnlast(const Database& db)
{
    // The number proposed on opening stands, however the dialog is closed; it is tested either way.
    const std::string newssn = nextPlaceholderNumber(db);
    std::string shown = newssn;
    NumberDialog(title, label).ask(field(shown, &Premploy::emp_number).mask(ssnMask, Literals::Dropped).readOnly());
    if (isFree(db, newssn))
        return newssn;
    complain("No employee will be added!", "Blank Number!");
    return "";
}

} // namespace talvs::employees
