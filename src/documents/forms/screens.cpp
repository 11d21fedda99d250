/*
 * Ties each document screen's identifier to the form class that serves it and sets whether it
 * opens modal or modeless. Two of the classes serve two identifiers each, told apart by an extra
 * argument fixed here.
 */
#include "documents/forms/screens.h"

#include "documents/forms/chart_merge_form.h"
#include "documents/forms/data_viewer_form.h"
#include "documents/forms/mail_merge_form.h"
#include "documents/forms/message_forms.h"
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
    registry.modal<ComposeForm>(screens::email_it);
    // The channel becomes the constructor's last argument, after the job number that comes with
    // the call.
    registry.modal<OfferListForm>(screens::email_job_list, Channel::Email);
    registry.modal<OfferListForm>(screens::text_job_list, Channel::Text);
    // Being modeless, these leave the user free to work in other windows while they are open.
    registry.modeless<MassMailForm>(screens::email_employees, Audience::Employees);
    registry.modeless<MassMailForm>(screens::email_clients, Audience::Clients);
    registry.modeless<CarrierForm>(screens::mod_cellphone);
    registry.modal<FileMailForm>(screens::empmail);
}

} // namespace talvs::documents
