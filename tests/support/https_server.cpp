/*
 * Runs a small HTTPS server on the loopback address inside the test program, with a SOAP service
 * that can be placed on top of it. A listener gathers the bytes of each connection until a request
 * is complete; the server then parses and records it, looks up a handler by path, replies and
 * closes the connection. The SOAP service is two such handlers, one that describes its operations
 * and one that runs them. Servers share one certificate, which the program's default TLS settings
 * accept while at least one server lives. Everything is driven by Qt signals, so requests are
 * answered only while an event loop runs.
 */
#include "support/https_server.h"

#include <QDomDocument>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <stdexcept>

namespace talvs {
namespace {

struct Credentials {
    QSslCertificate certificate;
    QSslKey key;
};

/// One certificate for the loopback address, made once a test program with the openssl tool.
const Credentials& credentials()
{
    // Built on first use and kept. If making it throws, the next call tries again. The folder and
    // its files vanish when the lambda returns, by which time both have been read into memory.
    static const Credentials made = [] {
        QTemporaryDir folder;
        const QString key = folder.filePath("key.pem");
        const QString certificate = folder.filePath("certificate.pem");
        QProcess openssl;
        // The key is left without a passphrase so that it can be read back directly, and it is an
        // elliptic-curve key as QSsl::Ec below expects. The address stands among the alternative
        // names because clients compare it with the host they connected to.
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                  "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                  "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", key, "-out", certificate});
        // A tool that cannot be started also ends up here, since waiting for it fails.
        if (!openssl.waitForFinished(30'000) || openssl.exitCode() != 0)
            throw std::runtime_error("openssl made no certificate: " + openssl.readAllStandardError().toStdString());
        QFile keyFile(key), certificateFile(certificate);
        keyFile.open(QIODevice::ReadOnly);
        certificateFile.open(QIODevice::ReadOnly);
        return Credentials{QSslCertificate(certificateFile.readAll()), QSslKey(keyFile.readAll(), QSsl::Ec)};
    }();
    return made;
}

/// The servers alive, which share the one certificate.
int serving = 0;

// Changes the defaults that later connections start from; sockets that already exist keep their
// settings. Removing first means that the certificate is never listed twice.
void trust(bool trusted)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> authorities = configuration.caCertificates();
    authorities.removeAll(credentials().certificate);
    if (trusted)
        authorities << credentials().certificate;
    configuration.setCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

const char* reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        // HTTP clients go by the number, so any other status gets a neutral phrase: 201 is sent as
        // "201 Status".
        return "Status";
    }
}

} // namespace

class HttpsServer::Listener : public QTcpServer {
public:
    explicit Listener(HttpsServer& owner) : owner_(owner) {}

protected:
    // Overridden because QTcpServer would make a plain socket, whereas this one has to be
    // encrypted before any request is read.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(credentials().certificate);
        socket->setPrivateKey(credentials().key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // A request may arrive in several pieces, so the buffer must outlast a single signal. The
        // lambda shares its ownership, which gives each connection its own.
        auto buffer = std::make_shared<std::string>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll().toStdString();
            const std::size_t end = buffer->find("\r\n\r\n");
            if (end == std::string::npos)
                return;
            std::size_t length = 0;
            // Header names may come in any case, so the length is looked for in a lowered copy
            // while the request itself stays as it was sent.
            std::string head = buffer->substr(0, end);
            for (char& c : head)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The name with its colon is 15 characters long, and stoul() skips the space after it
            // and stops at the line end. Without this header the body counts as empty.
            if (const std::size_t at = head.find("content-length:"); at != std::string::npos)
                length = std::stoul(head.substr(at + 15));
            // The 4 is the blank line after the head. With the head ending at 80 and a length of
            // 12, nothing happens until 96 bytes are there.
            if (buffer->size() < end + 4 + length)
                return;
            const std::string request = buffer->substr(0, end + 4 + length);
            buffer->clear();
            owner_.handle(socket, request);
        });
        // The reply ends with a disconnect, and only then is the socket destroyed, by the event
        // loop and not inside its own signal.
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    HttpsServer& owner_;
};

HttpsServer::HttpsServer() : listener_(std::make_unique<Listener>(*this))
{
    // Making the certificate and listening can both throw, and the destructor does not run then,
    // so the server is counted only after them.
    credentials();
    // Port 0 lets the system pick a free one, which address() reports.
    if (!listener_->listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the stand-in web server cannot listen");
    if (serving++ == 0)
        trust(true);
}

HttpsServer::~HttpsServer()
{
    // Only the last server withdraws the certificate: with two alive, the first to go leaves the
    // count at 1 and the other still accepted.
    if (--serving == 0)
        trust(false);
}

// Paths are matched exactly and without their query; serving a path again replaces its handler.
void HttpsServer::serve(const std::string& path, Handler handler)
{
    handlers_[path] = std::move(handler);
}

std::string HttpsServer::address(const std::string& rest) const
{
    return "https://127.0.0.1:" + std::to_string(listener_->serverPort()) + rest;
}

// Returns copies in order of arrival, including requests that got a 404 or no answer.
std::vector<HttpsServer::Request> HttpsServer::receivedAt(const std::string& path) const
{
    std::vector<Request> found;
    for (const Request& request : received_)
        if (request.path == path)
            found.push_back(request);
    return found;
}

void HttpsServer::handle(QSslSocket* socket, const std::string& bytes)
{
    Request request;
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    const QString head = QString::fromStdString(bytes.substr(0, headEnd));
    const QStringList lines = head.split("\r\n");
    const QStringList first = lines.value(0).split(' ');
    request.method = first.value(0).toStdString();
    // A request line names only path and query, so a host is put in front to let QUrl take it
    // apart: "GET /a?x=1 HTTP/1.1" gives the path "/a" and x as "1". A parameter given twice keeps
    // its last value.
    const QUrl target("https://127.0.0.1" + first.value(1));
    request.path = target.path().toStdString();
    for (const auto& [name, value] : QUrlQuery(target).queryItems(QUrl::FullyDecoded))
        request.query[name.toStdString()] = value.toStdString();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Only the first colon divides, so a value such as a host with its port stays whole. Names
        // are stored in lower case and must be looked up that way.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers[lines[i].left(colon).trimmed().toLower().toStdString()] =
                lines[i].mid(colon + 1).trimmed().toStdString();
    }
    request.body = bytes.substr(headEnd + 4);
    // Recorded before the mute test, so a test can see that a request came in even though the
    // client is left waiting on an open connection.
    received_.push_back(request);
    if (mute_)
        return;

    const auto handler = handlers_.find(request.path);
    const Answer answer =
        handler == handlers_.end() ? Answer{.status = 404, .body = "Not found"} : handler->second(request);
    const std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " " + reason(answer.status) +
                              "\r\nContent-Type: " + answer.contentType +
                              "\r\nContent-Length: " + std::to_string(answer.body.size()) +
                              "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + answer.body;
    socket->write(reply.data(), static_cast<qint64>(reply.size()));
    // Qt closes the connection only after the pending reply has been written.
    socket->disconnectFromHost();
}

// Both handlers hold this object's address, so it must stay in place and alive for as long as
// requests may arrive.
SoapService::SoapService(HttpsServer& server, std::string descriptionPath, std::string endpoint)
    : server_(server), descriptionPath_(std::move(descriptionPath)), endpoint_(std::move(endpoint))
{
    // The description is composed for each request, so operations offered after construction
    // appear in it.
    server_.serve(descriptionPath_, [this](const HttpsServer::Request&) {
        return HttpsServer::Answer{.contentType = "text/xml; charset=utf-8", .body = description()};
    });
    server_.serve(endpoint_, [this](const HttpsServer::Request& request) { return answer(request); });
}

// The parts serve the description only; arguments of a call are not compared with them. Offering a
// name again replaces the operation.
void SoapService::offer(const std::string& name, std::vector<std::string> parts, Operation operation)
{
    operations_[name] = {std::move(parts), std::move(operation)};
}

std::string SoapService::descriptionAddress(const std::string& query) const
{
    return server_.address(descriptionPath_ + query);
}

// Each operation becomes a request message with its parts, a response with a single string, and an
// entry in both the port and the binding. The names must agree across these sections, since they
// refer to each other.
std::string SoapService::description() const
{
    const std::string ns = "urn:standin";
    std::string messages, portOperations, bindingOperations;
    for (const auto& [name, offered] : operations_) {
        messages += "<message name=\"" + name + "Request\">";
        for (const std::string& part : offered.parts)
            messages += "<part name=\"" + part + "\" type=\"xsd:string\"/>";
        messages += "</message><message name=\"" + name +
                    "Response\"><part name=\"return\" type=\"xsd:string\"/>"
                    "</message>";
        portOperations += "<operation name=\"" + name + "\"><input message=\"tns:" + name +
                          "Request\"/><output message=\"tns:" + name + "Response\"/></operation>";
        bindingOperations += "<operation name=\"" + name + "\"><soap:operation soapAction=\"" + ns + "#" + name +
                             "\"/><input><soap:body use=\"encoded\" namespace=\"" + ns +
                             "\"/></input><output><soap:body use=\"encoded\" namespace=\"" + ns +
                             "\"/></output></operation>";
    }
    return "<?xml version=\"1.0\"?><definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
           "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:tns=\"" +
           ns + "\" targetNamespace=\"" + ns + "\">" + messages + "<portType name=\"StandInPort\">" + portOperations +
           "</portType>"
           "<binding name=\"StandInBinding\" type=\"tns:StandInPort\"><soap:binding style=\"rpc\" "
           "transport=\"http://schemas.xmlsoap.org/soap/http\"/>" +
           bindingOperations +
           "</binding>"
           "<service name=\"StandIn\"><port name=\"StandInPort\" binding=\"tns:StandInBinding\"><soap:address "
           "location=\"" +
           server_.address(endpoint_) + "\"/></port></service></definitions>";
}

HttpsServer::Answer SoapService::answer(const HttpsServer::Request& request)
{
    const auto envelope = [](const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
               "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
               body + "</soap:Body></soap:Envelope>";
    };
    QDomDocument document;
    // Namespace processing is switched on because localName() yields nothing without it.
    document.setContent(QByteArray::fromStdString(request.body), true);
    // Goes from the envelope to its first element, taken as the body, and on to the call inside. A
    // header in front of the body would be taken for it.
    const QDomElement call = document.documentElement().firstChildElement().firstChildElement();
    // The operation's name travels in the same map as its arguments, under a key of its own, so
    // handlers and recorded calls have both.
    std::map<std::string, std::string> arguments{{"", call.localName().toStdString()}};
    for (QDomElement argument = call.firstChildElement(); !argument.isNull(); argument = argument.nextSiblingElement())
        arguments[argument.localName().toStdString()] = argument.text().toStdString();
    // Noted before the decision below, so refused calls are on record too.
    calls_.push_back(arguments);

    const auto offered = operations_.find(arguments[""]);
    if (faulting_ || offered == operations_.end())
        return {.status = 500,
                .contentType = "text/xml; charset=utf-8",
                .body = envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>refused</faultstring>"
                                 "</soap:Fault>")};
    const std::string result = offered->second.operation(arguments);
    // The result is inserted as text, so characters that XML reserves must be escaped or they
    // would break the envelope.
    const QString escaped = QString::fromStdString(result).toHtmlEscaped();
    return {.contentType = "text/xml; charset=utf-8",
            .body = envelope("<m:" + arguments[""] + "Response xmlns:m=\"urn:standin\"><return>" +
                             escaped.toStdString() + "</return></m:" + arguments[""] + "Response>")};
}

} // namespace talvs
