/*
 * Makes SOAP calls over https to a local server and checks what is sent, what comes back and how
 * each failure is worded. A call first fetches the service description and then posts to the
 * endpoint found there, so a test can spoil either stage by serving something else at its path.
 * Refusals go through one helper, which also insists that the message gives away neither the
 * address nor the arguments. The last part of the answer's path, decoding its bytes, is tested
 * without a server.
 */
#include "platform/core/error.h"
#include "platform/desktop/outside_bounds.h"
#include "platform/desktop/soap.h"
#include "support/https_server.h"

#include <QSslConfiguration>
#include <QStringEncoder>

#include <gmock/gmock.h>

namespace talvs {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Keeps what a progress window would have been told, so that tests can look at it after the call.
class Phases : public Progress {
public:
    void phase(const std::string& caption, std::size_t) override { captions.push_back(caption); }
    void step() override { ++steps; }
    std::vector<std::string> captions;
    int steps = 0;
};

struct SoapTest : testing::Test {
    // The operation joins its two arguments with a bar, so the returned text shows whether each
    // arrived whole, blanks included.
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
        // A call that succeeds is a failure here, and one that throws something other than Refusal
        // is not caught. The arguments must not be empty, since an empty text is found in any
        // message.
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

    // The service is constructed from the server, and members are built in the order of their
    // declaration, so the server has to come first.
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
    // The quotation marks belong to the value of the header.
    EXPECT_EQ(posts[0].headers.at("soapaction"), "\"urn:standin#echo\"");
    EXPECT_THAT(posts[0].headers.at("content-type"), HasSubstr("text/xml"));
    EXPECT_THAT(posts[0].body, HasSubstr("a &amp; &lt;b&gt;"));
    // The description was fetched from its own path, apart from the post to /soap. The user
    // nevertheless sees one caption for both requests.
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
    // An address that is not https must be refused before anything is sent.
    EXPECT_TRUE(server.received().empty());
}

TEST_F(SoapTest, TurnsEachFailureIntoAMessageNamingTheServiceAlone)
{
    service.fail();
    EXPECT_THAT(refusal(call()), HasSubstr("refused the call to echo"));
    // The service is set right again, or the cases below would not show their own causes.
    service.fail(false);

    SoapCall missing = call();
    missing.description = server.address("/nothing?WSDL");
    EXPECT_THAT(refusal(missing), HasSubstr("HTTP error 404"));

    SoapCall unknown = call();
    unknown.operation = "other";
    EXPECT_THAT(refusal(unknown), HasSubstr("offers no operation other"));

    // The number of arguments is compared with the two that the description names.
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
    // Nothing but its size is wrong with this answer: the 17 MB are blanks inside a single
    // element.
    const std::string large = envelope + "<r>" + std::string(17u << 20, ' ') + "</r></soap:Body></soap:Envelope>";
    // 12 MB of one element's attributes, which the XML parser would take minutes to check against each other.
    std::string attributes = envelope + "<r";
    // This stays below the 16 MB allowed for an answer, so the refusal has to come from the number
    // of attributes.
    for (int k = 0; k < 1'000'000; ++k)
        attributes += " a" + std::to_string(k) + "=\"\"";
    attributes += "/></soap:Body></soap:Envelope>";
    // Namespaces declared on elements within elements, each of which the parser would seek the prefix among.
    std::string namespaces = envelope;
    // Two hundred levels keep within the depth of 256, while two declarations on each come to 400
    // in force at once. So the bound on namespaces is the one that is met.
    for (int k = 0; k < 200; ++k)
        namespaces += "<e xmlns:p" + std::to_string(k) + "=\"urn:a\" xmlns:q" + std::to_string(k) + "=\"urn:b\">";
    for (int k = 0; k < 100'000; ++k)
        namespaces += "<p0:x/>";
    // Its declarations would give each element a thousand attributes.
    std::string declared = "<!DOCTYPE definitions [<!ATTLIST part";
    for (int k = 0; k < 1000; ++k)
        declared += " a" + std::to_string(k) + " CDATA 'x'";
    declared += ">]><definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\">";
    // Ten thousand elements with a thousand attributes each would make ten million, from a text of
    // some 100 kB.
    for (int k = 0; k < 10'000; ++k)
        declared += "<part/>";
    declared += "</definitions>";
    struct Case {
        std::string path; // the answer's, or that of a description
        std::string body;
        std::string message;
    };
    const std::vector<Case> cases{
        {"/soap", unclosed, "sent an answer that is not read: it nests elements more than 256 deep"},
        {"/soap", large, "sent an answer that is not read: it is larger than 16 MB"},
        {"/soap", attributes, "sent an answer that is not read: it has an element with more than 256 attributes"},
        {"/soap", namespaces,
         "sent an answer that is not read: it declares more than 256 namespaces around one element"},
        {"/declared", declared,
         "sent a service description that is not read: it holds a definition of its own document type"},
    };
    // The description, the answer up to its excess, and no more.
    constexpr std::int64_t early = 64 << 10;
    // An answer served at /soap takes the place of the service's own, and the description stays
    // sound. For any other path the call is pointed there to get its description.
    for (const Case& hostile : cases) {
        server.serve(hostile.path,
                     [&](const HttpsServer::Request&) { return HttpsServer::Answer{.body = hostile.body}; });
        SoapCall hostileCall = call();
        if (hostile.path != "/soap")
            hostileCall.description = server.address(hostile.path);
        const std::int64_t before = outside::intake.xmlCharacters;
        EXPECT_THAT(refusal(hostileCall), HasSubstr(hostile.message));
        // The texts run to megabytes, so a reader that went through one before judging it would
        // far exceed these 64 thousand characters.
        EXPECT_LE(outside::intake.xmlCharacters - before, early) << hostile.message << ": it reads on past the excess";
    }
}

TEST(SoapAnswer, IsReadInTheEncodingThatItsMarkOrItsDeclarationNames)
{
    const SoapCall call{.service = "test service", .operation = "echo"};
    // The element that holds the result, from after its name.
    const auto answer = [](const QString& result) {
        // The tag of the inner element is left open, so that a caller can add attributes to it or
        // close it at once with its own bracket.
        return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><r><v" + result +
               "</v></r></soap:Body></soap:Envelope>";
    };
    // The literal is split because a hexadecimal escape takes in all the hex digits that follow,
    // and the e would be read as one of them.
    const QString text = answer(QString::fromUtf8(">Ren\xc3\xa9"
                                                  "e"));
    const auto encoded = [](QStringConverter::Encoding form, const QString& characters, bool mark) {
        QStringEncoder encoder(form, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        const QByteArray bytes = encoder(characters);
        return bytes.toStdString();
    };
    const std::string latin =
        R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + encoded(QStringConverter::Latin1, text, false);
    // The big-endian form has neither a mark nor a declaration, so its bytes alone can tell: its
    // first character, <, is 00 3C.
    const std::vector<std::pair<std::string, std::string>> forms{
        {"UTF-8", text.toStdString()},
        {"UTF-8 with its mark", encoded(QStringConverter::Utf8, text, true)},
        {"UTF-16 with its mark", encoded(QStringConverter::Utf16LE, text, true)},
        {"UTF-16 without", encoded(QStringConverter::Utf16BE, text, false)},
        {"Latin-1 declared", latin},
    };
    for (const auto& [form, bytes] : forms)
        EXPECT_EQ(soap::readAnswer(call, bytes), "Ren\xc3\xa9"
                                                 "e")
            << form;

    // The bounds hold in every form, on the characters that the parser reads.
    QString attributes;
    // Counting from 0 up to and including the bound gives 257 attributes, one too many.
    for (int k = 0; k <= outside::xmlAttributes; ++k)
        attributes += " a" + QString::number(k) + "=''";
    // These forms put zero bytes between the letters, so a check of the raw bytes would miss the
    // tags. The bounds have to be applied to the decoded text.
    for (const QStringConverter::Encoding form : {QStringConverter::Utf16LE, QStringConverter::Utf32BE})
        EXPECT_THAT([&] { soap::readAnswer(call, encoded(form, answer(attributes + ">x"), true)); },
                    testing::ThrowsMessage<Refusal>(HasSubstr("has an element with more than 256 attributes")));
    // An encoding that is not known leads to a refusal, not to a guess at the text.
    EXPECT_THAT([&] { soap::readAnswer(call, R"(<?xml version="1.0" encoding="no such"?><a/>)"); },
                testing::ThrowsMessage<Refusal>(HasSubstr("sent an answer that cannot be read")));
}

TEST_F(SoapTest, GivesUpAtTheTimeOut)
{
    server.stayMute();
    SoapCall slow = call();
    // The message gives whole seconds, cut and not rounded, so 600 milliseconds appear as 0.
    slow.timeout = 600ms;
    EXPECT_THAT(refusal(slow), HasSubstr("did not answer within 0 seconds"));
    EXPECT_GE(progress.steps, 1) << "the progress window repaints while it waits";
}

TEST_F(SoapTest, RefusesACertificateThatIsNotTrusted)
{
    const QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    QSslConfiguration distrusting = trusting;
    // With no authorities left, nothing vouches for the server's certificate. The default
    // configuration holds for the whole process, so the old one is put back below, or later calls
    // to the server would be refused too.
    distrusting.setCaCertificates({});
    QSslConfiguration::setDefaultConfiguration(distrusting);
    EXPECT_THAT(refusal(call()), HasSubstr("could not be reached securely"));
    QSslConfiguration::setDefaultConfiguration(trusting);
    // The connection failed before the call was posted, so its arguments never left.
    EXPECT_TRUE(service.calls().empty());
}

TEST_F(SoapTest, SaysWhenNobodyListens)
{
    SoapCall nobody = call();
    // The address is https and passes the first check, so the failure comes from the attempt to
    // connect.
    nobody.description = "https://127.0.0.1:1/service?WSDL";
    EXPECT_THAT(refusal(nobody), HasSubstr("could not be reached"));
}

} // namespace
} // namespace talvs
