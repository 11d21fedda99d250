/*
 * Lets the clerk write advance checks in a cursor that lives in memory, and posts them together
 * when the window closes. add() appends a check made for a chosen employee; the boxes, the list of
 * find() and printCheck() all work on that cursor, mostly on its current row. Until the close,
 * nothing here writes a check to the database, so a deleted one leaves nothing to undo.
 */
#include "checkrun/forms/advance_form.h"

#include "checkrun/advance_checks.h"
#include "platform/forms/end_stops.h"
#include "shell/dates.h"
#include "shell/locators.h"

namespace talvs::checkrun {

AdvanceForm::AdvanceForm(Workstation& station) : Screen(station, "Advance Check Processor")
{
    setContents(Column{
        check(),
        Row{Group{"Drawn On", Fields{{"Bank", box(&Acccheck::bank_acct).readOnly()},
                                     {"Bank Name", box(&Acccheck::bank_name).readOnly().characters(30)},
                                     {"Code", box(&Acccheck::autocode).readOnly()}}},
            Group{"Options",
                  tick("Create Automatic Advance Adjustment", advchk_, &Acccheck::void_)
                      .tip("Take the advance out of the employee's next paycheck"),
                  tick("Print Memo", advchk_, &Acccheck::ptext).enabledIf([this] { return !advchk_->pmemo; }),
                  tick("Check Printed", advchk_, &Acccheck::printit)}},
        Label{"The checks are posted to the bank register when this window closes."}.tone(Tone::Muted),
        Row{navigatorStoppingAtEnds(advchk_), Stretch{}, Button{"Add", [this] { add(); }}.primary(),
            Button{"Del", [this] { erase(); }}.needsRow(advchk_), Button{"Find", [this] { find(); }}.needsRow(advchk_),
            Button{"Print", [this] { printCheck(); }}.needsRow(advchk_), CloseButton{}},
    });
    // The cursor is emptied only after the posting has returned. If that throws, the checks are
    // still there; once it has succeeded, they can't be posted a second time.
    onClose([this] {
        postAdvanceChecks(db(), advchk_.rows());
        advchk_.assign({});
    });
}

Item AdvanceForm::check()
{
    return Group{
        "",
        Fields{{"Check Number", box(&Acccheck::cknumber).trimmed().as(numberBox_)},
               {"Check Date", dateField(*this, box(&Acccheck::ckdate))},
               {"Amount", box(&Acccheck::amount).characters(11)}}
            .across(3),
        Label{[this] { return advchk_.hasRow() ? sumLine(advchk_->amount) : "Press Add to write a check."; }}.bold(),
        Fields{{"Name", box(&Acccheck::name).readOnly()},
               {"Number", box(&Acccheck::number).readOnly()},
               {"Address1", box(&Acccheck::addr1)},
               {"Address2", box(&Acccheck::addr2)},
               {"City, St, Zip", box(&Acccheck::city).characters(22), box(&Acccheck::state).upperCase().named("State"),
                box(&Acccheck::zip).named("Zip")},
               {"Memo", box(&Acccheck::desc).lines(3)}}};
}

void AdvanceForm::add()
{
    if (!confirm("Are your sure you want to add a new check?", "Add a check?"))
        return;
    const Pick chosen = locemp(*this);
    // Both a cancelled choice and a number that is not on file end here without a new check.
    // Otherwise the cursor moves on to the number box, since the new check has no number yet.
    if (const auto employee = chosen ? findEmployee(db(), chosen->number) : std::nullopt) {
        advchk_.append(newAdvanceCheck(readCompany(db()), *employee, today()));
        numberBox_.focus();
    }
}

void AdvanceForm::erase()
{
    if (!confirm("Are you sure you want to delete this check?", "Delete This Check"))
        return;
    // The cursor is then set to the first check, so the form shows a remaining one, if there is
    // one.
    advchk_.remove();
    advchk_.first();
}

void AdvanceForm::find()
{
    Form list("Edit Checks - CTRL+W to Exit");
    // The grid runs over the form's own cursor, so edits need no copying back.
    list.setContents(Column{
        Grid{advchk_,
             {column("Ck #", &Acccheck::cknumber).trimmed(), column("Ck Date", &Acccheck::ckdate),
              column("Employee Name", &Acccheck::name).readOnly(), column("Amount", &Acccheck::amount),
              column("Adj", &Acccheck::void_)}}
            .editable()
            .unsorted()
            .rows(10),
        Row{Stretch{}, CloseButton{}},
    });
    list.onKey("Ctrl+W", [&list] { list.close(); });
    list.exec();
}

void AdvanceForm::printCheck()
{
    // Prints a copy of the current check alone. Only paper sets the flag; a preview or a cancelled
    // print leaves it as it was.
    if (print(payablesChecks({*advchk_})).onPaper())
        advchk_.set(&Acccheck::printit, true);
}

} // namespace talvs::checkrun
