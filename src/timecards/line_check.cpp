/*
 * Checks timecard lines against the keys on file. The constructor loads the employee, client,
 * skill and pay code keys into memory, and apply then judges a line by lookups alone, without
 * going back to the database. A check built once can therefore serve a long run of lines, but it
 * does not notice table changes made after it was built.
 */
#include "timecards/line_check.h"

#include "data/clients.h"
#include "data/code_tables.h"
#include "data/employees.h"

namespace talvs::timecards {
namespace {

std::set<std::string> keysOf(const AnyQuery& rows, const Term& key)
{
    std::set<std::string> keys;
    for (const Value& value : rows.distinct(key))
        keys.insert(value.text());
    return keys;
}

} // namespace

LineCheck::LineCheck(const Database& db, const TimecardLine* only)
{
    const auto wanted = [only](const Term& key, std::string TimecardLine::*held) {
        // Without a line the condition is an empty term, so nothing is filtered. With one, each
        // table is narrowed to that line's key, and the check then holds good only for lines with
        // the same four keys.
        return only ? key == only->*held : Term();
    };
    const Term client = &Arcustmr::number;
    const Term skill = &Prskill::skill_code;
    const Term code = &TransactionCode::code;
    clients_ = keysOf(db.from(arcustmr).where(wanted(client, &TimecardLine::number)), client);
    skills_ = keysOf(db.from(prskill).where(wanted(skill, &TimecardLine::skillcode)), skill);
    codes_ = keysOf(db.from(artrnscd).where(wanted(code, &TimecardLine::transcode)), code);
    db.from(premploy)
        .where(wanted(&Premploy::emp_number, &TimecardLine::employee))
        .only({&Premploy::emp_number, &Premploy::emp_name})
        .each([this](const Premploy& employee) { employeeNames_.try_emplace(employee.emp_number, employee.emp_name); });
}

void LineCheck::apply(const CardTable& cards, TimecardLine& line) const
{
    const auto name = employeeNames_.find(line.employee);
    const bool employee = name != employeeNames_.end();
    const bool client = clients_.contains(line.number);
    const bool skill = skills_.contains(line.skillcode);
    const bool code = codes_.contains(line.transcode);
    // An unknown employee clears both texts, so a name left from an earlier employee number does
    // not stay beside the new one.
    line.emplname = employee ? name->second : "";
    line.ss = employee ? ssnText(line.employee) : "";

    // The flags are set through the columns that the card table names, which lets the same code
    // serve lines of different tables.
    const RecordType& type = cards.table.type();
    type[cards.validEmployee].set(line, employee);
    type[cards.validClient].set(line, client);
    type[cards.validSkill].set(line, skill);
    type[cards.validCode].set(line, code);
    type[cards.validRecord].set(line, employee && client && skill && code);
}

} // namespace talvs::timecards
