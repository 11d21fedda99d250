#pragma once

#include <QTcpServer>

class QSslSocket;

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace talvs {

/// A web server on the loopback address that stands in for an outside service. It speaks HTTPS with a certificate
/// made for it, which the program's network settings trust while it lives; it records every request it is sent.
class HttpsServer {
public:
    struct Request {
        std::string method;
        std::string path;                           // without the query
        std::map<std::string, std::string> query;   // decoded
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;
    };
    struct Answer {
        int status = 200;
        std::string contentType = "text/html; charset=utf-8";
        std::string body;
    };
    using Handler = std::function<Answer(const Request&)>;

    HttpsServer();
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;

    /// Answers requests for `path`; any other path gets 404.
    void serve(const std::string& path, Handler handler);
    /// "https://127.0.0.1:port" followed by `rest`, which starts with "/".
    std::string address(const std::string& rest = "/") const;
    /// Takes requests and never answers them.
    void stayMute(bool mute = true) { mute_ = mute; }

    const std::vector<Request>& received() const { return received_; }
    std::vector<Request> receivedAt(const std::string& path) const;

private:
    class Listener;
    void handle(QSslSocket* socket, const std::string& bytes);

    std::unique_ptr<Listener> listener_;
    std::map<std::string, Handler> handlers_;
    std::vector<Request> received_;
    bool mute_ = false;
};

/// A SOAP 1.1 service on an HttpsServer: its description at `/service?WSDL` and operations that take texts and
/// answer one text.
class SoapService {
public:
    explicit SoapService(HttpsServer& server, std::string descriptionPath = "/service", std::string endpoint = "/soap");

    /// An operation with the names of its arguments. The handler is given the arguments by name.
    using Operation = std::function<std::string(const std::map<std::string, std::string>& arguments)>;
    void offer(const std::string& name, std::vector<std::string> parts, Operation operation);
    /// Answers every call with a fault instead.
    void fail(bool faulting = true) { faulting_ = faulting; }

    std::string descriptionAddress(const std::string& query = "?WSDL") const;
    /// The arguments of each call, in the order they came, with the operation's name under "".
    const std::vector<std::map<std::string, std::string>>& calls() const { return calls_; }

private:
    std::string description() const;
    HttpsServer::Answer answer(const HttpsServer::Request& request);

    HttpsServer& server_;
    std::string descriptionPath_, endpoint_;
    struct Offered {
        std::vector<std::string> parts;
        Operation operation;
    };
    std::map<std::string, Offered> operations_;
    std::vector<std::map<std::string, std::string>> calls_;
    bool faulting_ = false;
};

} // namespace talvs
