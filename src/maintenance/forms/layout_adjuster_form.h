#pragma once

#include "maintenance/layout_nudge.h"
#include "shell/screen.h"

namespace talvs::maintenance {

/// Moves the fields of the company's own copy of a layout one step, first making the copy from the standard layout
/// when there is none. Returns the copy's path.
std::filesystem::path nudgeLayout(const std::filesystem::path& dataDirectory, const std::string& name, Nudge direction);

/// `report_adj`: moves every data field of a layout by an eighth of an inch, or opens the layout in the Report Editor.
class LayoutAdjusterForm : public Screen {
public:
    explicit LayoutAdjusterForm(Workstation& station);

private:
    void chooseLayout();
    void move(Nudge direction);
    void edit();
    void requireLayout() const;

    std::string layout_;
};

} // namespace talvs::maintenance
