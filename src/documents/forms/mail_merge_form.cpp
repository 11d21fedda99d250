/*
 * Builds a data set, lets the user view it or save it to a chosen file, and links a main document
 * to it before opening that document. current_ holds the table shared with the query builder and
 * the viewer, while dataSetFile_ names the file the merge will use. build and saveFinal set both
 * together, and startMerge needs one of them to have run.
 */
#include "documents/forms/mail_merge_form.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/desktop/desktop.h"
#include "shell/documents.h"

namespace talvs::documents {

MailMergeForm::MailMergeForm(Workstation& station) : Screen(station, "Mail Merge")
{
    // A condition rather than a value read once, so the View and Save buttons can follow current_
    // as tables are made.
    const Condition hasTable = [this] { return current_.result->has_value(); };
    setContents(Column{
        Group{"Choose One of the Following",
              Column{Button{"Employee Master Record Information", [this] { build(DataSet::Employees); }},
                     Button{"Employee Assignment Information", [this] { build(DataSet::Assignments); }},
                     Button{"Job Order Information", [this] { build(DataSet::JobOrders); }},
                     Button{"Client Master Record Information", [this] { build(DataSet::Clients); }},
                     Button{"Create A Data Set Through TALVS SQL", [this] { open(screens::creaquer, current_); }}}},
        Group{"Modify Data", Column{Button{"View Resulting Data Set", [this] { view(); }}.enabledIf(hasTable),
                                    Button{"Save Final Data Set", [this] { saveFinal(); }}.enabledIf(hasTable)}},
        Group{"Send To Word",
              Column{Fields{{"Merge Document",
                             field(mainDocument_, Unstored::FileName)
                                 .characters(40)
                                 .tip("Right click to choose the main document; leave it empty for a new one")
                                 .onRightClick("Choose the main document", [this] { chooseDocument(); })}},
                     Button{"Start the Mail Merge", [this] { startMerge(); }}.primary()}},
        Row{Stretch{}, CloseButton{}},
    });
}

void MailMergeForm::build(DataSet set)
{
    ResultFile data = buildDataSet(db(), set, station().home.directory());
    // The path has to be taken before data is moved into the shared result.
    dataSetFile_ = data.file();
    *current_.result = std::move(data);
    showMessage({.text = "All Done!", .title = "Finished", .icon = Icon::Stop});
}

void MailMergeForm::view()
{
    if (*current_.result)
        open(screens::mailgrid, current_);
}

// Cancelling the file question keeps the current table and merge file. After a save, viewing and
// merging go by the saved table, not the one it was made from.
void MailMergeForm::saveFinal()
{
    if (!*current_.result)
        return;
    const auto file = chooseFile({.kind = FileQuestion::Kind::Save,
                                  .title = "Select A File Name For The Merge",
                                  .start = station().home.directory(),
                                  .filter = "TALVS MERGE FILE (*.mrg *.MRG)",
                                  .button = "OK",
                                  .confirmOverwrite = false});
    if (!file)
        return;
    ResultFile saved = saveFinalDataSet(**current_.result, *file);
    dataSetFile_ = saved.file();
    *current_.result = std::move(saved);
}

// Cancelling leaves the name in the box as it was.
void MailMergeForm::chooseDocument()
{
    const auto file = chooseFile({.kind = FileQuestion::Kind::Open,
                                  .title = "Leave Empty If New Document",
                                  .start = station().documentsFolder,
                                  .filter = "Merge Document (*.docx *.DOCX)",
                                  .button = "Open"});
    if (file)
        mainDocument_ = file->string();
}

// Goes by dataSetFile_, not by the current table, so a set made through TALVS SQL has to be saved
// before it can be merged. The file is opened again and becomes the current result.
void MailMergeForm::startMerge()
{
    if (!dataSetFile_) {
        showMessage({.text = "You must create data first", .title = "Error", .icon = Icon::Stop});
        return;
    }
    // The default name goes into the box itself, so the user sees which document was used.
    if (isBlank(mainDocument_))
        mainDocument_ = blankMainDocument;
    std::string name = trimmed(mainDocument_);
    // "letter" becomes "letter.docx"; a name that already has an extension is kept as typed.
    if (!std::filesystem::path(name).has_extension())
        name += ".docx";
    // A bare file name is placed by documentPath, while a name with a folder is used as it stands.
    const std::filesystem::path document =
        isBareFileName(name) ? documentPath(station(), name) : std::filesystem::path(name);
    *current_.result = ResultFile::open(*dataSetFile_);
    // Linking comes before opening, so that the document already refers to its data when the word
    // processor loads it. The link does not depend on a program starting, which is why the message
    // below can still give the path.
    linkMainDocument(**current_.result, document);
    if (!openDocument(document))
        inform("No word processor could be started. The main document is saved as " + document.string() + ".",
               "Mail Merge");
}

} // namespace talvs::documents
