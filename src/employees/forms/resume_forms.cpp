/*
 * Edits the resume row of one employee, as plain text in one form and as text with a stored
 * picture in the other. Both build on ResumeScreen, which finds or creates the row and loads text
 * files into it. The picture is kept in the row as file content, and showPicture decodes it again
 * after a refresh that finds it changed.
 */
#include "employees/forms/resume_forms.h"

#include "data/find_or_add.h"
#include "platform/core/files.h"
#include "platform/core/markup.h"
#include "platform/core/text.h"
#include "platform/imaging/image_file.h"
#include "platform/imaging/image_view.h"
#include "shell/documents.h"

#include <QStringDecoder>

namespace talvs::employees {

namespace {

/// An applicant's file is Unicode if it says so or reads as UTF-8, and otherwise Latin-1.
std::string readTextFile(const std::filesystem::path& file)
{
    const QByteArray bytes = QByteArray::fromStdString(readFile(file));
    // The encoding comes from a byte order mark if there is one, and otherwise UTF-8 is tried.
    // Stateless makes a sequence cut off at the end of the file count as an error too.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8),
                           QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Can be asked only after decoding. A Latin-1 e acute, the single byte E9 followed by a plain
    // letter, is not valid UTF-8 and leads here; Latin-1 itself accepts every byte.
    if (decoder.hasError())
        text = QString::fromLatin1(bytes);
    return withLineEnds(text.remove(QChar::Null).toStdString(), "\n");
}

std::string pictureFilter(const std::string& format)
{
    // Without a chosen format all five kinds are offered; "JPG" gives "JPG pictures (*.jpg)".
    if (format.empty())
        return "Pictures (*.bmp *.tif *.pcx *.jpg *.gif)";
    return format + " pictures (*." + lower(format) + ")";
}

} // namespace

std::string nameAndNumber(const screens::EmployeeRef& employee)
{
    return proper(trimmed(employee.emp_name)) + "-" + employee.emp_number;
}

// Opening the screen adds a row for an employee who has none, so the cursor, held to that row's
// id, has something to edit.
ResumeScreen::ResumeScreen(Workstation& station, std::string title, const std::string& number)
    : Screen(station, std::move(title)),
      resume_(*this, resumes, {}, rowId() == findOrAdd(db(), resumes, &Resumes::emp_number, number).rowId)
{
    setOpeningSize(760, 620);
}

Field ResumeScreen::textBox()
{
    return field(resume_, &Resumes::resume2).named("Resume").lines(12).onRightClick("replace with a text file", [this] {
        loadText(Loading::Replace);
    });
}

Button ResumeScreen::addTextButton(const char* caption)
{
    return Button{caption, [this] { loadText(Loading::Append); }}
        .tip("Left Click to Append / Right Click to Overwrite")
        .onRightClick("overwrite", [this] { loadText(Loading::Replace); });
}

void ResumeScreen::loadText(Loading loading)
{
    const auto file = chooseFile({.title = "Resume:", .start = station().documentsFolder, .filter = "Text (*.txt)"});
    if (!file)
        return;
    const std::string text = readTextFile(*file);
    // Append joins the new text directly to the old, with no separator between them.
    resume_.edit([&](Resumes& row) { row.resume2 = loading == Loading::Append ? row.resume2 + text : text; });
}

ResumeTextForm::ResumeTextForm(Workstation& station, const screens::EmployeeRef& employee)
    : ResumeScreen(station, nameAndNumber(employee), employee.emp_number)
{
    setContents(Column{
        textBox(),
        Row{Fields{{"File", documentField(field(resume_, &Resumes::prdocname)).characters(30)}},
            Button{"View", [this] { viewDocument(*this, resume_->prdocname); }},
            addTextButton("Add Resume Text").primary()}
            .shares({1, 0, 0}),
    });
}

ScannedResumeForm::ScannedResumeForm(Workstation& station, const screens::EmployeeRef& employee)
    : ResumeScreen(station, "Resume  Scanned Image", employee.emp_number), view_(new ImageView)
{
    // The chosen caption is stored as whformat and also serves as the file extension in
    // pictureFilter.
    const Field format = field(resume_, &Resumes::whformat).radiosInRow({"BMP", "TIF", "PCX", "JPG", "GIF"});
    const Button embed = Button{"IMAGE", [this] { embedPicture(); }}.tip("Store a picture file of this format");
    setContents(Pages{
        {"IMAGE", Column{view_, Row{Fields{{"Format", format}}, Stretch{}, embed}}},
        {"TEXT", Column{textBox(), Row{Stretch{}, addTextButton("Add Resume")}}},
    });
    onRefresh([this] { showPicture(); });
    // The name is copied because the action outlives the constructor's reference to the employee.
    onActivate([this, name = employee.emp_name] { setTitle("Resume  --  " + name); });
}

void ScannedResumeForm::embedPicture()
{
    const auto file = chooseFile(
        {.title = "Resume:", .start = station().documentsFolder, .filter = pictureFilter(resume_->whformat)});
    if (!file)
        return;
    // Reading comes before storing, so a file that is refused here leaves the record as it was.
    const ImagePages pages = readImageFile(*file);
    // The layouts print only what Qt reads, so any other picture is stored as a PNG.
    const std::string content = readFile(*file);
    const bool printable = !QImage::fromData(QByteArrayView(content)).isNull();
    // A picture converted to PNG keeps only its first page.
    resume_.set(&Resumes::resume, printable ? content : pngOf(pages.front()));
}

void ScannedResumeForm::showPicture()
{
    // This runs on each refresh; comparing the content avoids decoding an unchanged picture again.
    if (shownContent_ == resume_->resume)
        return;
    shownContent_ = resume_->resume;
    // Held in a member because the view is given a pointer to the first page.
    pages_ = pagesIn(resume_->resume);
    // The second message covers content that is present but yields no page.
    view_->showPage(pages_.empty() ? nullptr : &pages_.front(),
                    resume_->resume.empty() ? "No picture is stored." : "The stored picture cannot be shown.");
}

} // namespace talvs::employees
