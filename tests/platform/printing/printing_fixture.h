/*
 * Gives the printing tests their records, a temporary data folder and a capture in place of real
 * output. A test passes its layout to report() or shiftReport(), which saves it in the folder and
 * returns a report that finds it by name. send() then prints with that folder, and shown() also
 * returns what the capture got last.
 */
#pragma once

#include "platform/core/files.h"
#include "platform/printing/layout/library.h"
#include "platform/printing/output/print.h"
#include "support/print_capture.h"
#include "support/temp_folder.h"

namespace talvs {

// The order of the columns matters: shift() names its members in this order, as C++ demands of
// designated initializers.
struct Shift : Record {
    RECORD(Shift);
    COLUMN(client, Text<10>);
    COLUMN(invoice, Integer<8>);
    COLUMN(name, Text<40>);
    COLUMN(worked, Date);
    COLUMN(hours, Number<7, 2>);
    COLUMN(rate, Number<9, 4>);
    COLUMN(paid, Flag);
    COLUMN(note, Memo);
};

struct Customer : Record {
    RECORD(Customer);
    COLUMN(number, Text<10>);
    COLUMN(name, Text<40>);
    COLUMN(address, Text<40>);
    COLUMN(address2, Text<40>);
    COLUMN(phone, Text<10>);
    COLUMN(logo, Bytes);
};

/// A data directory to put layouts in, and a few rows to print.
class PrintingTest : public testing::Test {
protected:
    static Shift shift(const char* client, int invoice, std::string name, Decimal hours, Decimal rate = 20)
    {
        return {.client = client,
                .invoice = invoice,
                .name = std::move(name),
                .worked = Date(2026, 3, 6),
                .hours = hours,
                .rate = rate};
    }

    static std::vector<Shift> manyShifts(int count, const char* client = "A", int invoice = 1001)
    {
        std::vector<Shift> rows;
        // The full stop keeps "Worker 1." from being found in "Worker 10.".
        for (int index = 1; index <= count; ++index)
            rows.push_back(shift(client, invoice, "Worker " + std::to_string(index) + ".", 1));
        return rows;
    }

    /// Saves the layout under the running test's name, and returns its report.
    Report report(std::string_view layout, Rows rows)
    {
        // The layout is looked up by this name when the report is printed, so calling this again
        // in one test with another layout changes what its earlier reports print.
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        saveCompanyLayout(folder.path(), name, layout);
        return Report(name, std::move(rows))
            .set(letterhead::companyName, "Lakeside Staffing, Inc.")
            .set(letterhead::companyAddress, "100 Market Street\nSpringfield, NY 10001")
            .set(letterhead::printedAt, DateTime(Date(2026, 3, 9), 14, 5));
    }

    Report shiftReport(std::string_view layout, Rows rows)
    {
        // Ties each row to the customer whose number equals the row's client, for names such as
        // customer.phone in a layout.
        return report(layout, std::move(rows)).relate("customer", customers, &Customer::number, "client");
    }

    Printed send(const std::vector<Report>& reports, const PrintTarget& target)
    {
        return printReports(reports, target, folder.path());
    }

    PrintCapture::Printout shown(const Report& report)
    {
        send({report}, PrintTarget::screen());
        return capture.last();
    }

    TempFolder folder;
    PrintCapture capture;
    // The fixture is built anew for each test, so a test may change these rows. A has no address2,
    // which the tests of empty values count on.
    std::vector<Customer> customers{
        {.number = "A", .name = "Acme Tool Works", .address = "12 Foundry Lane", .phone = "2125550101"},
        {.number = "B", .name = "Bayview Hospital", .address = "1 Shore Road", .address2 = "Payables"}};
    std::vector<Shift> shifts{shift("A", 1001, "Alvarez, Maria", 40, 31.5_d), shift("A", 1001, "Chen, Li", 8.25_d),
                              shift("B", 1002, "Okafor, Ngozi", 12, 45.125_d)};
};

} // namespace talvs
