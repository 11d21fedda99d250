#pragma once

#include "platform/imaging/image_page.h"

#include <QAbstractScrollArea>

#include <functional>
#include <set>

namespace talvs {

/// Shows one page, and lets the user annotate it with the mouse. It must lie in a Form.
class ImageView : public QAbstractScrollArea {
public:
    enum class Zoom { WholePage, PageWidth, Actual };
    /// With Select, a click takes an annotation and Ctrl+click one more.
    enum class Tool { Select, Text, Line, Highlight };

    /// `onAnnotated` runs after the user has added or deleted an annotation.
    explicit ImageView(std::function<void()> onAnnotated = {});

    /// The page must stay where it is until another, or none, is shown. With none, the view says `instead`.
    void showPage(ImagePage* page, const std::string& instead = {});
    void setZoom(Zoom zoom);
    Tool tool() const { return tool_; }
    void setTool(Tool tool);
    /// False when none is selected.
    bool deleteSelected();

    /// Where the page lies in the viewport.
    QRect pageRect() const;
    QSize sizeHint() const override { return {560, 440}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize shownSize() const;
    QTransform pageToView() const;
    QPoint pagePoint(const QMouseEvent* event) const;
    void adjustScrollBars();
    void select(QPoint point, bool besides);
    void finish(Annotation annotation);

    std::function<void()> onAnnotated_;
    ImagePage* page_ = nullptr;
    QString instead_;
    QImage scaled_; // the picture at the size last painted
    Zoom zoom_ = Zoom::WholePage;
    Tool tool_ = Tool::Select;
    std::optional<Annotation> drawing_;
    std::set<std::size_t, std::greater<>> selected_;
};

} // namespace talvs
