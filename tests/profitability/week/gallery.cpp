// The profitability screens of the gallery: the layouts that a visit to each must print, and what is done in one,
// beyond pressing its buttons, to get the rest.
#include "shell/screens/profitability.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

/// Charts the margin and profit by client of the week's posted time, through the shipped chart and its query.
void chartTheMargins(Driver& ui, Visitor&)
{
    ui.type("Start Date", "01/01/2000");
    ui.click("Graph");
    ASSERT_EQ(ui.title(), "SEND DATA TO EXCEL CHART");
    ui.click("Excel Chart");
    EXPECT_NE(ui.text("# Records"), "0");
    ui.picture("gmgpdaily graph");
}

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about({sample.firm.number, sample.firm.name}, screens::profit);
}

const AreaGallery profitabilityGallery{{
    .screens =
        {
            {"dogmgp", "tooksumm"},
            {"dogmgp2", "tooksumm"},
            {"gmgph", "gmgprs gmgprsum"},
            {"gmgpdaily", "gmgprs gmgprsum", chartTheMargins},
            {"gmgphin", "gmgprs"},
            {"gmgpin", "gmgprs"},
            {"grsales", "grsales"},
            {"grsalesin", "grsales"},
            {"newsales", "newsales news2"},
            {"profit", "cprofit gmgprs"},
            {"wcpay", "wcpay"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
