/*
 * Shifts the data fields of a chosen report layout step by step, or hands the layout to the report
 * editor. Every step reads the layout, moves it and saves it as the company's copy, so the screen
 * itself keeps nothing but the chosen name.
 */
#include "maintenance/forms/layout_adjuster_form.h"

#include "platform/forms/picker.h"
#include "platform/printing/layout/library.h"
#include "shell/screens/shell.h"

namespace talvs::maintenance {

std::filesystem::path nudgeLayout(const std::filesystem::path& dataDirectory, const std::string& name, Nudge direction)
{
    // Once a company copy exists the next step starts from it, so steps add up: two moves of 1/8
    // inch make 1/4 inch.
    const LayoutText layout = findLayout(Report(name), dataDirectory);
    saveCompanyLayout(dataDirectory, name, nudged(layout.text, direction));
    // value() counts on the save just above having made the file.
    return companyLayoutFile(dataDirectory, name).value();
}

LayoutAdjusterForm::LayoutAdjusterForm(Workstation& station) : Screen(station, "Adjusting A Report Layout")
{
    // The direction is captured by value, because the button uses it long after this lambda has
    // returned.
    const auto mover = [this](const char* caption, Nudge direction) {
        return Button{caption, [this, direction] { move(direction); }};
    };
    setContents(Column{
        Fields{{"Layout", shown([this] { return layout_; })
                              .characters(40)
                              .tip("Right Click To Choose A Report")
                              .onRightClick("Choose a report", [this] { chooseLayout(); })}},
        Row{Button{"Select Report To Adjust", [this] { chooseLayout(); }}, Stretch{}},
        Group{"Adjust By 1/8 Inch Increments",
              Column{Row{Stretch{}, mover("Move Up", Nudge::Up), Stretch{}},
                     Row{mover("Move Left", Nudge::Left), Stretch{}, mover("Move Right", Nudge::Right)},
                     Row{Stretch{}, mover("Move Down", Nudge::Down), Stretch{}}}},
        Label{"Only the data fields of a form move; its captions, lines and boxes stay in place."}.tone(Tone::Muted),
        Row{Button{"Advanced Editing/VIew Layout", [this] { edit(); }}, Stretch{}, Button{"Done", [this] { close(); }}},
    });
}

void LayoutAdjusterForm::chooseLayout()
{
    // Closing the picker without a choice keeps the layout chosen before.
    if (const auto picked =
            pickFile("Select Report To Adjust", "Report Layout", layoutNames(db().directory()), layout_, "OK"))
        layout_ = *picked;
}

// Called first by both move() and edit(), so no file is written or opened under an empty name.
void LayoutAdjusterForm::requireLayout() const
{
    if (layout_.empty())
        throw Refusal("Choose a report layout first", "Adjust A Report Layout");
}

void LayoutAdjusterForm::move(Nudge direction)
{
    requireLayout();
    // Each click is saved at once, so Done only closes the screen; a step is taken back with the
    // opposite button.
    nudgeLayout(db().directory(), layout_, direction);
}

void LayoutAdjusterForm::edit()
{
    requireLayout();
    call(screens::report_editor_on, layout_);
}

} // namespace talvs::maintenance
