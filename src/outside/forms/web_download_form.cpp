#include "outside/forms/web_download_form.h"

#include "data/company.h"
#include "data/settings.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/desktop/browser/web_browser.h"
#include "platform/forms/kit.h"
#include "platform/store/query.h"

#include <QMainWindow>
#include <QStatusBar>

namespace talvs::outside {
namespace {

void alert(const std::string& text)
{
    showMessage({.text = text, .title = "Alert", .icon = Icon::Warning});
}

QStatusBar* mainStatusBar(const Workstation& station)
{
    auto* main = qobject_cast<QMainWindow*>(station.mainWindow);
    return main ? main->statusBar() : nullptr;
}

} // namespace

WebDownloadForm::WebDownloadForm(Workstation& station, const WebForm* form)
    : Screen(station, "Retrieve Online Applications"), form_(*form), browser_(new WebBrowser)
{
    const bool current = form == &currentForm();
    browser_->setMinimumSize(760, 420);
    browser_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    Button downloadButton{current ? "Download Prepared Applications" : "Get Applications", [this] { download(false); }};
    downloadButton.primary().as(downloadButton_).enabledIf([this] { return !busy_; });
    if (form->secondServer)
        downloadButton.onRightClick("Download from the service's second server", [this] { download(true); });
    setContents(Column{
        browser_,
        Row{Button{"Main Screen/Refresh", [this] { showPage(); }}, Stretch{}, downloadButton},
        Row{Stretch{}, Label{"powered by"}.tone(Tone::Muted),
            Label{[this] { return trimmed(db().get(maker::webDomain)); }}.tone(Tone::Accent)},
    });

    if (current) {
        if (QStatusBar* bar = mainStatusBar(station)) {
            bar->hide();
            onClose([&station] {
                if (QStatusBar* shown = mainStatusBar(station))
                    shown->show();
            });
        }
    }
    guard("Retrieve Online Applications", [this] { showPage(); });
}

Account WebDownloadForm::account() const
{
    const std::optional<Prclient> company = db().from(prclient).first();
    return {.fein = company ? company->clt_fid : "",
            .password = webPassword(station().home.directory(), db()).value_or(""),
            .initials = station().initials};
}

void WebDownloadForm::showPage()
{
    // The address carries the password, so it is made for the navigation and kept nowhere.
    if (!browser_->navigate(pageAddress(form_, db(), account())))
        throw Refusal("The setting " + form_.pageBase->name +
                      " is not a secure (https) web address. Set it with "
                      "talvs-init DIR --set " +
                      form_.pageBase->name + "=ADDRESS.");
}

void WebDownloadForm::download(bool secondServer)
{
    // The older form's button stays enabled, as it always has; its call holds the program all the same.
    const bool holdsButton = &form_ == &currentForm();
    // The button comes back on every path, a failure's too.
    struct Hold {
        WebDownloadForm& form;
        explicit Hold(WebDownloadForm& held, bool holds) : form(held)
        {
            form.busy_ = holds;
            if (QWidget* button = form.downloadButton_.widget(); button && holds)
                button->setEnabled(false);
        }
        ~Hold()
        {
            form.busy_ = false;
            if (QWidget* button = form.downloadButton_.widget())
                button->setEnabled(true);
        }
    } const hold(*this, holdsButton);

    std::string answer;
    {
        ProgressWindow progress("Retrieve Online Applications");
        answer = callService(form_, db(), account(), secondServer, progress);
    }
    switch (readAnswer(answer)) {
    case Answer::Refused:
        return alert("FEIN or Password is incorrect!");
    case Answer::NothingReady:
        return alert("No Applications to process!");
    case Answer::Ready:
        break;
    }
    const Download download = cutDownload(form_, answer);
    try {
        keepDownload(station().home, download);
    } catch (const FileError& failure) {
        throw Refusal(failure.beneath("The downloaded applications could not be kept. Nothing has been imported."));
    }

    const ImportStyle style = !holdsButton   ? ImportStyle::Older
                              : secondServer ? ImportStyle::SecondServer
                                             : ImportStyle::Current;
    const auto ask = [](const std::string& name) {
        return showMessage({.text = "There is an Application already in the system with this name!",
                            .title = "Add " + name + " anyway?",
                            .icon = Icon::Question,
                            .buttons = {"OK", "Cancel"}}) == 0;
    };
    ImportOutcome outcome;
    {
        ProgressWindow progress("Retrieve Online Applications");
        outcome = importApplicants(db(), keptDownload(station().home), style, station().initials, station().clock, ask,
                                   progress);
    }
    std::string finished = "All Finished";
    if (!outcome.skipped.empty())
        finished += "\n\nNot imported, since the service's key makes no employee number or that number is already "
                    "on file:\n" +
                    joined(outcome.skipped, "\n");
    alert(finished);
}

} // namespace talvs::outside
