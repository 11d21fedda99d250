#pragma once

#include "platform/printing/print_target.h"
#include "platform/printing/report.h"

class QWidget;

namespace talvs {

/// Sends reports to a target, one after another as one job, and returns when the preview is closed or the job is
/// done. Throws Refusal when a layout is missing or faulty, or the printer or the file fails.
Printed printReports(const std::vector<Report>& reports, const PrintTarget& target,
                     const std::filesystem::path& dataDirectory, QWidget* parent = nullptr);

/// The report as plain text, its pages separated by form feeds.
std::string reportText(const Report& report, const std::filesystem::path& dataDirectory = {});

/// Lets the user choose the printer for the rest of the run.
void choosePrinter(QWidget* parent);

} // namespace talvs
