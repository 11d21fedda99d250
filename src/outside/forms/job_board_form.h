#pragma once

#include "outside/job_board.h"
#include "shell/screen.h"

namespace talvs::outside {

/// `jobboard`, "Job Board Interface": the fields of a job order as the job board takes them, for the user to
/// complete and send to the job board's page in the browser.
class JobBoardForm : public Screen {
public:
    JobBoardForm(Workstation& station, const std::string& jobno);

private:
    void sendToJobBoard();

    JobBoardPosting posting_;
};

} // namespace talvs::outside
