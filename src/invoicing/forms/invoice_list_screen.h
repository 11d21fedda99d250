#pragma once

#include "invoicing/invoice_list.h"
#include "invoicing/invoice_reports.h"
#include "shell/screen.h"

namespace talvs::invoicing {

/// What the screens of the latest run and of the history share: the list of invoices, its filters and its prints.
class InvoiceListScreen : public Screen {
protected:
    /// What tells the two apart.
    struct Source {
        const char* title;
        const Table<Arinvrcd>& lines;
        ScreenKey<std::int64_t> editor;
        ScreenKey<> grossMargin;
        Right grossMarginRight;
        bool sortable;
    };

    InvoiceListScreen(Workstation& station, const Source& source);

    /// Puts the screen's own controls above the shared ones, beside the list.
    void layOut(const Item& own);
    /// Reads the list again and shows it from that invoice on, whatever the check boxes say.
    void listFrom(std::int64_t invoice);

    Date runDate_; // `m_rundate`

private:
    struct Filter {
        bool skipping = false;
        bool fromStart = false;
    };

    Item list();
    Item filters();
    Item prints();

    void show(Filter filter);
    void showOne(const std::string& typed);
    InvoiceNumbers listed() const;
    void printInvoices(const InvoiceNumbers& invoices);
    void printRegister(Report report);

    const Source source_;
    Cursor<Invlist> invoices_{*this};
    Filter ticked_{.fromStart = true};
    Filter inForce_;
    std::int64_t start_ = 0; // `pp_invstart`
    std::string chosen_;     // `theinv`
};

} // namespace talvs::invoicing
