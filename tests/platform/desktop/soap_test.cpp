#include "platform/core/error.h"
#include "platform/desktop/soap.h"
#include "support/https_server.h"

#include <QSslConfiguration>

#include <gmock/gmock.h>

namespace talvs {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class Phases : public Progress {
public:
    void phase(const std::string& caption, std::size_t) override { captions.push_back(caption); }
    void step() override { ++steps; }
    std::vector<std::string> captions;
    int steps = 0;
};

struct SoapTest : testing::Test {
    SoapTest()
    {
        service.offer("echo", {"first", "second"}, [](const std::map<std::string, std::string>& arguments) {
            return arguments.at("first") + "|" + arguments.at("second");
        });
    }

    SoapCall call(std::vector<std::string> arguments = {"a & <b>", " two  "})
    {
        return {.service = "test service",
                .description = service.descriptionAddress(),
                .operation = "echo",
                .arguments = std::move(arguments)};
    }

    /// The message of the refusal, which must name the service and nothing of the call.
    std::string refusal(const SoapCall& soapCall)
    {
        try {
            callSoap(soapCall, progress);
        } catch (const Refusal& refused) {
            const std::string message = refused.what();
            EXPECT_THAT(message, HasSubstr("test service"));
            EXPECT_THAT(message, Not(HasSubstr("127.0.0.1")));
            for (const std::string& argument : soapCall.arguments)
                EXPECT_THAT(message, Not(HasSubstr(argument)));
            return message;
        }
        ADD_FAILURE() << "the call succeeded";
        return {};
    }

    HttpsServer server;
    SoapService service{server};
    Phases progress;
};

TEST_F(SoapTest, PostsTheEscapedArgumentsToTheDescribedEndpointAndReturnsTheText)
{
    EXPECT_EQ(callSoap(call(), progress), "a & <b>| two  ");
    ASSERT_EQ(service.calls().size(), 1u);
    const std::vector<HttpsServer::Request> posts = server.receivedAt("/soap");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    EXPECT_EQ(posts[0].headers.at("soapaction"), "\"urn:standin#echo\"");
    EXPECT_THAT(posts[0].headers.at("content-type"), HasSubstr("text/xml"));
    EXPECT_THAT(posts[0].body, HasSubstr("a &amp; &lt;b&gt;"));
    EXPECT_EQ(server.receivedAt("/service").at(0).query.count("WSDL"), 1u);
    EXPECT_THAT(progress.captions, testing::ElementsAre("Waiting for the test service"));
}

TEST_F(SoapTest, RefusesWhatIsNotHttps)
{
    SoapCall plain = call();
    plain.description = "http://127.0.0.1:1/service?WSDL";
    EXPECT_THAT(refusal(plain), HasSubstr("not a secure (https) web address"));
    plain.description = "";
    EXPECT_THAT(refusal(plain), HasSubstr("not a secure (https) web address"));
    EXPECT_TRUE(server.received().empty());
}

TEST_F(SoapTest, TurnsEachFailureIntoAMessageNamingTheServiceAlone)
{
    service.fail();
    EXPECT_THAT(refusal(call()), HasSubstr("refused the call to echo"));
    service.fail(false);

    SoapCall missing = call();
    missing.description = server.address("/nothing?WSDL");
    EXPECT_THAT(refusal(missing), HasSubstr("HTTP error 404"));

    SoapCall unknown = call();
    unknown.operation = "other";
    EXPECT_THAT(refusal(unknown), HasSubstr("offers no operation other"));

    EXPECT_THAT(refusal(call({"only one"})), HasSubstr("expects 2 arguments"));

    server.serve("/garbled", [](const HttpsServer::Request&) { return HttpsServer::Answer{.body = "<not xml"}; });
    SoapCall garbled = call();
    garbled.description = server.address("/garbled");
    EXPECT_THAT(refusal(garbled), HasSubstr("cannot be read"));
}

TEST_F(SoapTest, RefusesAHostileAnswerAtOnce)
{
    const std::string envelope = "<?xml version=\"1.0\"?><soap:Envelope "
                                 "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
    std::string unclosed = envelope;
    for (int k = 0; k < 100'000; ++k)
        unclosed += "<a>";
    const std::string large = envelope + "<r>" + std::string(17u << 20, ' ') + "</r></soap:Body></soap:Envelope>";
    const std::vector<std::pair<std::string, std::string>> cases{
        {unclosed, "sent an answer that is not read: it nests elements more than 256 deep"},
        {large, "sent an answer that is not read: it is larger than 16 MB"},
    };
    for (const auto& [body, message] : cases) {
        server.serve("/soap", [&](const HttpsServer::Request&) { return HttpsServer::Answer{.body = body}; });
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(refusal(call()), HasSubstr(message));
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << message;
    }
}

TEST_F(SoapTest, GivesUpAtTheTimeOut)
{
    server.stayMute();
    SoapCall slow = call();
    slow.timeout = 600ms;
    EXPECT_THAT(refusal(slow), HasSubstr("did not answer within 0 seconds"));
    EXPECT_GE(progress.steps, 1) << "the progress window repaints while it waits";
}

TEST_F(SoapTest, RefusesACertificateThatIsNotTrusted)
{
    const QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    QSslConfiguration distrusting = trusting;
    distrusting.setCaCertificates({});
    QSslConfiguration::setDefaultConfiguration(distrusting);
    EXPECT_THAT(refusal(call()), HasSubstr("could not be reached securely"));
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_TRUE(service.calls().empty());
}

TEST_F(SoapTest, SaysWhenNobodyListens)
{
    SoapCall nobody = call();
    nobody.description = "https://127.0.0.1:1/service?WSDL";
    EXPECT_THAT(refusal(nobody), HasSubstr("could not be reached"));
}

} // namespace
} // namespace talvs
