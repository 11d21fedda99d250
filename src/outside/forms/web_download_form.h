#pragma once

#include "outside/web_applicants.h"
#include "shell/screen.h"

namespace talvs {
class WebBrowser;
}

namespace talvs::outside {

/// `talvsweb_dl` and the older `talvsweb`: the service's page for the agency's account, and the button that brings
/// the applications that it has ready into the employee file.
class WebDownloadForm : public Screen {
public:
    WebDownloadForm(Workstation& station, const WebForm* form);

private:
    Account account() const;
    void showPage();
    /// One press: the call, the files and work tables, and the import, to the end.
    void download(bool secondServer);

    const WebForm& form_;
    WebBrowser* browser_;
    Handle downloadButton_;
    bool busy_ = false;
};

} // namespace talvs::outside
