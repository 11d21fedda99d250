#include "timecards/forms/posted_time_form.h"

#include "timecards/cycle.h"

namespace talvs::timecards {

PostedTimeForm::PostedTimeForm(Workstation& station) : Screen(station, "Time Card Posted Transactions Edit Screen")
{
    // It changes rates and paid flags, so it is guarded as the Posted Timecards page is.
    require(Right::PayCycle);
    require(Right::PostedTimecards);

    setContents(Column{
        editor_.layOut({editor_.flag("Bi&lled", &Postempt::arprocess), editor_.flag("P&ayed", &Postempt::prprocess)}),
        Label{
            "R=REG,OT=OVERTIME,DT=DOUBLE TIME,OPY=OTHER PAY,V=VACATION,S=SICK PAY,NTX=NON-TAX,A=DED-A,B=DED-B,C=DED-C"}
            .tone(Tone::Muted),
    });
    onOpen([this] { editor_.showCard(); });
    onClose([this] { savePostingDefaults(this->station().home, today()); });
}

} // namespace talvs::timecards
