// What a SOAP service sends: the same bytes read as its description and as its answer to a call.
#include "platform/desktop/soap.h"

#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace talvs;
    const std::string bytes(fuzz::text(data, size));
    const SoapCall call{.service = "web applicant service",
                        .description = "https://localhost/service?wsdl",
                        .operation = "GetApplicants",
                        .arguments = {"123456789", "secret"}};
    fuzz::refusing([&] { soap::readDescription(call, bytes); });
    fuzz::refusing([&] { soap::readAnswer(call, bytes); });
    return 0;
}
