// The web applicant service's answer, as each of the two download screens reads it: what it says, and its three
// sections of applicants, skill answers and cities.
#include "fuzz.h"
#include "outside/web_applicants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace talvs::outside;
    const std::string answer(talvs::fuzz::text(data, size));
    if (readAnswer(answer) != Answer::Ready)
        return 0;
    for (const WebForm* form : {&currentForm(), &olderForm()}) {
        talvs::fuzz::refusing([&] {
            for (const auto& applicant : cutDownload(*form, answer).applicants)
                applicantName(applicant);
        });
    }
    return 0;
}
