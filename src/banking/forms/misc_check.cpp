/*
 * Holds one check as the single row of an in-memory cursor, which the fields edit and print()
 * sends to the payables check layout.
 */
#include "banking/forms/misc_check.h"

#include "checkrun/advance_checks.h"
#include "platform/forms/kit.h"
#include "shell/dates.h"

namespace talvs::banking {

MiscCheckWriter::MiscCheckWriter(Workstation& station, const screens::MiscCheck& check)
    : Screen(station, "Misc Check Writer")
{
    // The cursor is filled by hand, without a query, and first() makes the row current before the
    // controls that read it are built.
    check_.assign({Acccheck{.amount = check.amount, .ckdate = check.date, .cknumber = check.cknumber}});
    check_.first();
    setContents(Column{
        Fields{{"Check Number", box(&Acccheck::cknumber).trimmed()},
               {"Check Date", dateField(*this, box(&Acccheck::ckdate))},
               {"Amount", box(&Acccheck::amount).characters(11)}}
            .across(3),
        Label{[this] { return checkrun::sumLine(check_->amount); }}.bold().named("Amount line"),
        Fields{{"Name", box(&Acccheck::name).upperCase().characters(40)},
               {"Address1", box(&Acccheck::addr1)},
               {"Address2", box(&Acccheck::addr2)},
               {"City, St, Zip", box(&Acccheck::city).characters(22), box(&Acccheck::state).upperCase().named("State"),
                box(&Acccheck::zip).named("Zip")},
               {"Memo", box(&Acccheck::desc).lines(3)}},
        Row{tick("Print Memo", check_, &Acccheck::ptext).enabledIf([this] { return !check_->pmemo; }),
            tick("Check Printed", check_, &Acccheck::printit)},
        Row{Stretch{}, Button{"Print", [this] { print(); }}.primary(), CloseButton{}},
    });
    setOpeningSize(720, 460);
}

void MiscCheckWriter::print()
{
    // The Screen:: prefix is needed because this class's own print() hides the base one. The
    // printed mark is set only when the output went to paper; any other outcome leaves it as it
    // was.
    if (Screen::print(checkrun::payablesChecks({*check_})).onPaper())
        check_.set(&Acccheck::printit, true);
}

} // namespace talvs::banking
