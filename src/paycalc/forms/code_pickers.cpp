/*
 * Lets the clerk choose a tax code or a deduction code and hands back the string to store. Tax
 * codes go through TaxCodeForm, set up by an entry of the pickers table and working on a copy of
 * the current code, while deduction codes use the general Picker on the text table. Either way,
 * leaving without a choice gives back the code that was passed in.
 */
#include "paycalc/forms/code_pickers.h"

#include "data/code_tables.h"
#include "data/tax_tables.h"
#include "platform/forms/kit.h"
#include "shell/screens/paycalc.h"
#include "shell/workstation.h"

namespace talvs::paycalc {

namespace {

// The first four close as soon as a code is clicked. The last four set staysOpen, so a click only
// marks and a double click or closing ends the choice.
constexpr TaxCodePicker pickers[] = {
    {screens::gefwith, "Federal", TaxKind::Federal},      {screens::geswith, "State", TaxKind::State},
    {screens::gelwith, "Local", TaxKind::Local},          {screens::geuwith, "Unemp", TaxKind::Unemployment},
    {{"locfed"}, "Federal Code", TaxKind::Federal, true}, {{"locsta"}, "State Code", TaxKind::StateOrIat, true},
    {{"locloc"}, "Local Code", TaxKind::Local, true},     {{"locunp"}, "Unemploy Code", TaxKind::Unemployment, true},
};

class TaxCodeForm : public Form {
public:
    // Clicks and the clear button write straight into `wwtax`, so the string must outlive the
    // form. Closing the window undoes nothing that was marked.
    TaxCodeForm(const std::vector<std::string>& codes, const TaxCodePicker& picker, std::string& wwtax)
        : Form(picker.title)
    {
        std::vector<Prtaxtab> rows;
        for (const std::string& code : codes)
            rows.push_back({.tax_code = code});
        codes_.assign(rows);
        // Opens the list on the current code.
        codes_.seek(col(&Prtaxtab::tax_code) == wwtax);

        const Action mark = [this, &wwtax] { wwtax = codes_->tax_code; };
        const Action choose = [this, mark] { mark(), accept(); };
        // When the form stays open, Clear also leaves the row, so that no code looks chosen while
        // the answer is blank. Otherwise clearing is itself the answer and closes the form.
        const Item buttons =
            picker.staysOpen
                ? Row{Button{"Clear", [this, &wwtax] { wwtax.clear(), codes_.leaveRow(); }}, Stretch{}, CloseButton{}}
                : Row{Button{"CLEAR", [this, &wwtax] { wwtax.clear(), accept(); }}, Stretch{},
                      CloseButton{"NO CHANGE"}};
        setContents(Column{Grid{codes_, {column("Code", &Prtaxtab::tax_code)}}
                               .rows(10)
                               .unsorted()
                               .whenEmpty("The tax table has no such codes")
                               .onClick(picker.staysOpen ? mark : choose)
                               .onDoubleClick(choose),
                           buttons});
    }

private:
    Cursor<Prtaxtab> codes_{*this};
};

} // namespace

std::span<const TaxCodePicker> taxCodePickers()
{
    return pickers;
}

std::string pickTaxCode(const Database& db, const TaxCodePicker& picker, const std::string& current)
{
    std::string code = current;
    // exec returns once the form is closed, and until then the form writes to this local copy.
    TaxCodeForm(taxCodes(db, picker.kind), picker, code).exec();
    return code;
}

std::string get_dedcode(Workstation& station, const std::string& current)
{
    Picker picker{"Deduction Text",
                  station.db(),
                  prdedtxt,
                  {column("Text", &Prdedtxt::t_dedtext), column("Code", &Prdedtxt::t_dedcode)}};
    // The hidden code is kept off the list, but a deduction that already has it keeps it unless
    // another is picked.
    picker.orderBy({&Prdedtxt::t_dedtext}).where(col(&Prdedtxt::t_dedcode) != hiddenDeductionCode);
    // A code without a text row opens the list on its first row, but only a row chosen or moved to replaces it:
    // opening and closing the list never recodes a deduction.
    if (station.db().find(prdedtxt, &Prdedtxt::t_dedcode, current))
        picker.startAt(&Prdedtxt::t_dedcode, current);
    return picker.pick(&Prdedtxt::t_dedcode).value_or(current);
}

} // namespace talvs::paycalc
