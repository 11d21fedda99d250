#include "documents/forms/screens.h"

#include "documents/forms/chart_merge_form.h"
#include "documents/forms/data_viewer_form.h"
#include "documents/forms/mail_merge_form.h"
#include "documents/forms/query_builder_form.h"
#include "documents/forms/word_merge_form.h"
#include "shell/registry.h"

namespace talvs::documents {

void registerScreens(ScreenRegistry& registry)
{
    registry.modal<QueryBuilderForm>(screens::creaquer);
    registry.modal<DataViewerForm>(screens::mailgrid);
    registry.modal<ChartMergeForm>(screens::talvcrht);
    registry.modal<MailMergeForm>(screens::mailmrg);
    registry.modal<EmployeeDocumentsForm>(screens::empldocs);
    registry.modal<ClientDocumentsForm>(screens::clidocs);
}

} // namespace talvs::documents
