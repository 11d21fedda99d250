#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QWebEngineView;

namespace talvs {

/// A web page inside a window, without an address bar. It keeps nothing between navigations: no cache, no cookies
/// on disk, so each one fetches the page anew. The address is never shown or logged, since it may carry a password.
class WebBrowser : public QWidget {
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    /// Fetches the page anew. Takes only https addresses; any other leaves the page blank and answers false.
    bool navigate(const std::string& address);
    /// Whether the last page has finished loading, and did so well.
    bool loaded() const { return loaded_; }

    /// Called when a page has finished loading, with whether it did so well.
    std::function<void(bool ok)> onLoaded;

private:
    QWebEngineView* view_;
    bool loaded_ = false;
};

} // namespace talvs
