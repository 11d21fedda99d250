/*
 * Asks for a period by typing, stepping by days or clicking a preset, and leaves the answer in the
 * workstation's reportDates. The boxes, the arrows and the preset list all write to one range in
 * the dialog, which the entry functions read after the dialog has closed.
 */
#include "platform/forms/kit.h"
#include "shell/date_presets.h"
#include "shell/dates.h"
#include "shell/day_spinner.h"
#include "shell/filters.h"
#include "shell/workstation.h"

namespace talvs {
namespace {

struct PresetRow : Record {
    RECORD(PresetRow);
    // The longest preset name, "All Dates from Tomorrow", takes 23 of the 24 characters.
    COLUMN(name, Text<24>);
    COLUMN(first, Date);
    COLUMN(last, Date);
};

class DateRangeDialog : public Form {
public:
    // The client line appears just when a string is passed. Its box writes straight into that
    // string, which must therefore outlive the dialog.
    explicit DateRangeDialog(Workstation& station, std::string* client = nullptr)
        : Form("Choose A Date Range"), dates_{station.today(), station.today()}
    {
        for (const DatePreset& preset : datePresets(station.today()))
            presets_.append({.name = preset.name, .first = preset.dates.first, .last = preset.dates.last});
        presets_.leaveRow();

        Items lines{
            Row{Fields{{"Start Date", dateField(station, field(dates_.first)), DaySpinner{&dates_.first}},
                       {"End Date", dateField(station, field(dates_.last)), DaySpinner{&dates_.last}}}
                    .across(2),
                Stretch{}},
        };
        if (client)
            lines.push_back(Row{Fields{clientNumberLine(station, *client)}, Stretch{}});
        lines.push_back(presetList());
        lines.push_back(Row{tick("Prior Year", priorYear_).tip("Moves the period that you choose next back one year"),
                            Stretch{}, OkButton{}, CloseButton{"Cancel"}});
        setContents(Column(std::move(lines)));
    }

    DateRange dates() const { return dates_; }

private:
    Grid presetList()
    {
        return Grid{presets_,
                    {column("Period", &PresetRow::name),
                     column("From", [this](const PresetRow& preset) { return datesOf(preset).first; }),
                     column("To", [this](const PresetRow& preset) { return datesOf(preset).last; })}}
            .unsorted()
            .rows(presets_.count())
            .onClick([this] { applyPreset(); })
            .onCellMove([this] { applyPreset(); })
            .onDoubleClick([this] {
                applyPreset();
                accept();
            });
    }

    DateRange datesOf(const PresetRow& preset) const
    {
        // The row keeps its own dates and the shift is worked out at each call, so ticking and
        // unticking Prior Year cannot move a period twice. The grid's columns come through here
        // too and show what a click would choose.
        const DateRange dates{preset.first, preset.last};
        return priorYear_ ? priorYear(dates) : dates;
    }

    void applyPreset()
    {
        // Without a current row the dates stay as they were.
        if (presets_.hasRow())
            dates_ = datesOf(*presets_);
    }

    DateRange dates_;
    bool priorYear_ = false;
    Cursor<PresetRow> presets_{*this};
};

} // namespace

DateRange drange(Workstation& station)
{
    DateRangeDialog dialog(station);
    dialog.exec();
    return station.reportDates = dialog.dates();
}

DateRange drange_client(Workstation& station, std::string& client)
{
    // Cleared before the dialog is built, because the box shows this very string.
    client.clear();
    DateRangeDialog dialog(station, &client);
    dialog.exec();
    client = trimmed(client);
    return station.reportDates = dialog.dates();
}

DateRange daterange_picker(Workstation& station)
{
    return drange(station);
}

} // namespace talvs
