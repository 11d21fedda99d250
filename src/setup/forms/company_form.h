#pragma once

#include "data/company.h"
#include "shell/screen.h"

namespace talvs::setup {

/// A window on the company record. Several administrators can edit it at once; the last write of a field wins.
class CompanyScreen : public Screen {
protected:
    CompanyScreen(Workstation& station, const char* caption);

    Field box(const ColumnRef& column) { return field(company_, column); }

    Cursor<Prclient> company_{*this, prclient};
};

/// `prclient`: addresses, tax ids, rates and options, and the way to the rest of the company record and to the users.
class CompanyForm : public CompanyScreen {
public:
    explicit CompanyForm(Workstation& station);

private:
    struct AddressColumns {
        ColumnRef name, contact, line1, line2, city, state, zip, phone, fax;
    };

    Item address(const char* caption, const AddressColumns& columns);
    Item federalTax();
    Item stateTax();
    Item localTax();
    Item financeCharges();
    Item grossMargin();
    Item screenings();
    Item cardCreation();
    Item options();
    Item alternateLayout(const char* caption, const ColumnRef& pick, const ColumnRef& prompt, const char* tip = "");
    Item commands();
    std::string webPasswordHeld();
    Field figure(const ColumnRef& column);
    Field eitherOr(const char* caption, bool Prclient::*own, bool Prclient::*other);
};

} // namespace talvs::setup
