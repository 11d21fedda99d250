/*
 * Lays out reports only as far as their pages are asked for. Document keeps one Composer for each
 * report, and page() takes pages from the current one until it gives null, then goes on to the
 * next. A Composer writes one row or one sheet of labels at a time until a page is waiting. The
 * pages live in the composers; Document lists pointers to them.
 */
#include "platform/printing/render/document.h"

#include "platform/printing/render/bands.h"
#include "platform/printing/render/body_writer.h"
#include "platform/printing/render/sections.h"

namespace talvs::printing {
namespace {

/// Up to this many rows are laid out at once, so that the footer can say "Page 1 of 12".
constexpr std::size_t rowsWorthCounting = 2000;

// A formula that names "pages" needs the count in advance, so such a report is counted however
// many rows it has.
bool readsPageCount(const Layout& layout)
{
    return std::ranges::any_of(layout.uses,
                               [](const Use& use) { return std::ranges::count(use.formula->names, "pages"); });
}

} // namespace

/// Lays out one report, a row at a time.
class Document::Composer {
public:
    Composer(Report report, Layout layout, const std::filesystem::path& pictureFolder)
        : report_(std::move(report)),
          layout_(std::move(layout)),
          data_(layout_, report_, pictureFolder),
          set_(data_.ownRows())
    {
        data_.arrange(set_, layout_.body);
        isBlankForm_ = layout_.isForm() && set_.rows.empty();
        // Has to happen before the writer is built from the layout's body. The table, bands and
        // sections of the form are dropped along with the rest; only its file name and title are
        // carried over.
        if (isBlankForm_)
            layout_ = {.fileName = layout_.fileName,
                       .title = layout_.title,
                       .body = {.whenEmpty = Text::parse("There is nothing to print.", 1)}};
        // The writer keeps references to members of this object, so a Composer must stay where it
        // is; Document holds it by pointer. The paginator comes second because paper() asks the
        // writer for its width.
        writer_.emplace(data_, layout_.body, set_);
        paginator_.emplace(data_, paper(), set_.rows.size() <= rowsWorthCounting || readsPageCount(layout_), pages_);
        paginator_->moveTo(Place::whole(set_));
    }

    Part part()
    {
        const Lines title = data_.lines(layout_.title, Place::whole(set_));
        return {report_.layout(), title.empty() ? report_.layout() : title.front(), isBlankForm_};
    }

    const std::deque<Page>& pages() const { return pages_; }

    /// The page after those already taken, or null.
    const Page* takePage()
    {
        // One step may yield no page or several: the loop runs until one is waiting, and the
        // others stay for later calls.
        while (taken_ == pages_.size() && !done_) {
            // A failure leaves a row half written, so nothing more is laid out after one.
            done_ = true;
            done_ = !(layout_.labels ? writeLabels() : writeRow());
        }
        return taken_ < pages_.size() ? &pages_[taken_++] : nullptr;
    }

private:
    // A stated landscape setting decides. Otherwise columns too wide for the space between the
    // margins turn upright paper, except for forms and layouts with a page footer. Paper 612 wide
    // with margins of 36 leaves 540, so columns wanting 600 turn it.
    QSizeF paper() const
    {
        const bool tooWide = writer_->comfortableWidth() > layout_.paper.width() - 2 * layout_.margin;
        const bool isUpright = layout_.paper.width() < layout_.paper.height();
        const bool turned = layout_.landscape.value_or(tooWide && !layout_.isForm() && !layout_.pageFooter);
        return turned && isUpright ? layout_.paper.transposed() : layout_.paper;
    }

    // The sheets made so far give the first row: with 30 to a sheet and 65 rows they start at 0,
    // 30 and 60, and the third returns false. A set without rows still makes one sheet.
    bool writeLabels()
    {
        const Labels& labels = *layout_.labels;
        const std::size_t perSheet = labels.across * labels.down;
        pages_.push_back({paper(), drawLabels(data_, labels, Place::whole(set_).at(pages_.size() * perSheet))});
        return pages_.size() * perSheet < set_.rows.size();
    }

    bool writeRow()
    {
        const Place whole = Place::whole(set_);
        if (!std::exchange(started_, true))
            writeSections(data_, *paginator_, layout_.before, whole);
        if (writer_->writeNext(*paginator_))
            return true;
        // An empty set gives row 0, where taking 1 from its end would wrap round.
        const Place last = whole.at(std::max<std::size_t>(whole.end, 1) - 1);
        if (layout_.summary)
            paginator_->placeBand(drawBand(data_, *layout_.summary, last));
        writeSections(data_, *paginator_, layout_.after, last);
        paginator_->finish();
        return false;
    }

    Report report_;
    Layout layout_;
    ReportData data_;
    RowSet set_;
    // A deque, because adding at its end leaves pointers to earlier pages valid.
    std::deque<Page> pages_;
    std::optional<BodyWriter> writer_;
    std::optional<Paginator> paginator_;
    std::size_t taken_ = 0;
    bool isBlankForm_ = false;
    bool started_ = false;
    bool done_ = false;
};

// Defined here because destroying the composers needs the complete Composer class.
Document::Document() = default;
Document::Document(Document&&) noexcept = default;
Document::~Document() = default;

void Document::add(Report report, Layout layout, const std::filesystem::path& pictureFolder)
{
    // Must be read before the report is moved into its composer.
    paperCopies_ = std::max(paperCopies_, report.paperCopies());
    auto composer = std::make_unique<Composer>(std::move(report), std::move(layout), pictureFolder);
    parts_.push_back(composer->part());
    composers_.push_back(std::move(composer));
}

std::string Document::title() const
{
    return parts_.empty() ? "" : parts_.front().title;
}

const Page* Document::page(std::size_t index)
{
    while (index >= pages_.size() && !isComplete()) {
        if (const Page* next = composers_[current_]->takePage())
            pages_.push_back(next);
        else
            ++current_;
    }
    return index < pages_.size() ? pages_[index] : nullptr;
}

std::vector<const Page*> Document::pagesOf(std::size_t part)
{
    // Runs until this report's composer has no more to give, which can also lay out the first page
    // of the next report.
    while (current_ <= part && page(pages_.size())) {
    }
    std::vector<const Page*> pages;
    for (const Page& page : composers_.at(part)->pages())
        pages.push_back(&page);
    return pages;
}

} // namespace talvs::printing
