#pragma once

#include "data/employees.h"
#include "platform/imaging/image_page.h"
#include "shell/screen.h"
#include "shell/screens/employees.h"

namespace talvs {
class ImageView;
}

namespace talvs::employees {

/// "Adams, Ann M.-300000003": the title of the image editor and of the resume text.
std::string nameAndNumber(const screens::EmployeeRef& employee);

/// A window on an employee's row of `resumes`, which it adds when there is none.
class ResumeScreen : public Screen {
protected:
    ResumeScreen(Workstation& station, std::string title, const std::string& number);

    Field textBox();
    /// A click appends a text file to the resume, and a right click replaces the resume with it.
    Button addTextButton(const char* caption);

    Cursor<Resumes> resume_;

private:
    enum class Loading { Append, Replace };
    void loadText(Loading loading);
};

/// `imageocr`: the text that the candidate search reads, and the resume's document.
class ResumeTextForm : public ResumeScreen {
public:
    ResumeTextForm(Workstation& station, const screens::EmployeeRef& employee);
};

/// `resume`: the picture that is stored in the record, and the text.
class ScannedResumeForm : public ResumeScreen {
public:
    ScannedResumeForm(Workstation& station, const screens::EmployeeRef& employee);

private:
    void embedPicture();
    void showPicture();

    ImageView* view_;
    std::optional<std::string> shownContent_;
    ImagePages pages_;
};

} // namespace talvs::employees
