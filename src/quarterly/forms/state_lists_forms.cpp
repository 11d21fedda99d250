/*
 * Holds the lists around the state wage files: choosing a state's screen, keeping each state's
 * employer details, showing checks with a bad state code, asking for a state's limit and rate, and
 * keeping the data directories of the merge. The screens work through cursors on their rows, while
 * statelist, geqstate and sqpaths run a form and hand back an answer. addState uses statelist for
 * its code, and sqpaths runs the directories form in its before-merge mode, where the user decides
 * whether to go on.
 */
#include "quarterly/forms/state_lists_forms.h"

#include "platform/core/text.h"
#include "platform/forms/kit.h"
#include "platform/store/query.h"
#include "quarterly/state_lists.h"
#include "quarterly/state_merge.h"
#include "quarterly/tables.h"

namespace talvs::quarterly {

namespace {

constexpr auto directoriesTitle = "W2 Data Directories";

} // namespace

// ---- choose_mag_media

ChooseMagMediaForm::ChooseMagMediaForm(Workstation& station, int qmonth)
    : Screen(station, "STATE QUARTERLY"), qmonth_(qmonth)
{
    setContents(Column{
        Label{"Choose the Appropriate State "}.heading(),
        Grid{states_, {column("State", &QtrMagMedia::state).readOnly()}}
            .rows(8)
            .whenEmpty("No state is listed")
            .onDoubleClick([this] { run(); }),
        Row{Stretch{}, Button{"RUN", [this] { run(); }}.primary(), Stretch{}},
        Label{"*If your state is not listed,"}.tone(Tone::Muted),
        Label{"please contact technical support."}.tone(Tone::Muted),
    });
    setOpeningSize(320, 0);
    states_.leaveRow(); // the user picks the state: RUN before a pick asks for one
}

void ChooseMagMediaForm::run()
{
    // Needed because the constructor leaves the grid without a current row; a row with a blank
    // state is turned away as well, as it would give a key with no state in it.
    if (!states_.hasRow() || isBlank(states_->state)) {
        showMessage({.text = "You Must Select a State", .title = "Select a State", .icon = Icon::Warning});
        return;
    }
    // The key is made from the state with its blanks removed, so CA gives magqtr99CA. A state in
    // the table therefore needs a screen registered under exactly that name. The text is kept in a
    // member because the key is built from a pointer into it, which would dangle after this method
    // if the string were local.
    chosen_ = "magqtr99" + replaced(states_->state, " ", "");
    open(ScreenKey<int>{chosen_.c_str()}, qmonth_);
}

// ---- magstateinfo

MagStateInfoForm::MagStateInfoForm(Workstation& station) : Screen(station, "State Information")
{
    setContents(Column{
        Grid{states_,
             {column("State", &MagStateInfo::stateid).readOnly(),
              column("State Employer ID", &MagStateInfo::statenum).editable(),
              column("State UI Rate", &MagStateInfo::statuirate).editable().mask("9999999.99"),
              column("State UI Limit", &MagStateInfo::statuilim).editable()}}
            .rows(10)
            .whenEmpty("No state has been added"),
        Row{Navigator{states_}, Stretch{}, Button{"Add", [this] { addState(); }}.primary(),
            Button{"Del", [this] { deleteState(); }}.needsRow(states_)},
    });
    setOpeningSize(620, 0);
}

void MagStateInfoForm::addState()
{
    const std::string code = statelist(std::string(2, ' '));
    // Still blank means the list was closed without a pick.
    if (isBlank(code))
        return;
    // Keeps one row for each state: a code that is already listed is not added again.
    if (states_.find(col(&MagStateInfo::stateid) == code))
        return;
    states_.append({.stateid = code});
}

void MagStateInfoForm::deleteState()
{
    // The answer is the index of the button, so 0 is OK; any other answer keeps the record.
    if (showMessage({.text = "Are your sure you want to delete this record?",
                     .title = "Delete a record?",
                     .icon = Icon::Question,
                     .buttons = {"OK", "Cancel"}}) != 0)
        return;
    states_.remove();
}

// ---- statelist

std::string statelist(const std::string& held)
{
    // Returned as it came unless a row is double-clicked, which lets the caller tell a closed list
    // from a pick.
    std::string answer = held;
    Form form("Select");
    Cursor<QtrMagMedia> codes{form};
    std::vector<QtrMagMedia> rows;
    // The list comes from the constant codes, not from a table; QtrMagMedia serves only as a row
    // type with a state column.
    for (const std::string_view code : stateCodes)
        rows.push_back({.state = std::string(code)});
    codes.assign(rows);
    form.setContents(
        Column{Grid{codes, {column("State", &QtrMagMedia::state).readOnly()}}.rows(12).unsorted().onDoubleClick([&] {
            answer = codes->state;
            form.accept();
        })});
    form.setOpeningSize(200, 0);
    form.exec();
    return answer;
}

// ---- errstate

ErrStateForm::ErrStateForm(Workstation& station, const std::vector<screens::StateError>& errors)
    : Screen(station, "List of States")
{
    // Copies the errors into the row type of the grid, one row for each and in the order given.
    std::vector<StateErr> rows;
    for (const screens::StateError& error : errors)
        rows.push_back({.emp_sttax = error.emp_sttax, .snp_number = error.snp_number});
    errors_.assign(rows);
    setContents(Column{
        Label{"These checks of the quarter have a state tax code that is blank or no state's."}.wrapped(),
        Grid{errors_,
             {column("State", &StateErr::emp_sttax).readOnly(), column("Employee's SSN", &StateErr::snp_number)}}
            .editable()
            .rows(10),
    });
    setOpeningSize(420, 0);
}

// ---- geqstate

std::optional<screens::StateQuestion> geqstate(const screens::StateQuestion& asked)
{
    screens::StateQuestion answer = asked;
    Form form("State Report Information");
    // Decides both whether OK is enabled and whether an answer is returned. A limit of 7000, a
    // rate of 2.7 and quarter 1 are complete; a zero limit or rate, or a blank quarter, is not.
    // The state abbreviation is not part of the test and may be blank.
    const auto complete = [&answer] { return answer.m_srate > 0 && answer.m_stlmt > 0 && !isBlank(answer.m_qtr); };
    form.setContents(Column{
        Fields{{"2 - CHARACTER STATE ABBREVIATION:",
                field(answer.m_sname, Unstored::Search).upperCase().limit(2).characters(4).accept([](Value& typed) {
                    const std::string text = typed.text();
                    for (const char c : text) {
                        // Blanks pass, so a half-filled box is accepted. The cast matters because
                        // isalpha is undefined for a negative char, which a letter outside ASCII
                        // can give.
                        if (c != ' ' && !std::isalpha(static_cast<unsigned char>(c)))
                            throw Refusal("The state abbreviation is made of letters.");
                    }
                    return true;
                })},
               {"STATE UNEMPLOYMENT LIMIT:", field(answer.m_stlmt).characters(12)},
               {"STATE UNEMPLOYMENT RATE:", field(answer.m_srate).mask("999.9999").characters(10), Label{"%"}},
               {"QUARTER NUMBER:",
                field(answer.m_qtr, Unstored::QuerySetting).choices({" ", "1", "2", "3", "4"}).characters(4)}},
        Row{Stretch{}, Button{"OK", [&form] { form.accept(); }}.primary().enabledIf(complete)},
    });
    form.setOpeningSize(460, 0);
    // The boxes edit the caller's values, so the close box gives them as OK does, once they are complete.
    form.exec();
    if (!complete())
        return std::nullopt;
    answer.m_sname = upper(trimmed(answer.m_sname));
    return answer;
}

// ---- sqpaths and w2paths

DataDirectoriesForm::DataDirectoriesForm(Workstation& station, bool beforeMerge)
    : Screen(station, directoriesTitle), beforeMerge_(beforeMerge)
{
    // One form serves two uses. Before a merge the grid is read-only and Exit or Cancel decides
    // whether to go on; otherwise the grid can be edited and an Edit button locks the rows. Add,
    // Del and Get Data Directory are there in both.
    Grid grid =
        beforeMerge
            ? Grid{paths_,
                   {column("Index", &W2path::morder).readOnly(), column("Directory", &W2path::apath).readOnly()}}
            : Grid{paths_, {column("Order", &W2path::morder).editable(), column("Path", &W2path::apath).editable()}};
    // Runs before each move of the navigator and stops it with a message when the list is empty.
    const auto anyRow = [this] {
        if (!paths_.hasRow())
            throw Refusal("There are no records!", "Error");
        return true;
    };
    Items buttons{Navigator{paths_}.before(anyRow), Stretch{}, Button{"Add", [this] { addDirectory(); }},
                  Button{"Del", [this] { deleteDirectory(); }}.needsRow(paths_),
                  Button{"Get Data Directory", [this] { getDataDirectory(); }}.needsRow(paths_)};
    // Position 2 is just behind the navigator and the stretch, so Edit stands before Add. It moves
    // if anything is put in front of those two.
    if (!beforeMerge)
        buttons.insert(buttons.begin() + 2, Button{"Edit", [this] { toggleLock(); }}.needsRow(paths_));
    if (beforeMerge) {
        buttons.push_back(Button{
            "Exit", [this] {
                goOn_ = true;
                accept();
            }}.primary());
        buttons.push_back(Button{"Cancel", [this] {
                                     goOn_ = false;
                                     cancel();
                                 }});
    }
    setContents(Column{
        std::move(grid.rows(8).whenEmpty("No data directory is listed: the merge reads the data directory alone")),
        Fields{{"Order", field(paths_, &W2path::morder).characters(6)},
               {"Directory", field(paths_, &W2path::apath).readOnly().skipped().characters(50).as(directory_)}},
        Row{std::move(buttons)},
    });
    setOpeningSize(760, 0);
}

void DataDirectoriesForm::addDirectory()
{
    if (!confirm("Are your sure you want to add a new record?", "Add a record?"))
        return;
    // One more than the highest order in the table, or 1 for an empty list. Orders 1, 2 and 5 give
    // 6: gaps left by deleted rows are not filled.
    const int next = paths_.count() == 0 ? 1 : static_cast<int>(db().from(w2path).max(&W2path::morder)) + 1;
    paths_.append({.morder = next});
}

/// Either way the cursor then goes to the directory box.
void DataDirectoriesForm::toggleLock()
{
    // One button does both: editing_ tells whether the rows are locked now, so the next press
    // unlocks them.
    if (editing_) {
        unlockRows();
        editing_ = false;
    } else {
        try {
            paths_.lock();
            // Reached only if lock() did not throw. When the record is in use, editing_ stays
            // false and the next press tries again.
            editing_ = true;
        } catch (const InUse&) {
            unlockRows();
            showMessage({.text = "Sorry record cannot be changed at this time!!",
                         .title = "Record In Use!!!",
                         .icon = Icon::Stop});
        }
    }
    directory_.focus();
}

void DataDirectoriesForm::deleteDirectory()
{
    if (!askYesNo("Are your sure you want to erase this record?", "Erase a record?"))
        return;
    paths_.remove();
    // Goes back to the top of the list after a deletion in the before-merge mode; the other mode
    // leaves the cursor where remove() put it.
    if (beforeMerge_)
        paths_.first();
}

void DataDirectoriesForm::getDataDirectory()
{
    if (!paths_.hasRow())
        return;
    // The dialog starts at the row's present directory, trimmed of the blanks around it.
    const auto chosen = chooseFile(
        {.kind = FileQuestion::Kind::Folder, .title = "Get Data Directory", .start = trimmed(paths_->apath)});
    // The row changes only for a folder that passes isDataDirectory. Closing the dialog without a
    // choice ends here too, with the same message, and the old path stays.
    if (!chosen || !isDataDirectory(*chosen)) {
        showMessage({.text = "File \"PRSNPSHT.dbf\" and/or file \"PREMPLOY\" was not found in the selected directory",
                     .title = "FIle Not Found!!!",
                     .icon = Icon::Stop});
        return;
    }
    paths_.edit([&](W2path& row) { row.apath = chosen->string(); });
}

bool sqpaths(Workstation& station)
{
    DataDirectoriesForm form(station, true);
    form.exec();
    // The answer is the flag that Exit sets to true and Cancel to false, not the result of exec().
    return form.goOn();
}

} // namespace talvs::quarterly
