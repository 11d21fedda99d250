/*
 * Gathers employee lines for the tax-credit service, writes them to a text file and drafts the
 * mail that carries it. getData() fills lines_, writePayData() turns the rows into a file and
 * keeps its path in written_, and openMail() passes that path to a second window, which hands the
 * draft to the mail program. The location number in branch_ belongs to no row: it is joined to the
 * rows when they are shown and when they are written.
 */
#include "outside/forms/tax_credit_form.h"

#include "data/settings.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/end_stops.h"
#include "shell/dates.h"

namespace talvs::outside {
namespace {

// Default name for the save question, and for the attachment when this window has written no file
// yet. A file left under this name in the home directory by an earlier run can thus be mailed
// without being written again.
constexpr auto payDataName = "paydata.txt";
constexpr int longestAttachment = 200;
/// The body ends in as many empty lines as the service's mail has always carried.
constexpr int closingLines = 27;
/// The place of the hours among the record's fields, which are shown as the whole number the record carries.
constexpr std::size_t hoursField = 12;

// Shared by the two places that can meet a blank address: openMail(), when the setting is blank,
// and the mail window's send(), when its address field is.
std::string missingIntake()
{
    return "No address of the tax-credit service has been set. An administrator sets one with\n"
           "talvs-init DIRECTORY --set " +
           maker::taxCreditIntake.name + "=ADDRESS";
}

} // namespace

// The five spaces match the limit of five characters on the location field.
TaxCreditForm::TaxCreditForm(Workstation& station) : Screen(station, "Tax Credit Electronic Filing"), branch_(5, ' ')
{
    setContents(Column{
        recordFields(),
        Row{navigatorStoppingAtEnds(lines_), Stretch{},
            Button{"Get Data", [this] { getData(false); }}
                .onRightClick("Get Year To Date", [this] { getData(true); })
                .tip("Right Click For YTD")
                .primary(),
            Button{"Write File", [this] { writePayData(); }},
            Button{"", [this] { openMail(); }}.symbol(Symbol::Mail).named("Mail").tip("Send the file to the service"),
            CloseButton{}},
    });
}

// Builds one row for each field of the record, with its caption, width and value. The captions,
// the getters and taxCreditWidths are read with the same index, so a field added or moved in one
// must be added or moved in all three, or values appear beside the wrong caption or width.
Item TaxCreditForm::recordFields()
{
    static const std::array<const char*, 16> captions{"Location Number Of Employee",
                                                      "Employee Last Name",
                                                      "Employee First Name",
                                                      "Employee SSN",
                                                      "Employee Hire Date",
                                                      "Employee Last Check Date",
                                                      "Employee Date Of Birth",
                                                      "Employee Street Address",
                                                      "Employee City",
                                                      "Employee State",
                                                      "Employee Zip",
                                                      "Employee Telephone Number",
                                                      "Employee YTD Hours (Reg+OT)",
                                                      "Employee YTD Wages (Reg+OT)",
                                                      "Employee YTD Tips",
                                                      "Employee YTD EIC Advance"};
    using Get = std::function<Value(const TaxCreditValues&)>;
    const std::array<Get, 16> values{
        [](const auto& v) { return Value(v.branch); },        [](const auto& v) { return Value(v.lastName); },
        [](const auto& v) { return Value(v.firstName); },     [](const auto& v) { return Value(v.ssn); },
        [](const auto& v) { return Value(v.hireDate); },      [](const auto& v) { return Value(v.lastCheck); },
        [](const auto& v) { return Value(v.birthDate); },     [](const auto& v) { return Value(v.street); },
        [](const auto& v) { return Value(v.city); },          [](const auto& v) { return Value(v.state); },
        [](const auto& v) { return Value(v.zip); },           [](const auto& v) { return Value(v.telephone); },
        [](const auto& v) { return Value(v.hours.whole()); }, [](const auto& v) { return Value(v.wages); },
        [](const auto& v) { return Value(v.tips); },          [](const auto& v) { return Value(v.eic); }};
    // The heading takes the first place, so field i ends up at lines[i + 1].
    std::vector<Labelled> lines{
        Labelled{"", Label{"Width"}.tone(Tone::Muted), Label{"As the record carries it"}.tone(Tone::Muted)}};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const int width = taxCreditWidths[i];
        // The width and the getter are copied into their closures, since these can be called after
        // this method has returned and its local arrays are gone.
        Item widthBox = shown([width] { return std::int64_t{width}; }).characters(3).named("Width");
        // The location number is typed; the others are the current line's, as its record will carry them.
        Field shownBox = shownValue([this, get = values[i]] {
            // Without a current row there is nothing to dereference, so the getter is run on
            // default values instead. Passing branch_ at each call lets a newly typed location
            // number count without getting the data again.
            return lines_.hasRow() ? get(lineValues(*lines_, branch_)) : get(TaxCreditValues{});
        });
        // The index counts from 0: the location is 0, the telephone 11 and the hours 12. A field
        // inserted before the hours means that hoursField must move too.
        if (i == hoursField)
            shownBox.format() = {.kind = Kind::Integer, .width = taxCreditWidths[i]};
        // Only the location is bound to a member for typing. The other boxes are sized from the
        // record's width, capped at 25, plus 2: a width of 9 gives 11 characters, a width of 40
        // gives 27.
        Item valueBox = i == 0 ? Item(field(branch_, Unstored::Export).limit(5).characters(7).named(captions[i]))
                               : Item(shownBox.characters(std::min(width, 25) + 2).named(captions[i]));
        lines.push_back(Labelled{captions[i], widthBox, valueBox, Stretch{}});
    }
    return Fields{std::move(lines)};
}

// Replaces the lines with the year-to-date ones, or with those of a date range asked from the
// user. The range is asked for before lines_ is touched, so an exception from the question leaves
// the earlier lines in place.
void TaxCreditForm::getData(bool yearToDate)
{
    if (yearToDate) {
        lines_.assign(yearToDateTaxCreditLines(db()));
    } else {
        const DateRange range = drange(station());
        lines_.assign(taxCreditLines(db(), range));
    }
    lines_.first();
}

void TaxCreditForm::writePayData()
{
    if (!lines_.hasRow())
        throw Refusal("You must \"Get Data\" first", "Error");
    // The content is composed in full before the user is asked for a place, so a failure in
    // composing it leaves the disk untouched. It is made from the rows together, not from the one
    // on show.
    const std::string file = taxCreditFile(lines_.rows(), branch_);
    const auto chosen = chooseFile({.kind = FileQuestion::Kind::Save,
                                    .title = "Select or Create",
                                    .start = station().home.directory() / payDataName,
                                    .filter = "Text files (*.txt *.TXT)",
                                    .button = "Select",
                                    // Picking last run's file is the usual way to replace it.
                                    .confirmOverwrite = false});
    // Covers a cancelled question and also a path that ends in a separator, such as "reports/",
    // whose filename() is empty.
    if (!chosen || chosen->filename().empty()) {
        notify("Cannot open or create output file");
        return;
    }
    try {
        writeFile(*chosen, file);
    } catch (const FileError& failure) {
        notify(failure.beneath("Cannot open or create output file"));
        return;
    }
    // Set only after the write has succeeded, so after a failed one the mail still offers the last
    // file that was written, if there is one.
    written_ = *chosen;
    inform("File " + chosen->string() + " has been written", "Success");
    lines_.first();
}

void TaxCreditForm::openMail()
{
    // Tested before the mail window is made, as that window copies the setting into its address
    // field once, on construction.
    if (isBlank(db().get(maker::taxCreditIntake)))
        throw Refusal(missingIntake(), "Send Email");
    // The default path is passed on without a look at whether the file exists; send() makes that
    // check.
    openModal<TaxCreditMailForm>(written_.empty() ? station().home.directory() / payDataName : written_);
}

TaxCreditMailForm::TaxCreditMailForm(Workstation& station, const std::filesystem::path& attachment)
    : Screen(station, "Send Email"),
      email_(trimmed(station.db().get(maker::taxCreditIntake))),
      attachment_(attachment.string())
{
    Field attached = field(attachment_, Unstored::FileName);
    // The field is kept in a variable so that its format can be widened for a whole path before
    // the layout takes it.
    attached.format().width = longestAttachment;
    setContents(Column{
        Fields{{"EMAIL", field(email_, Unstored::Draft)},
               {"SUBJECT", field(subject_, Unstored::Draft)},
               {"MESSAGE", field(message_, Unstored::Draft).lines(6)},
               {"ATTACHMENT", attached.tip("Right click to attach a document name")
                                  .onRightClick("Choose Data File",
                                                [this] {
                                                    // A cancelled question returns nothing and leaves
                                                    // the present attachment as it was.
                                                    if (auto file = chooseFile({.title = "Choose Data File",
                                                                                .filter = "Text files (*.txt *.TXT)"}))
                                                        attachment_ = trimmed(file->string());
                                                })
                                  .named("ATTACHMENT")}},
        Row{Stretch{},
            Button{"", [this] { send(); }}.symbol(Symbol::Mail).named("Send").tip("Hand the mail to the mail program"),
            CloseButton{}},
    });
    setOpeningSize(560, 360);
}

// Checks the file first and the address second, so when both are wrong the user hears of the file.
// The members are not changed, so a refused draft can be corrected and sent again.
void TaxCreditMailForm::send()
{
    const std::filesystem::path file = trimmed(attachment_);
    // With an error_code, is_regular_file() returns false instead of throwing when the path cannot
    // be examined, so an unreachable path gets the same refusal as a missing file. A directory is
    // refused too.
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error))
        throw Refusal("There is no file " + file.string() + " to attach.", "Error");
    // A blank address gets the advice on the setting; anything else that is not exactly one
    // address is quoted back to the user.
    if (!isSingleMailAddress(trimmed(email_)))
        throw Refusal(isBlank(email_) ? missingIntake() : trimmed(email_) + " is not a single mail address.", "Error");
    // The address and the path are trimmed, but the subject and the message go as typed and may be
    // empty.
    const MailDraft draft{.to = {trimmed(email_)},
                          .subject = subject_,
                          .body = message_ + std::string(closingLines, '\n'),
                          .attachments = {file}};
    if (!openMailDraft(draft))
        throw Refusal("Outlook Not Found!", "Error");
}

} // namespace talvs::outside
