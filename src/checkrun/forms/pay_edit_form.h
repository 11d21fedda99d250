#pragma once

#include "checkrun/forms/check_controls.h"
#include "shell/screen.h"

namespace talvs::checkrun {

/// `payedit`: corrects or voids a check of the history. A correction posts nothing; only a void does.
class PayEditForm : public Screen {
public:
    explicit PayEditForm(Workstation& station);

private:
    Item heading();
    Item stubs();
    Item commands();
    Button searchButton(const char* caption, const char* tip, const ColumnRef& order);
    Button calculatorButton(const char* caption, ScreenKey<std::string> calculator);
    void voidCurrentCheck();

    Term visible_; // staff checks only for whoever may see staff
    Cursor<Check> checks_{*this, prsnpsht, {}, visible_};
    bool editing_ = false;
    CheckBoxes boxes_{checks_, [this] { return !editing_; }};
};

} // namespace talvs::checkrun
