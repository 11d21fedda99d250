#pragma once

#include "maintenance/work_files.h"
#include "shell/screen.h"

namespace talvs::maintenance {

/// `deletemp`: lists the program's own leftovers in the workstation folder, and deletes them all at one press.
class WorkFilesForm : public Screen {
public:
    explicit WorkFilesForm(Workstation& station);

private:
    void deleteAll();

    std::filesystem::path folder_;
    Cursor<WorkFile> files_{*this, {&WorkFile::whfile}};
};

} // namespace talvs::maintenance
