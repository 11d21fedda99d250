/*
 * Checks or mends one chosen table and shows the outcome as ticked boxes. Choosing a table runs
 * the check at once; check asks the store for a result and spreads it over findings_, whose flags
 * the boxes display. Fixing is a separate step that speaks up only when it fails.
 */
#include "maintenance/forms/repair_form.h"

#include "platform/core/text.h"
#include "platform/forms/picker.h"

namespace talvs::maintenance {

using namespace table_check;

// The order of the findings is part of the layout, because boxes picks them by position: 0 is the
// sound result, 1 to 6 are the problems that cannot be repaired, and 7 to 13 those that can. A new
// entry means changing these ranges and the array's size.
RepairForm::RepairForm(Workstation& station)
    : Screen(station, "Repair A Table"),
      findings_{{{sound, "Header is OK"},
                 {cannotOpen, "Could Not Open File"},
                 {unreadableRows, "Could Not Read File"},
                 {lockRefused, "Could Not Lock"},
                 {unreadableColumns, "Unable To Read Field Descriptor"},
                 {mendRefused, "Unable To Write To File"},
                 {noSuchTable, "Invalid Filename"},
                 {missingColumn, "Header Length Incorrect"},
                 {narrowColumn, "Record Length Incorrect"},
                 {idCounterLow, "Record Count Incorrect"},
                 {hiddenColumns, "DBF ID Type Incorrect"},
                 {indexFault, "CDX Index Flag Incorrect"},
                 {freeListFault, "FPT Header Next Available Block Error"},
                 {fileSettings, "FPT Header Block Size Not Default"}}}
{
    const auto chosen = [this] { return !myfile_.empty(); };
    setContents(Column{
        Row{Button{[this] { return myfile_.empty() ? std::string("File Name") : myfile_; }, [this] { chooseTable(); }}
                .characters(30)
                .named("File Name")
                .tip("Choose a table of the data directory"),
            Stretch{}},
        Row{Column{Group{"File Is OK", boxes(0, 0)}, Group{"Non Repairable Problems", boxes(1, 6)}, Stretch{}},
            Group{"Repairable Problems", boxes(7, 13)}},
        Row{Button{"Check File", [this] { check(); }}.enabledIf(chosen),
            Button{"Fix File", [this] { fix(); }}.enabledIf(chosen).primary(), Stretch{}, CloseButton{}},
    });
}

// Both ends are included, so boxes(1, 6) gives six ticks. Each tick is tied to a finding's flag,
// which check later changes.
Item RepairForm::boxes(int first, int last)
{
    Items ticks;
    for (int i = first; i <= last; ++i)
        ticks.push_back(tick(findings_[i].caption, findings_[i].found).readOnly().skipped());
    return Column{ticks};
}

void RepairForm::chooseTable()
{
    std::vector<std::string> names;
    for (const TableInfo* table : db().tablesPresent())
        names.push_back(table->name());
    // A cancelled choice chooses no file: the boxes are cleared, and Check File and Fix File wait for a new choice.
    myfile_ = pickFile("Select File", "File Name", names, myfile_).value_or("");
    check();
}

void RepairForm::check()
{
    for (Finding& finding : findings_)
        finding.found = false;
    if (myfile_.empty())
        return;
    const int result = db().checkTable(myfile_);
    // A result of 0 or below is a single outcome and must match exactly; a positive one is a set
    // of flags. A result of 5, for example, ticks the findings with flags 1 and 4. The test for
    // finding.result > 0 keeps the negative codes out, since -1 has every bit set and would match
    // any flags.
    for (Finding& finding : findings_)
        finding.found = result <= 0 ? finding.result == result : finding.result > 0 && (result & finding.result);
}

// The boxes keep what the last check found; Check File has to be pressed to see the state after
// mending.
void RepairForm::fix()
{
    if (!myfile_.empty() && db().fixTable(myfile_) != sound)
        complain("Unable to Fix File", "Problem Repairing File");
}

} // namespace talvs::maintenance
