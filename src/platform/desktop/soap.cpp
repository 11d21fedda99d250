#include "platform/desktop/soap.h"

#include "platform/core/error.h"
#include "platform/desktop/outside_bounds.h"

#include <QCursor>
#include <QDomDocument>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

namespace talvs {
namespace {

constexpr auto wsdlNamespace = "http://schemas.xmlsoap.org/wsdl/";
constexpr auto wsdlSoapNamespace = "http://schemas.xmlsoap.org/wsdl/soap/";
constexpr auto envelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";

/// Where to post, what to say it is, and the names of the operation's arguments.
struct Operation {
    QUrl endpoint;
    QString action;
    QString bodyNamespace;
    QStringList parts;
};

QUrl secureAddress(const QString& text, const SoapCall& call)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != "https" || url.host().isEmpty())
        throw Refusal("The address of the " + call.service + " is not a secure (https) web address.");
    return url;
}

/// The children of `parent` of that name in that namespace.
std::vector<QDomElement> children(const QDomNode& parent, const char* ns, const char* name)
{
    std::vector<QDomElement> found;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (child.namespaceURI() == ns && child.localName() == name)
            found.push_back(child);
    return found;
}

QDomElement named(const QDomNode& parent, const char* ns, const char* name, const QString& value)
{
    for (const QDomElement& child : children(parent, ns, name))
        if (child.attribute("name") == value)
            return child;
    return {};
}

/// A qualified name without its prefix.
QString local(const QString& qualified)
{
    return qualified.mid(qualified.indexOf(':') + 1);
}

/// The characters of what a service sent: in the form that a byte-order mark names, or else in the encoding that the
/// declaration names for what follows it, and in UTF-8 where neither does. They are decoded once, so that the bounds
/// are checked on the very characters that the parser reads.
QString characters(const QByteArray& bytes)
{
    if (const auto form = QStringConverter::encodingForData(bytes, u'<'))
        return QStringDecoder(*form)(bytes);
    const qsizetype close = bytes.startsWith("<?xml") ? bytes.indexOf("?>") : -1;
    if (close < 0)
        return QString::fromUtf8(bytes);
    // The declaration is ASCII in any of the encodings that it can name.
    const qsizetype declarationEnd = close + 2;
    const QByteArray declaration = bytes.first(declarationEnd);
    static const QRegularExpression named(QStringLiteral(R"(^<\?xml\s[^?]*\sencoding\s*=\s*(["'])([^"']*)\1)"));
    const QRegularExpressionMatch encoding = named.match(QString::fromLatin1(declaration));
    if (!encoding.hasMatch())
        return QString::fromUtf8(bytes);
    // An encoding that is not known decodes to nothing, which the parser refuses.
    QStringDecoder decoder(encoding.captured(2).toLatin1().constData());
    return QString::fromLatin1(declaration) + (decoder.isValid() ? decoder(bytes.sliced(declarationEnd)) : QString());
}

QDomDocument readXml(const QByteArray& bytes, const SoapCall& call, const char* what)
{
    // Checked as a stream first: the document's tree costs more than linear time in its depth, in the attributes of
    // an element and in the namespaces around it.
    const QString text = characters(bytes);
    if (const auto excess = outside::xmlExcess(bytes.size(), text))
        throw Refusal("The " + call.service + " sent " + what + " that is not read: it " + *excess + ".");
    QDomDocument document;
    if (!document.setContent(text, true))
        throw Refusal("The " + call.service + " sent " + what + " that cannot be read.");
    return document;
}

Operation readDescription(const QByteArray& bytes, const SoapCall& call)
{
    const QDomDocument document = readXml(bytes, call, "a service description");
    const QDomElement definitions = document.documentElement();
    const QString operation = QString::fromStdString(call.operation);
    const auto missing = [&] {
        return Refusal("The description of the " + call.service + " offers no operation " + call.operation + ".");
    };

    Operation found;
    found.bodyNamespace = definitions.attribute("targetNamespace");

    // The binding that has the operation, and the port that serves that binding.
    QString bindingName;
    for (const QDomElement& binding : children(definitions, wsdlNamespace, "binding")) {
        const QDomElement op = named(binding, wsdlNamespace, "operation", operation);
        if (op.isNull())
            continue;
        bindingName = binding.attribute("name");
        for (const QDomElement& soapOp : children(op, wsdlSoapNamespace, "operation"))
            found.action = soapOp.attribute("soapAction");
        for (const QDomElement& input : children(op, wsdlNamespace, "input"))
            for (const QDomElement& body : children(input, wsdlSoapNamespace, "body"))
                if (body.hasAttribute("namespace"))
                    found.bodyNamespace = body.attribute("namespace");
        break;
    }
    if (bindingName.isEmpty())
        throw missing();
    for (const QDomElement& service : children(definitions, wsdlNamespace, "service"))
        for (const QDomElement& port : children(service, wsdlNamespace, "port"))
            if (local(port.attribute("binding")) == bindingName)
                for (const QDomElement& address : children(port, wsdlSoapNamespace, "address"))
                    if (found.endpoint.isEmpty())
                        found.endpoint = secureAddress(address.attribute("location"), call);
    if (found.endpoint.isEmpty())
        throw Refusal("The description of the " + call.service + " gives no address for " + call.operation + ".");

    // The names of the arguments, from the operation's input message.
    for (const QDomElement& portType : children(definitions, wsdlNamespace, "portType")) {
        const QDomElement op = named(portType, wsdlNamespace, "operation", operation);
        for (const QDomElement& input : children(op, wsdlNamespace, "input")) {
            const QDomElement message = named(definitions, wsdlNamespace, "message", local(input.attribute("message")));
            for (const QDomElement& part : children(message, wsdlNamespace, "part"))
                found.parts << part.attribute("name");
        }
    }
    if (found.parts.size() != static_cast<qsizetype>(call.arguments.size()))
        throw Refusal("The " + call.service + " expects " + std::to_string(found.parts.size()) + " arguments to " +
                      call.operation + ", not " + std::to_string(call.arguments.size()) + ".");
    return found;
}

QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QByteArray envelope(const Operation& operation, const SoapCall& call)
{
    QString body;
    for (qsizetype i = 0; i < operation.parts.size(); ++i)
        body += "<" + operation.parts[i] + ">" + escaped(call.arguments[i]) + "</" + operation.parts[i] + ">";
    const QString name = QString::fromStdString(call.operation);
    return QString(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                   R"(<soap:Envelope xmlns:soap="%1"><soap:Body><m:%2 xmlns:m="%3">%4</m:%2></soap:Body>)"
                   R"(</soap:Envelope>)")
        .arg(envelopeNamespace, name, operation.bodyNamespace.toHtmlEscaped(), body)
        .toUtf8();
}

/// Waits for the reply, the windows repainting, and gives its body, `what` the service sends. The reply's own error
/// text is not used: it can hold the address.
QByteArray await(QNetworkReply* reply, const SoapCall& call, const char* what, bool faultMayFollow, Progress& progress)
{
    QEventLoop loop;
    // The progress window shows and repaints a few times a second while the service thinks.
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, &loop, [&progress] { progress.step(); });
    beat.start(250);
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    // A body larger than any XML that is read is cut off as it comes, not gathered first.
    bool tooLarge = false;
    const auto measure = [&] {
        if (!tooLarge && reply->bytesAvailable() > outside::xmlBytes) {
            tooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, measure);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(call.timeout);
    if (!reply->isFinished()) {
        // The wait cursor says that the program is at work and takes no input.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        QGuiApplication::restoreOverrideCursor();
    }
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply,
                                                                         [](QNetworkReply* r) { r->deleteLater(); });

    measure();
    if (tooLarge)
        throw Refusal("The " + call.service + " sent " + what + " that is not read: it is larger than " +
                      outside::megabytes(outside::xmlBytes) + ".");
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    if (timedOut)
        throw Refusal("The " + call.service + " did not answer within " +
                      std::to_string(std::chrono::duration_cast<std::chrono::seconds>(call.timeout).count()) +
                      " seconds.");
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (error == QNetworkReply::NoError)
        return body;
    if (error == QNetworkReply::SslHandshakeFailedError)
        throw Refusal("The " + call.service + " could not be reached securely: its certificate is not trusted.");
    if (status != 0) {
        if (faultMayFollow && status == 500 && body.contains("Fault"))
            return body; // a SOAP 1.1 fault comes with status 500, and is read as one
        throw Refusal("The " + call.service + " answered with the HTTP error " + std::to_string(status) + ".");
    }
    throw Refusal("The " + call.service + " could not be reached.");
}

std::string readResult(const QByteArray& bytes, const SoapCall& call)
{
    const QDomDocument document = readXml(bytes, call, "an answer");
    const std::vector<QDomElement> bodies = children(document.documentElement(), envelopeNamespace, "Body");
    if (bodies.empty())
        throw Refusal("The " + call.service + " sent an answer that cannot be read.");
    const QDomElement response = bodies.front().firstChildElement();
    if (response.isNull())
        throw Refusal("The " + call.service + " sent an empty answer.");
    // The fault's own text may repeat what it was sent, so it is not shown.
    if (response.namespaceURI() == envelopeNamespace && response.localName() == "Fault")
        throw Refusal("The " + call.service + " refused the call to " + call.operation + ".");
    const QDomElement result = response.firstChildElement();
    return (result.isNull() ? response : result).text().toStdString();
}

} // namespace

std::string callSoap(const SoapCall& call, Progress& progress)
{
    const QUrl description = secureAddress(QString::fromStdString(call.description), call);
    progress.phase("Waiting for the " + call.service);

    QNetworkAccessManager network;
    network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    const Operation operation = readDescription(
        await(network.get(QNetworkRequest(description)), call, "a service description", false, progress), call);

    QNetworkRequest request(operation.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml; charset=utf-8");
    request.setRawHeader("SOAPAction", ('"' + operation.action + '"').toUtf8());
    return readResult(await(network.post(request, envelope(operation, call)), call, "an answer", true, progress), call);
}

void soap::readDescription(const SoapCall& call, const std::string& description)
{
    talvs::readDescription(QByteArray::fromStdString(description), call);
}

std::string soap::readAnswer(const SoapCall& call, const std::string& answer)
{
    return readResult(QByteArray::fromStdString(answer), call);
}

} // namespace talvs
