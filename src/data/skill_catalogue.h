#pragma once

#include "data/employees.h"
#include "data/job_criteria.h"
#include "data/job_orders.h"

// The one list of the fixed skills. An employee's check lists, a job order's criteria, their printouts and the
// scoring of candidates are all made from it, so they cannot drift apart.
namespace talvs {

/// Something that a person has or has not.
struct SkillItem {
    std::string caption;
    bool FixedSkills::*column;
    std::string criteriaCaption = caption; // among a job order's criteria
};

/// Something counted. With a ceiling it counts wrong answers: a job sets a maximum, and a candidate scores the
/// ceiling less the count. Without one a job sets a minimum, and a candidate scores the count.
struct SkillCount {
    std::string caption;
    std::int64_t FixedSkills::*column;
    std::int64_t ceiling = 0;
};

struct SpeedTest {
    std::string caption;
    std::int64_t FixedSkills::*speed;
    std::int64_t FixedSkills::*errors;
    std::int64_t FixedSkills::*percent; // of errors
};

/// What stands under one caption. The driving licences have none.
struct SkillGroup {
    std::string caption;
    std::vector<SkillItem> items{};
    std::vector<SkillCount> counts{};
    std::vector<SpeedTest> tests{};
};

/// The groups that one weight of a job order's criteria governs.
struct SkillSection {
    std::int64_t Cquery::*weight;
    std::vector<SkillGroup> groups;
};

/// In the order in which screens show them.
const std::vector<SkillSection>& industrialSections();
const std::vector<SkillSection>& clericalSections();

/// A tick that a job order can ask for and that a candidate must then have.
struct Availability {
    std::string caption; // on the job order
    bool Joborder::*asked;
    bool Premploy::*offered;
};

const std::vector<Availability>& generalAvailability();
const std::vector<Availability>& shiftAvailability();

} // namespace talvs
