#include "joborders/forms/listing_form.h"

#include "shell/dates.h"

namespace talvs::joborders {
namespace {

/// In the order of jobStatuses.
constexpr std::array<const char*, jobStatuses.size()> statusCaptions{
    "OPEN", "RE-OPENED", "PENDING", "JOB FILLED", "CANCELLED", "CLIENT FILLED", "COMPETITOR FILLED", "CANNOT FILL"};

} // namespace

ListingForm::ListingForm(Workstation& station)
    : Screen(station, "Job Listing Report"),
      jobTypes_(getjtyp(station)),
      criteria_(savedCriteria(station.home, today()))
{
    Items others;
    for (std::size_t i = 1; i < statusCaptions.size(); ++i)
        others.push_back(tick(statusCaptions[i], criteria_.statuses[i]));
    setContents(Column{
        Group{"Open Orders", tick(statusCaptions.front(), criteria_.statuses.front()),
              period(criteria_.openDates, "Open", "(default is start date)"),
              tick("pull from order date", criteria_.byOrderDate).tip("Will default to start date if not checked")},
        Group{"Other Orders", Tiles{3, others}, period(criteria_.otherDates, "Other", "(default is status date)"),
              tick("pull from end date", criteria_.byEndDate).tip("Will default to closed date if not checked")},
        Row{Stretch{},
            Button{"&Create Report", [this] { create(Listing::Detail); }}
                .tip("Left click for detail report / Right click for summary report")
                .onRightClick("summary report", [this] { create(Listing::Summary); })
                .primary(),
            CloseButton{}},
    });
    onClose([this, &station] { saveCriteria(station.home, criteria_); });
}

Item ListingForm::period(DateRange& dates, const std::string& name, const char* remark)
{
    return Row{dateField(*this, field(dates.first).named(name + " from"), "Choose A Starting Date"), Label{"TO"},
               dateField(*this, field(dates.last).named(name + " to"), "Choose An Ending Date"),
               Label{remark}.tone(Tone::Muted)};
}

void ListingForm::create(Listing form)
{
    station().reportDates = criteria_.openDates;
    print(jobListing(db(), criteria_, jobTypes_, form));
    accept();
}

void getjobstatus(Workstation& station, const std::string& jobno)
{
    constexpr auto reopened = "Reopened";
    Screen form(station, "Job Status");
    Cursor<Joborder> order{form, joborder, {}, col(&Joborder::jobno) == jobno};
    form.setContents(Group{"", field(order, &Joborder::jobstatus)
                                   .radios({job_status::open, reopened, "Filled", "Cancelled", "Client Filled",
                                            "Competitor Filled", "Can Not Fill"})
                                   .named("Job Status")
                                   .onChange([&] { form.accept(); })});
    form.exec();
    order.edit([&](Joborder& row) {
        if (isBlank(row.jobstatus))
            row.jobstatus = job_status::open;
        row.openings = row.jobstatus == job_status::open || row.jobstatus == reopened;
    });
}

} // namespace talvs::joborders
