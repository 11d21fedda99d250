/*
 * Small modal prompts of the quarterly work, each a function that copies what it was given, lets a
 * form edit the copy and returns it once the form has closed. The fields are bound to local
 * variables by reference, so those variables are declared before the form and outlive it. The
 * result of exec() is not looked at: closing a box without its button still returns what the copy
 * holds. The payee picker is different, as it reads a table and can come back empty.
 */
#include "quarterly/forms/prompts.h"

#include "data/payables.h"
#include "platform/core/text.h"
#include "platform/forms/kit.h"
#include "platform/forms/picker.h"
#include "platform/store/query.h"

#include <QCloseEvent>

namespace talvs::quarterly {

namespace {

/// A prompt that only its own button closes.
class ButtonOnly : public Form {
public:
    ButtonOnly() : Form("")
    {
        // CustomizeWindowHint turns off Qt's default title bar buttons, and the title hint alone
        // brings back the bar without a close box. The condition below also refuses closing by
        // other ways, until go() has run.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        closeOnlyIf([this] { return closing_; });
    }
    void go()
    {
        // Set before accept(), because the close condition reads this flag and would otherwise
        // hold the form open.
        closing_ = true;
        accept();
    }

private:
    bool closing_ = false;
};

constexpr auto localCaption = "Local Report Information";
constexpr auto localLabel = "4 - CHARACTER LOCAL CODE:";

// Keeps references to both the code and the form, so both must live as long as the returned field
// is in use. Return accepts the form just as its button does.
Field localCode(std::string& code, Form& form)
{
    return field(code, Unstored::Search).upperCase().limit(4).characters(8).onReturn([&form] { form.accept(); });
}

} // namespace

Decimal get_var(const screens::VarPrompt& asked)
{
    Decimal value = asked.value;
    ButtonOnly form;
    form.setContents(Column{Row{Stretch{}, Label{asked.message}, Stretch{}},
                            Row{Stretch{}, field(value).named("Value").onReturn([&form] { form.go(); }), Stretch{}},
                            Row{Stretch{}, Button{"GO", [&form] { form.go(); }}.primary(), Stretch{}}});
    form.setOpeningSize(420, 0);
    form.exec();
    return value;
}

std::string getlocal(const std::string& m_lname)
{
    std::string code = m_lname;
    Form form(localCaption);
    form.setContents(Column{Fields{{localLabel, localCode(code, form)}}, Row{Stretch{}, OkButton{}}});
    form.setOpeningSize(360, 0);
    form.exec();
    return code;
}

screens::LocalLimit getlocalcdi(const screens::LocalLimit& asked)
{
    screens::LocalLimit answer = asked;
    Form form(localCaption);
    form.setContents(Column{Fields{{localLabel, localCode(answer.m_lname, form)},
                                   {"LIMIT", field(answer.m_limit).onReturn([&form] { form.accept(); })}},
                            Row{Stretch{}, OkButton{}}});
    form.setOpeningSize(360, 0);
    form.exec();
    return answer;
}

std::string gsname(const std::string& m_sname)
{
    std::string state = m_sname;
    Form form("State Report Information");
    form.setContents(Column{
        Fields{{"2 - CHARACTER STATE ABBREVIATION:",
                field(state, Unstored::Search).mask("AA", Literals::Dropped).limit(2).characters(6).onReturn([&form] {
                    form.accept();
                })}},
        Row{Stretch{}, OkButton{}}});
    form.setOpeningSize(380, 0);
    form.exec();
    // Blanks around the abbreviation are dropped, so a box left blank comes back as an empty
    // string.
    return trimmed(state);
}

// Goes below zero when the overpayment is larger than the rest: taxes 100, underpayment 20,
// penalty 5, interest 1 and overpayment 150 give -24.
Decimal remittanceTotal(const screens::Remittance& remittance)
{
    return remittance.assessment + remittance.taxesdue + remittance.munder + remittance.mpenalty +
           remittance.minterest - remittance.moverpay;
}

Decimal getpayment(const screens::Remittance& asked)
{
    screens::Remittance remittance = asked;
    Decimal ttotal = remittanceTotal(remittance);
    // Works out the total from all the amounts again instead of adding a change, so the order in
    // which the boxes are left does not matter.
    const auto gettotal = [&] { ttotal = remittanceTotal(remittance); };
    const auto amount = [&](Decimal& value) { return field(value).characters(14).onLeave(gettotal); };
    Form form("Quarterly Remittance");
    form.setContents(Column{Fields{{"Current Taxes Due", amount(remittance.taxesdue)},
                                   {"Previous Underpayment", amount(remittance.munder)},
                                   {"Penalty Due", amount(remittance.mpenalty)},
                                   {"Interest Due", amount(remittance.minterest)},
                                   {"Overpayment", amount(remittance.moverpay)},
                                   // below zero where the overpayment is larger than what is due
                                   {"Total", field(ttotal).withSign().characters(14)},
                                   {"Send In", field(remittance.sendin).characters(14)},
                                   {"Assessment", amount(remittance.assessment)}}});
    form.setOpeningSize(360, 0);
    form.exec();
    // The amount to send in is a figure of its own: it is neither derived from the total nor
    // checked against it here. The other edited amounts are dropped with the copy.
    return remittance.sendin;
}

Pick get_qapc(const Database& db)
{
    const std::optional<Apcustmr> payee =
        Picker{"AP Accounts", db, apcustmr, {column("Name", &Apcustmr::name), column("Number", &Apcustmr::number)}}
            .where(col(&Apcustmr::name) != std::string())
            .orderBy({&Apcustmr::name})
            .closingSelects()
            .pick();
    // No choice gives an empty Pick, which callers test before they use the number or name.
    if (!payee)
        return {};
    return Picked{payee->number, payee->name};
}

} // namespace talvs::quarterly
