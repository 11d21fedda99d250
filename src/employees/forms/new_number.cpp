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

std::string askSsn(const Database& db)
{
    std::string number;
    bool usable = false;
    NumberDialog dialog{title, label};
    const auto test = [&] {
        if (!dialog.isClosing())
            usable = isFree(db, number);
    };
    const auto finish = [&] {
        if (usable)
            dialog.accept();
    };
    return dialog.ask(
               field(number, &Premploy::emp_number).mask(ssnMask, Literals::Dropped).onLeave(test).onReturn(finish)) &&
                   usable
               ? number
               : "";
}

std::string getssnlast(const Database& db)
{
    std::string number = nextPlaceholderNumber(db);
    if (!NumberDialog(title, label)
             .ask(field(number, &Premploy::emp_number).mask(ssnMask, Literals::Dropped).readOnly()))
        return "";
    if (isFree(db, number))
        return number;
    complain("No employee will be added!", "Blank Number!");
    return "";
}

} // namespace talvs::employees
