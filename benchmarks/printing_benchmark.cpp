// A grouped listing of some 1,000 pages: how soon its first page is on the screen, and how long all of it takes.

#include "platform/printing/output/page_output.h"
#include "platform/printing/render/document.h"
#include "run_size.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace talvs {
namespace {

// Measures a grouped listing at three depths: painting its first page, laying out all its pages,
// and making a PDF of them. Each benchmark passes its own step to timeDocument, which makes the
// rows once and then a new document in every iteration, so that no pages are left over from the
// one before. The layout refers to these fields by name, so a field renamed here must be renamed
// there too.
struct Line : Record {
    RECORD(Line);
    COLUMN(client, Integer<6>);
    COLUMN(name, Text<40>);
    COLUMN(worked, Date);
    COLUMN(hours, Number<7, 2>);
    COLUMN(rate, Money);
};

const LayoutText listing{"listing.toml", R"toml(
title = "Hours Billed"
columns = [
  ["Employee", "name"], ["Worked", "worked"], ["Hours", "hours", "total"], ["Rate", "rate"],
  ["Amount", "hours * rate", "total"],
]
[[group]]
by = "client"
heading = "Client {client}"
)toml"};

Report longReport()
{
    std::vector<Line> lines;
    // Each client has 25 rows standing together. Row 30 belongs to client 1, with 7.5 hours at
    // 18.50, so its amount is 138.75.
    for (int n = 0; n < sized(36'000, 1'000); ++n)
        lines.push_back({.client = n / 25,
                         .name = "Employee " + std::to_string(n),
                         .worked = Date(2026, 1, 1) + n % 365,
                         .hours = 0.25_d * (n % 200),
                         .rate = 18.5_d + n % 30});
    return {"listing", std::move(lines)};
}

/// Times `use` together with reading the layout and setting up the document.
void timeDocument(benchmark::State& state, const std::function<void(printing::Document&)>& use)
{
    // Qt chooses its platform when the application is constructed, so this has to come first;
    // "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps a reference to the count, and because a process may
    // have only one application, which the three benchmarks share.
    static int argumentCount = 0;
    static const auto* application = new QGuiApplication(argumentCount, nullptr);
    benchmark::DoNotOptimize(application);

    const Report report = longReport();
    for (auto _ : state) {
        printing::Document document;
        document.add(report, printing::Layout::parse(listing));
        use(document);
        // Counts the pages laid out by now, which need not be the whole report when only the first
        // page was asked for.
        state.counters["pages"] = static_cast<double>(document.pagesSoFar());
    }
}

void showFirstPage(benchmark::State& state)
{
    timeDocument(state, [](printing::Document& document) {
        document.page(20); // as far as the preview looks ahead
        QImage screen(document.page(0)->size.toSize(), QImage::Format_RGB32);
        // Declared after the image so that it is destroyed first: a painter must not outlive what
        // it paints on.
        QPainter painter(&screen);
        paintPage(painter, *document.page(0));
    });
}

void layOutEveryPage(benchmark::State& state)
{
    timeDocument(state, [](printing::Document& document) { document.pagesOf(0); });
}

void writePdf(benchmark::State& state)
{
    // The time includes laying out the pages; the difference from layOutEveryPage is roughly the
    // cost of the PDF itself.
    timeDocument(state, [](printing::Document& document) { printing::pdfOf(document.pagesOf(0), document.title()); });
}

BENCHMARK(showFirstPage)->Iterations(repeats(3))->Unit(benchmark::kMillisecond);
BENCHMARK(layOutEveryPage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(writePdf)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvs
