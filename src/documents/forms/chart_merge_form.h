#pragma once

#include "documents/chart_merge.h"
#include "documents/forms/query_steps.h"

namespace talvs::documents {

/// `talvcrht`, "SEND DATA TO EXCEL CHART": fills a worksheet from a data set, a row per record, and draws a chart
/// over it.
class ChartMergeForm : public Screen {
public:
    ChartMergeForm(Workstation& station, screens::ChartCall call);

private:
    void save();
    void restore();
    void restoreFrom(const std::filesystem::path& file);
    void createData();
    void runQueryFile();
    void excelChart();
    void resetChart();
    void writeChart();
    QueryVariables variables() const;

    screens::ChartCall call_;
    ChartSettings settings_;
    Decimal top_;
    bool distinct_ = false;
    bool percent_ = false;
    std::int64_t records_ = 0;

    /// The worksheet of the last "Excel Chart".
    struct Drawn {
        std::filesystem::path file;
        ChartData data;
    };
    std::optional<Drawn> drawn_;
};

} // namespace talvs::documents
