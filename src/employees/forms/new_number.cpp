#include "employees/forms/new_number.h"

#include "employees/hiring.h"
#include "platform/forms/kit.h"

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

class NumberDialog : public Form {
public:
    NumberDialog() : Form("Social Security Number") {}

    /// True for Ok.
    bool ask(Field box)
    {
        setContents(Column{
            Fields{{"Enter a Social Security Number:", box.mask("999-99-9999", Literals::Dropped)}},
            Row{Stretch{}, OkButton{"Ok"}},
        });
        return exec();
    }
    bool isClosing() const { return closing_; }

private:
    void closeEvent(QCloseEvent* event) override
    {
        closing_ = true;
        Form::closeEvent(event);
    }

    bool closing_ = false;
};

} // namespace

std::string askSsn(const Database& db)
{
    std::string number;
    bool usable = false;
    NumberDialog dialog;
    const auto test = [&] {
        if (!dialog.isClosing())
            usable = isFree(db, number);
    };
    const auto finish = [&] {
        if (usable)
            dialog.accept();
    };
    return dialog.ask(field(number).onLeave(test).onReturn(finish)) && usable ? number : "";
}

std::string getssnlast(const Database& db)
{
    std::string number = nextPlaceholderNumber(db);
    if (!NumberDialog().ask(field(number).readOnly()))
        return "";
    if (isFree(db, number))
        return number;
    complain("No employee will be added!", "Blank Number!");
    return "";
}

} // namespace talvs::employees
