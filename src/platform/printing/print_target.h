#pragma once

#include <filesystem>

namespace talvs {

/// Where reports go.
struct PrintTarget {
    enum class Kind { Screen, Printer, File, Nowhere };

    Kind kind = Kind::Screen;
    /// PDF when it ends in .pdf, otherwise plain text. When empty, each print asks for it.
    std::filesystem::path path;

    static PrintTarget screen() { return {Kind::Screen}; }
    static PrintTarget printer() { return {Kind::Printer}; }
    static PrintTarget file(std::filesystem::path path = {}) { return {Kind::File, std::move(path)}; }
    static PrintTarget nowhere() { return {Kind::Nowhere}; }

    bool isPrinter() const { return kind == Kind::Printer; }
    bool isNowhere() const { return kind == Kind::Nowhere; }
    bool operator==(const PrintTarget&) const = default;
};

/// What became of a print.
enum class Printed {
    No, // no target, a cancelled dialog, or a form without rows
    OnScreen,
    ToFile,
    OnPaper, // the printer took the whole job
};

} // namespace talvs
