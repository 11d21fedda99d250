#pragma once

#include "shell/screen.h"

namespace talvs {

/// `errorgrid`: the error log, newest first, or any table of the data directory. It changes nothing.
class ErrorViewer : public Screen {
public:
    ErrorViewer(Workstation& station, const std::string& table);

private:
    Item errorList();

    AnyCursor rows_;
};

} // namespace talvs
