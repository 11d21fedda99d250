/*
 * Lays out the 512-character RA record, which names the submitter and a contact person, and sets
 * the record switches for the Nevada file. The company name and address come from the same members
 * as in the RE record but sit at other positions, so a change to one table does not carry over to
 * the other.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/nevada/records.h"

namespace talvs::quarterly::nevada {
namespace {

const FixedRecord<MediaEmployer> record{
    "Nevada RA submitter",
    recordLength,
    field::constant(1, "RA", "record identifier"),
    field::text(3, 9, "submitter's federal identification number", &MediaEmployer::m_ein),
    field::filler(12, 205, "blanks"),
    field::text(217, 57, "company name", &MediaEmployer::trname).cut(),
    field::text(274, 22, "street address", &MediaEmployer::traddr).cut(),
    field::text(296, 22, "street address, a second time", &MediaEmployer::traddr).cut(),
    field::text(318, 22, "city", &MediaEmployer::trcity).cut(),
    field::text(340, 2, "state", &MediaEmployer::trstate),
    field::text(342, 5, "ZIP code", &MediaEmployer::trzip1),
    field::text(347, 4, "ZIP extension", &MediaEmployer::trzip6),
    field::filler(351, 45, "blanks"),
    field::text(396, 27, "contact person", &MediaEmployer::trconta).cut(),
    field::text(423, 15, "contact telephone number", &MediaEmployer::trcontaph),
    field::filler(438, 62, "blanks"),
    field::constant(500, "L", "preferred method of problem notification"),
    field::filler(501, 12, "blanks"),
};

} // namespace

std::string submitter(const MediaEmployer& employer)
{
    return record.write(employer, "the submitter " + employer.trname);
}

// The switch letters match rec_a, rec_e, rec_s, rec_t and rec_f of the format. A switch not named
// here keeps its default.
MediaSwitches switches()
{
    return {.doa = true, .doe = true, .dos = true, .dot = true, .dof = true};
}

} // namespace talvs::quarterly::nevada
