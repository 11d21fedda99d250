/*
 * Prints the deduction registers and runs two small screens, one that marks health-care codes and
 * one that exports a vendor's file. The vendor screen works in two steps that share rows_:
 * gathering fills it, and writing takes both the file's name and its text from it. Writing is
 * refused while rows_ is empty.
 */
#include "paycalc/forms/deduction_reports.h"

#include "data/deductions.h"
#include "paycalc/deduction_registers.h"
#include "platform/core/files.h"
#include "platform/printing/report.h"
#include "shell/dates.h"

namespace talvs::paycalc {

void dodedreport(Workstation& station, const Order& order)
{
    std::vector<Forreport> rows = deductionRegisters(station.db(), order.empty() ? Order{&Check::snp_ename} : order);
    // Read before the rows are moved into the report on the next line. The first row's check date
    // stands for the whole register, and today's date fills in when there are no rows.
    const Date checkDate = rows.empty() ? station.today() : rows.front().snp_ckdate;
    station.print(Report{"prdedUCT_grp", std::move(rows)}.set("check_date", checkDate));
}

HealthCareForm::HealthCareForm(Workstation& station)
    : Screen(station, "Check Which Deductions Are Used For Health Care"),
      texts_(*this, prdedtxt, {&Prdedtxt::t_dedcode},
             col(&Prdedtxt::t_dedcode).in({dedcode::healthInsurance, "7", "8", "9"}))
{
    setContents(
        Grid{texts_,
             {column("Code", &Prdedtxt::t_dedcode).unsorted(), column("Text", &Prdedtxt::t_dedtext).characters(40),
              column("HealthCare", &Prdedtxt::hc).editable().unsorted()}}
            .whenEmpty("None of the codes X, 7, 8 and 9 has a deduction text"));
}

VendorFileForm::VendorFileForm(Workstation& station) : Screen(station, "Deduction Vendor File")
{
    const auto gathered = [this] {
        return rows_.empty() ? "No checks gathered" : "Checks gathered: " + std::to_string(rows_.size());
    };
    setContents(Column{Label{"Writes deduction X of every check in a period, for the vendor who receives it."},
                       Row{Label{gathered}.tone(Tone::Muted), Stretch{}, Button{"Gather Data", [this] { gather(); }},
                           Button{"Write File", [this] { write(); }}.primary()}});
}

void VendorFileForm::gather()
{
    // Replaces the earlier rows, so a gathering that finds nothing also stops an older set from
    // being written.
    rows_ = gatherVendorData(db(), drange(*this));
    if (rows_.empty())
        warn("There was a problem creating the data.");
    else
        inform("Data has been succesfully created. You are now ready to write the file.");
}

void VendorFileForm::write()
{
    if (rows_.empty())
        throw Refusal("You must \"Gather Data\" first.", "Error");
    const std::string name = vendorFileName(rows_);
    try {
        writeFile(station().home.directory() / name, vendorFileText(rows_));
    } catch (const FileError& failure) {
        // Returning here skips the success message below.
        return notify(failure.beneath("Cannot open or create output file"));
    }
    inform("File " + name + " has been written.", "Success");
}

} // namespace talvs::paycalc
