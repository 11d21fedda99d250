#pragma once

#include "platform/printing/render/drawing.h"

namespace talvs::printing {

/// The pages of one or more reports. They are laid out only as far as someone has asked for them.
/// Everything here throws LayoutError when a layout is faulty.
class Document {
public:
    /// What one report contributes.
    struct Part {
        std::string layout;
        std::string title;
        bool isBlankForm = false; // a form without rows: one page that says so
    };

    Document();
    Document(Document&&) noexcept;
    ~Document();

    /// Pictures named by a relative path are looked for in `pictureFolder`.
    void add(Report report, Layout layout, const std::filesystem::path& pictureFolder = {});

    const std::vector<Part>& parts() const { return parts_; }
    /// The title of its first report.
    std::string title() const;
    /// The fewest that any of its reports allows.
    PaperCopies paperCopies() const { return paperCopies_; }

    /// Null past the last page. The page stays valid as long as the document.
    const Page* page(std::size_t index);
    /// The pages of one report.
    std::vector<const Page*> pagesOf(std::size_t part);
    std::size_t pagesSoFar() const { return pages_.size(); }
    bool isComplete() const { return current_ == composers_.size(); }

private:
    class Composer;

    std::vector<Part> parts_;
    std::vector<std::unique_ptr<Composer>> composers_;
    PaperCopies paperCopies_ = PaperCopies::Any;
    std::size_t current_ = 0;
    std::vector<const Page*> pages_;
};

} // namespace talvs::printing
