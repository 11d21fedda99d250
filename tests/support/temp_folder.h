#pragma once

#include <QTemporaryDir>

#include <filesystem>

namespace talvs {

/// An empty folder that is removed, with all in it, when the test ends.
class TempFolder {
public:
    std::filesystem::path path() const { return folder_.path().toStdString(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path() / name; }

private:
    QTemporaryDir folder_;
};

} // namespace talvs
