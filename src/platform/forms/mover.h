#pragma once

#include "platform/forms/item.h"

namespace talvs {

/// What a mover shows. The form fills it, and writes `chosen` back when the user asks.
struct MoverLists {
    std::vector<std::string> available;
    std::vector<std::string> chosen;

    /// `chosen` on the right, and on the left those of `all` that are not among them, surrounding blanks aside.
    static MoverLists of(const std::vector<std::string>& all, std::vector<std::string> chosen);
};

/// The two-list mover `bigmover`, with the buttons Add, Add All, Remove and Remove All. A double click or Enter
/// moves a value too. The lists must outlive the window's contents.
class Mover : public Described<Mover> {
public:
    explicit Mover(MoverLists& lists, std::string leftTitle = "Available", std::string rightTitle = "Chosen")
        : lists_(&lists), leftTitle_(std::move(leftTitle)), rightTitle_(std::move(rightTitle))
    {
    }

    QWidget* build(Form& form) const;

private:
    MoverLists* lists_;
    std::string leftTitle_;
    std::string rightTitle_;
};

} // namespace talvs
