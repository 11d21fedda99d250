#pragma once

#include "platform/printing/render/document.h"

#include <QAbstractScrollArea>

class QLabel;
class QToolBar;

namespace talvs::printing {

/// One page of a document on a desk, with the commands that turn and zoom it.
class PageView : public QAbstractScrollArea {
public:
    explicit PageView(QWidget* parent = nullptr);

    /// Null shows nothing. The page number is kept where the document has that many.
    void setDocument(Document* document);
    /// Adds the paging and zoom commands and the page number. Their keys work throughout `keyScope`.
    void addCommands(QToolBar& bar, QWidget& keyScope);
    /// Past the end, the last page.
    void goTo(std::size_t index);

    /// Called with a layout's mistake that only a later page brings out.
    std::function<void(const Error&)> onError;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Fit { Width, Page, None };

    double pixelsPerPoint() const;
    double actualSize() const { return logicalDpiX() / inch; }
    void fit(Fit how);
    void zoomBy(double factor);
    void refresh();

    Document* document_ = nullptr;
    const Page* page_ = nullptr;
    std::size_t index_ = 0;
    Fit fit_ = Fit::Width;
    double zoom_ = 1;
    QLabel* position_ = nullptr;
    QLabel* magnification_ = nullptr;
    QList<QAction*> backward_;
    QList<QAction*> forward_;
};

} // namespace talvs::printing
