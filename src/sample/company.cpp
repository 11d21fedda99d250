/*
 * Fills a database with what the agency needs before it has clients: its own company record,
 * opening capital in the bank, code tables, tax tables with their calculator files, and the payees
 * of taxes and deductions. setUpCompany runs the steps in turn. The company row that
 * describeCompany saves is also handed to the bank and payee steps, which take the bank and ledger
 * accounts from it. Street addresses, names and bank details come from the shared inventor in
 * founding.
 */
#include "sample/company.h"

#include "data/banking.h"
#include "data/benefits.h"
#include "data/books.h"
#include "data/code_tables.h"
#include "data/company.h"
#include "data/ledger.h"
#include "data/pay_cycle.h"
#include "data/payables.h"
#include "data/tax_tables.h"
#include "paycalc/calculators.h"
#include "paycalc/tables.h"
#include "platform/core/embedded_file.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "sample/trades.h"

namespace talvs::sample {
namespace {

constexpr EmbeddedFile calculatorFiles[] = {
#include "calculator_files.inc"
};

template <class R>
void addRows(const Database& db, const Table<R>& table, std::vector<R> rows)
{
    db.insertAll(table, rows);
}

/// A row for each different name that is not blank.
template <class R>
void addNames(const Database& db, const Table<R>& table, std::string R::*column, std::set<std::string> names)
{
    // The set has already folded names that several trades share into one; it is passed by value,
    // so this leaves the caller's set as it was.
    names.erase("");
    for (const std::string& name : names) {
        R row;
        row.*column = name;
        db.insert(table, row);
    }
}

// Starts from the row already in the database, so fields not set here keep their values. Among
// them are payacct, payname and payled, on which openBankAccount and addPayees rely.
Prclient describeCompany(Founding& founding)
{
    const Town& town = towns().front();
    Prclient company = readCompany(founding.db);
    company.clt_name = company.l_name = companyName;
    company.clt_addr = company.l_addr = founding.invent.street();
    company.clt_city = company.l_city = town.name;
    company.clt_state = company.l_state = town.state;
    company.clt_zip = company.l_zip = town.zip;
    company.clt_conta = company.l_contact = founding.invent.person().natural();
    company.clt_phone = company.l_phone = founding.invent.phone(town);
    company.clt_fax = company.l_fax = founding.invent.phone(town);
    company.clt_fid = "00-1234567";
    company.clt_sid = "00-76543";
    company.clt_slmt = 10'000;
    company.clt_srate = 3.5_d;
    // The tax rate, finance charge rate and term set here are copied into each ordinary client by
    // setTerms in clients.cpp, so a change has to be made before the clients are added.
    company.stax = 0.06_d;
    company.fchgrt = 0.015_d;
    company.fterm = 30;
    company.clover = 0.08_d;
    company.cltaxes = 0.12_d;
    company.foldate1 = 1;
    company.foldate2 = 7;
    company.foldate3 = 30;
    company.invcont = true;
    company.assgnot = "Have your supervisor sign this card, and hand it in by noon on Monday.";
    company.glstart = founding.booksOpened;
    // Saved as well as returned, because the clients' maker reads the company from the database
    // again.
    founding.db.update(prclient, company);
    return company;
}

/// With enough of the owner's money in it to meet every payroll.
void openBankAccount(Founding& founding, const Prclient& company)
{
    constexpr int capitalPerPaycheck = 1'000;
    constexpr int spareWeeks = 4;
    const Database& db = founding.db;
    const BankAccount bank = founding.invent.bankAccount();
    // Only changes an account that is there already; it does not add one for payacct.
    db.from(cacct).where(&Cacct::number, company.payacct).update({{&Cacct::rtnum, bank.routing + bank.checkDigit}});
    const std::string equityName = db.find(gl, &Gl::glno, accounts::ownerEquity).value_or(Gl{}).name;
    // The deposit is posted through Books against the owner's equity, inside one transaction, so
    // that its entries are stored together or not at all.
    db.transaction([&] {
        Books books{founding.booksOpened};
        books.bank({.transcode = std::to_string(bankcode::depositsFromInvestment.first),
                    .amount = Decimal(founding.size.working) * capitalPerPaycheck * (founding.size.weeks + spareWeeks),
                    .bank_acct = company.payacct,
                    .bank_name = company.payname,
                    .name = "OPENING CAPITAL",
                    .lednum = accounts::ownerEquity,
                    .ledname = equityName});
        books.write(db);
    });
    db.set(ckdate::cc_cknum, "1001");
}

void addCodes(Founding& founding)
{
    const Database& db = founding.db;
    // Codes already present are removed so that only the ones below remain. The skills get the
    // same treatment further down, while the other tables here are only added to.
    db.from(wkcodes).remove();
    addRows<Wkcodes>(db, wkcodes,
                     {{.wccode = "3179", .wctext = "LIGHT ASSEMBLY", .wcrate = 0.028_d},
                      {.wccode = "8292", .wctext = "WAREHOUSE", .wcrate = 0.046_d},
                      {.wccode = "8810", .wctext = "CLERICAL OFFICE EMPLOYEES", .wcrate = 0.003_d},
                      {.wccode = "8829", .wctext = "NURSING HOME", .wcrate = 0.034_d},
                      {.wccode = "9014", .wctext = "JANITORIAL", .wcrate = 0.039_d}});

    db.from(prskill).remove();
    std::set<std::string> tests, certificates, locations;
    for (const Trade* trade : trades()) {
        // The trade's compCode goes into wccode, the field that also identifies the compensation
        // rates above, so the two lists have to be kept in step.
        db.insert(prskill, {.skill_code = trade->skillCode, .skill_text = trade->title, .wccode = trade->compCode});
        tests.insert(trade->test);
        certificates.insert(trade->certificate);
    }
    for (const Town& town : towns())
        locations.insert(town.name);
    addNames(db, softskil, &Softskil::so_applica, tests);
    addNames(db, addskill, &Addskill::sname, certificates);
    addNames(db, prcities, &Prcities::city, locations);
    addNames(db, refer, &Refer::name, {referrals.begin(), referrals.end()});
    // The same screen that ClientMaker copies into the criteria of orders whose trade is of its
    // type.
    db.insert(jskill, healthCareScreen());
    // These are the codes that setTerms draws from for each client, so both need a row here.
    db.insert(arslsman, {.code = salespeople[0], .name = "JOAN WHITLOCK", .commision = 0.02_d});
    db.insert(arslsman, {.code = salespeople[1], .name = "RAY TORRANCE", .commision = 0.015_d});
    // Each pay band starts one cent above the end of the band before, so amounts in whole cents
    // fall into one band only.
    addRows<BenContr>(db, ben_contr,
                      {{.id = 1, .pay_start = 0, .pay_end = 14.99_d},
                       {.id = 2, .pay_start = 15, .pay_end = 19.99_d},
                       {.id = 3, .pay_start = 20, .pay_end = 99.99_d}});
}

void addTaxes(const Database& db)
{
    constexpr Decimal noLimit = 9'999'999.99_d;
    using namespace tax;
    // Rates are in percent. In the bracketed table, tax_const is the tax already due at tax_base:
    // 1.5% of 20,000 is 300, and 2% of the next 20,000 adds 400 to make 700. Changing a rate or a
    // limit therefore means working out the constants of the brackets above it again.
    addRows<Prtaxtab>(
        db, prtaxtab,
        {{.tax_code = flatState, .tax_max = noLimit, .tax_percnt = 3},
         {.tax_code = bracketState, .tax_max = 20'000, .tax_percnt = 1.5_d, .tax_awhpdc = 1'000},
         {.tax_code = bracketState, .tax_base = 20'000, .tax_max = 40'000, .tax_const = 300, .tax_percnt = 2},
         {.tax_code = bracketState, .tax_base = 40'000, .tax_max = noLimit, .tax_const = 700, .tax_percnt = 4}});
    // The inner braces fill the fields shared with the table above; the two values after them
    // belong to the local table alone, and the unemployment row leaves those at their defaults.
    db.insert(prloctab, {{.tax_code = city, .tax_max = noLimit, .tax_percnt = 3.5_d}, 3.75_d, "PHILADELPHIA"});
    db.insert(prloctab, {{.tax_code = unemployment, .tax_max = noLimit, .tax_percnt = 0.07_d}});

    // The calculators are kept under the database's own directory, one text file for each embedded
    // file, named after its stem. The folder has to be there before the first is written.
    const std::filesystem::path folder = db.directory() / paycalc::calculatorsFolder;
    makeFolder(folder);
    for (const EmbeddedFile& file : calculatorFiles)
        writeFile(folder / (std::string(file.stem) + ".txt"), file.text);
}

void addPayees(Founding& founding, const Prclient& company)
{
    const Database& db = founding.db;
    // Fills in what the payees have in common, so that callers give only what differs. The
    // liability is the ledger account stored with the payee; its name is looked up by number and
    // falls back to that of a default Gl if there is no such account.
    const auto add = [&](Apcustmr payee, const std::string& liability) {
        const Town& town = founding.invent.oneOf(towns());
        payee.address1 = founding.invent.street();
        payee.city = town.name;
        payee.state = town.state;
        payee.zipcode = town.zip;
        payee.start = founding.booksOpened;
        payee.bank_acct = company.payacct;
        payee.bank_name = company.payname;
        payee.lednum = company.payled;
        payee.ledname = company.paylname;
        payee.llednum = liability;
        payee.lledname = db.find(gl, &Gl::glno, liability).value_or(Gl{}).name;
        db.insert(apcustmr, payee);
    };
    const auto addTaxOffice = [&](const char* number, const char* name, const char* kind, const char* taxCode) {
        constexpr auto withholdingPayable = "3200";
        add({.number = number, .name = name, .code = kind, .taxcode = taxCode, .ctype = payeetype::ordinary},
            withholdingPayable);
    };
    addTaxOffice("1000000011", "STATE REVENUE OFFICE - PA", payeekind::state, tax::flatState);
    addTaxOffice("1000000012", "STATE REVENUE OFFICE - NJ", payeekind::state, "NJ"); // for all the state's tax codes
    addTaxOffice("1000000013", "CITY WAGE TAX OFFICE", payeekind::local, tax::city);
    addTaxOffice("1000000014", "STATE UNEMPLOYMENT FUND - PA", payeekind::unemployment, tax::unemployment);

    // The link runs from the deduction to its payee: the row with the payee's deduction code
    // receives the payee's number. Only existing deduction rows are updated, so the codes have to
    // be in prdedtxt beforehand.
    for (const DeductionPayee& payee : {healthPlan, retirementPlan, supportOffice}) {
        add({.number = payee.number, .name = payee.name, .ctype = payeetype::deductions}, accounts::payable);
        db.from(prdedtxt).where(&Prdedtxt::t_dedcode, payee.code).update({{&Prdedtxt::apcode, payee.number}});
    }
}

} // namespace

void setUpCompany(Founding& founding)
{
    // Has to be first, since the bank and payee steps use the row it returns.
    const Prclient company = describeCompany(founding);
    openBankAccount(founding, company);
    addCodes(founding);
    addTaxes(founding.db);
    addPayees(founding, company);
}

} // namespace talvs::sample
