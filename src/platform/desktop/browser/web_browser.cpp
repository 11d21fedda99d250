#include "platform/desktop/browser/web_browser.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace talvs {
namespace {

/// Keeps the page's messages to itself: they may quote its address.
class QuietPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

/// A certificate that the rest of the program trusts, through the network settings' authorities, is trusted here
/// too, so that the page and the program's own calls to the same service agree.
void judge(const QWebEngineCertificateError& error)
{
    QWebEngineCertificateError decision = error;
    const QList<QSslCertificate> chain = error.certificateChain();
    if (!chain.isEmpty() && error.type() == QWebEngineCertificateError::CertificateAuthorityInvalid) {
        const QList<QSslCertificate> trusted = QSslConfiguration::defaultConfiguration().caCertificates();
        if (trusted.contains(chain.last())) {
            decision.acceptCertificate();
            return;
        }
    }
    decision.rejectCertificate();
}

} // namespace

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent), view_(new QWebEngineView(this))
{
    // A profile without a storage name is off the record: nothing of it reaches the disk.
    auto* profile = new QWebEngineProfile(this);
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    auto* page = new QuietPage(profile, view_);
    connect(page, &QWebEnginePage::certificateError, page, &judge);
    view_->setPage(page);
    connect(view_, &QWebEngineView::loadStarted, this, [this] { loaded_ = false; });
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        loaded_ = ok;
        if (onLoaded)
            onLoaded(ok);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
}

WebBrowser::~WebBrowser()
{
    // The page must go before the profile that it uses.
    delete view_->page();
}

bool WebBrowser::navigate(const std::string& address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != "https") {
        view_->setHtml({});
        return false;
    }
    view_->page()->history()->clear();
    view_->setUrl(url);
    return true;
}

} // namespace talvs
