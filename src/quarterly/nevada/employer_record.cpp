/*
 * Lays out the employer's 512-character RE record from a table of start positions and widths. Each
 * field starts where the one before it ends, up to 174 + 339 - 1 = 512, so widening one means
 * shrinking a filler and moving the starts between them. The street address fills two fields from
 * one member.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/nevada/records.h"

namespace talvs::quarterly::nevada {
namespace {

const FixedRecord<MediaEmployer> record{
    "Nevada RE employer",
    recordLength,
    field::constant(1, "RE", "record identifier"),
    field::filler(3, 23, "blanks"),
    field::constant(26, "0", "agent indicator"),
    field::filler(27, 13, "blanks"),
    field::text(40, 57, "company name", &MediaEmployer::trname).cut(),
    field::text(97, 22, "street address", &MediaEmployer::traddr).cut(),
    field::text(119, 22, "street address, a second time", &MediaEmployer::traddr).cut(),
    field::text(141, 22, "city", &MediaEmployer::trcity).cut(),
    field::text(163, 2, "state", &MediaEmployer::trstate),
    field::text(165, 5, "ZIP code", &MediaEmployer::trzip1),
    field::text(170, 4, "ZIP extension", &MediaEmployer::trzip6),
    field::filler(174, 339, "blanks"),
};

} // namespace

std::string employerRecord(const MediaEmployer& employer)
{
    return record.write(employer, "the employer " + employer.trname);
}

} // namespace talvs::quarterly::nevada
