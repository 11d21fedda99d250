#include "outside/job_board.h"

#include "data/clients.h"
#include "data/job_orders.h"
#include "outside/names.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::outside {
namespace {

constexpr int jobNumberWidth = 10;
constexpr int longestRequirements = 2000;

/// MM/dd/yyyy, the empty date as blanks around its slashes.
std::string slashed(Date date)
{
    return date.empty() ? "  /  /    " : date.text("MM/dd/yyyy");
}

} // namespace

JobBoardPosting jobBoardPosting(const Database& db, const std::string& jobno)
{
    const auto order = db.find(joborder, &Joborder::jobno, jobno);
    if (!order)
        throw Refusal("Job order " + trimmed(jobno) + " was not found.", "Job Board Interface");
    const auto client = db.find(arcustmr, &Arcustmr::number, order->custno).value_or(Arcustmr{});
    const auto department =
        order->cliid == 0 ? Arcldept{} : db.find(arcldept, &Arcldept::cliid, order->cliid).value_or(Arcldept{});
    return {.joborderkey = order->jobno,
            .jobcode = order->jobno,
            .jobtitle = order->title,
            .jobreq = left(order->descript, longestRequirements),
            .jobcity = client.city,
            .jobst = client.state,
            .jobac = areaCode(department.phone),
            .start = order->startdate,
            .end = order->enddate,
            .numreq = order->empneed};
}

std::string formEncoded(std::string_view value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '*') {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string jobBoardAddress(const std::string& host, const std::string& referralCode, const JobBoardPosting& posting)
{
    const std::vector<std::pair<const char*, std::string>> keys{
        {"REFERCODE", referralCode},
        {"JOBTYPE", std::to_string(posting.jobtype)},
        {"JOBORDERKEY", padded(posting.joborderkey, jobNumberWidth)},
        {"JOBCODE", padded(posting.jobcode, jobNumberWidth)},
        {"EMPNAME", trimmed(posting.empname)},
        {"EMPDESCR", trimmed(posting.empdescr)},
        {"JOBTITLE", trimmed(posting.jobtitle)},
        {"JOBREQ", trimmed(posting.jobreq)},
        {"JOBCITY", trimmed(posting.jobcity)},
        {"JOBST", trimmed(posting.jobst)},
        {"JOBAC", trimmed(posting.jobac)},
        {"START", slashed(posting.start)},
        {"END", slashed(posting.end)},
        {"RATE", fixed(posting.rate, 8, 2)},
        {"FEE", fixed(posting.fee, 8, 2)},
        {"NUMREQ", paddedLeft(std::to_string(posting.numreq), 3)},
    };
    std::string address = "http://" + trimmed(host) + "/partner/login?";
    for (std::size_t i = 0; i < keys.size(); ++i)
        address += (i ? "&" : "") + std::string(keys[i].first) + "=" + formEncoded(keys[i].second);
    return address;
}

} // namespace talvs::outside
