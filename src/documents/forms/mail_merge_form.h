#pragma once

#include "documents/mail_merge.h"
#include "shell/screen.h"
#include "shell/screens/documents.h"

namespace talvs::documents {

/// `mailmrg`, "Mail Merge": builds a data set, lets the user look at it and save the final one, and links a main
/// document of the word processor to it.
class MailMergeForm : public Screen {
public:
    explicit MailMergeForm(Workstation& station);

private:
    void build(DataSet set);
    void view();
    void saveFinal();
    void chooseDocument();
    void startMerge();

    /// The table current here, which the builder and the viewer share.
    screens::CurrentResult current_;
    /// What "Start the Mail Merge" merges: the data set last built or saved.
    std::optional<std::filesystem::path> dataSetFile_;
    std::string mainDocument_;
};

} // namespace talvs::documents
