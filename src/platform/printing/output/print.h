#pragma once

#include "platform/printing/print_target.h"
#include "platform/printing/report.h"

#include <functional>
#include <memory>

class QWidget;

namespace talvs {

namespace printing {
class Document;
}

/// Reports whose pages are all laid out as each one is added, ahead of their output. Long work can so stop between one
/// report and the next, and the output follows with the reports laid out by then.
class LaidOutReports {
public:
    explicit LaidOutReports(std::filesystem::path dataDirectory);
    LaidOutReports(LaidOutReports&&) noexcept;
    ~LaidOutReports();

    /// Lays out every page of the report, telling `eachPage` how many of its pages are laid out after each one.
    /// Throws Refusal when its layout is missing or faulty.
    void add(const Report& report, const std::function<void(std::size_t pages)>& eachPage = {});
    std::size_t size() const;

private:
    friend Printed printReports(LaidOutReports& reports, const PrintTarget& target, QWidget* parent);

    std::filesystem::path dataDirectory_;
    std::unique_ptr<printing::Document> document_;
};

/// Sends reports to a target, one after another as one job, and returns when the preview is closed or the job is
/// done. Throws Refusal when a layout is missing or faulty, or the printer or the file fails.
Printed printReports(const std::vector<Report>& reports, const PrintTarget& target,
                     const std::filesystem::path& dataDirectory, QWidget* parent = nullptr);
/// The same for reports laid out already.
Printed printReports(LaidOutReports& reports, const PrintTarget& target, QWidget* parent = nullptr);

/// The report as plain text, its pages separated by form feeds.
std::string reportText(const Report& report, const std::filesystem::path& dataDirectory = {});

/// Lets the user choose the printer for the rest of the run.
void choosePrinter(QWidget* parent);

} // namespace talvs
