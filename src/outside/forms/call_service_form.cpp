/*
 * Runs the exchange with the calling product from one window that holds its ODBC connection for as
 * long as the window exists. The controls are bound to members: send() packs the mode, the ticked
 * statuses and the job number into a request, while retrieve() uses none of them. Both report
 * through status_, which a StatusLine fills while they work, and an exception from either skips
 * the closing message.
 */
#include "outside/forms/call_service_form.h"

#include "data/settings.h"
#include "outside/forms/status_line.h"
#include "platform/core/text.h"
#include "shell/screens/matching.h"

namespace talvs::outside {
namespace {

CodeSet rememberedStatuses(const Workstation& station)
{
    // Only a missing value falls back to CON. A kept text without codes gives an empty set, which
    // selects nobody.
    const std::optional<std::string> kept = saved(station.home, defscstat);
    if (!kept)
        return {"CON"};
    CodeSet codes;
    for (std::string& code : split(*kept, ','))
        if (!code.empty())
            codes.insert(std::move(code));
    return codes;
}

} // namespace

CallServiceForm::CallServiceForm(Workstation& station)
    : Screen(station, "Call Service Interface"),
      product_(connectCallService(station.db())),
      chosen_(rememberedStatuses(station))
{
    setContents(Column{
        Group{"", Label{"Select from the following employee status codes to\ninclude in the search:"},
              statusTicks(chosen_, 4, StatusBoxes::InaFirst)},
        Row{Group{"Send", field(mode_)
                              .radios({Choice(Value(std::int64_t{1}), "Employee Records"),
                                       Choice(Value(std::int64_t{2}), "Assignment Records")})
                              .named("Records")},
            Group{"Job Order", Fields{{"Job Number", field(jobno_, Unstored::Search).limit(10).characters(12)}},
                  Button{"Choose A Joborder Number", [this] { chooseJob(true); }}
                      .onRightClick("Job Orders Not In Openings List", [this] { chooseJob(false); })
                      .tip("Right click for the job orders not in the openings list")},
            Stretch{}},
        Row{Button{"Create Data And Send To Call Service", [this] { send(); }}.primary(),
            Button{"Retrieve Data From Call Service", [this] { retrieve(); }}, Stretch{}, CloseButton{}},
        Label{[this] { return status_; }}.tone(Tone::Muted).named("Status"),
    });
    // The comma must match the one rememberedStatuses() splits on. The this-> is needed because
    // the constructor's parameter hides the station() method.
    onClose([this] { this->station().home.set(defscstat, joined({chosen_.begin(), chosen_.end()}, ",")); });
}

void CallServiceForm::chooseJob(bool inOpenings)
{
    jobno_ = call(inOpenings ? screens::inqjob : screens::inqjob_not, jobno_);
}

void CallServiceForm::send()
{
    {
        // The inner block ends the StatusLine, whose destructor empties status_, before the
        // message is shown.
        StatusLine progress(*this, status_);
        sendToCallService(db(), product_, {mode_, chosen_, jobno_}, progress);
    }
    inform("Finished", "Alert");
}

void CallServiceForm::retrieve()
{
    {
        StatusLine progress(*this, status_);
        retrieveFromCallService(db(), product_, station().initials, station().clock.now(), progress);
    }
    // Asked only once the results are stored, so that clearing can never lose one.
    if (confirm("Do You Want To Clear The Results From Call Service", "Alert")) {
        StatusLine progress(*this, status_);
        clearCallService(product_, progress);
    }
    inform("Finished", "Alert");
}

} // namespace talvs::outside
