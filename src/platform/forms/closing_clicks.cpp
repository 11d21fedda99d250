/*
 * Looks at mouse button events across the application and swallows those that continue a gesture
 * begun in a window that has since closed. An event let through is remembered with its window,
 * button, place and time, and the next one is judged against it.
 */
#include "platform/forms/closing_clicks.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>

#include <optional>

namespace talvs {
namespace {

class ClosingClicks : public QObject {
public:
    using QObject::QObject;

protected:
    /// Sees the mouse's buttons where the window system hands them to a window, before the window passes them on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!watched->isWindowType() || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
                                         type != QEvent::MouseButtonRelease))
            return false;
        auto* window = static_cast<QWindow*>(watched);
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const Step step{window, mouse.button(), mouse.globalPosition(), mouse.timestamp()};
        const bool strays =
            last_ && goesOn(*last_, step) && (!last_->window || !last_->window->isVisible()) && last_->window != window;
        if (!strays) {
            last_ = step;
            return false;
        }
        // Only the time moves on, so later events are still compared with the closed window: with
        // an interval of 400 ms, a run of events 300 ms apart is held back to its end.
        last_->time = step.time;
        return true;
    }

private:
    struct Step {
        // Null once the window is destroyed, which counts as closed.
        QPointer<QWindow> window;
        Qt::MouseButton button;
        QPointF at;
        quint64 time;
    };

    static bool goesOn(const Step& before, const Step& now)
    {
        const QStyleHints& hints = *QGuiApplication::styleHints();
        const QPointF moved = now.at - before.at;
        const qreal reach = hints.mouseDoubleClickDistance();
        // The order of the times is tested before they are subtracted, since an unsigned
        // difference would wrap around.
        return now.button == before.button && now.time >= before.time &&
               now.time - before.time < static_cast<quint64>(hints.mouseDoubleClickInterval()) &&
               std::abs(moved.x()) <= reach && std::abs(moved.y()) <= reach;
    }

    std::optional<Step> last_;
};

} // namespace

void holdBackClicksOfClosedWindows()
{
    static QPointer<ClosingClicks> installed;
    if (installed)
        return;
    installed = new ClosingClicks(qApp);
    qApp->installEventFilter(installed);
}

} // namespace talvs
