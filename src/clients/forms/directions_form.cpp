/*
 * Shows one client's name, address and directions, prints them, and opens a map of the site in a
 * web browser. The constructor lays the screen out around one cursor, `client_`, and the print and
 * map actions read the row from it when they are clicked.
 */
#include "clients/forms/directions_form.h"

#include "clients/directions.h"
#include "platform/core/text.h"
#include "platform/desktop/desktop.h"
#include "platform/printing/report.h"

namespace talvs::clients {

DirectionsForm::DirectionsForm(Workstation& station, const std::string& number)
    : Screen(station, "Directions To Client"), client_(*this, arcustmr, {}, col(&Arcustmr::number) == number)
{
    // The text is put together once, when the screen opens, so the address label does not follow
    // later changes to the row.
    const std::string address = joinedFilled(
        {client_->address1, client_->address2, client_->city, client_->state + " " + client_->zipcode}, ", ");
    setContents(Column{
        Label{client_->name}.heading(),
        Label{address}.tone(Tone::Muted),
        field(client_, &Arcustmr::dirc).named("Directions").characters(72).lines(14).takesTabs(),
        Row{Label{"Create Map To Client Location On The WWW"}.tabStop().onClick([this] { openMap(); }), Stretch{},
            Button{"&Print",
                   [this] {
                       print(Report{"clidirc", *client_});
                   }}
                .needsRow(client_),
            CloseButton{}},
    });
}

void DirectionsForm::openMap()
{
    if (!openAddress(mapLink(db(), *client_)))
        throw Refusal("No web browser could be started.", "Directions To Client");
}

} // namespace talvs::clients
