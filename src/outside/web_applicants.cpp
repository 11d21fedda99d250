/*
 * Fetches applications from the web applicant service and turns them into employee records. A
 * WebForm describes one of the two services; callService gets the answer, readAnswer classes it,
 * and cutDownload splits it into three sections, reads each value by its column's kind and checks
 * that the texts fit. keepDownload stores the section texts and rows on the workstation,
 * keptDownload reads the rows back, and importApplicants writes each applicant to the agency's
 * tables in a transaction of its own. Unreadable values and texts that are too long surface as
 * Refusal in cutDownload, so it has to run before the other two steps.
 */
#include "outside/web_applicants.h"

#include "data/company.h"
#include "data/contacts.h"
#include "data/employees.h"
#include "data/settings.h"
#include "data/skills.h"
#include "platform/core/csv.h"
#include "platform/core/files.h"
#include "platform/core/markup.h"
#include "platform/core/text.h"
#include "platform/core/unfit_text.h"
#include "platform/desktop/soap.h"
#include "platform/store/query.h"

#include <set>

namespace talvs::outside {
namespace {

using namespace std::chrono_literals;

/// The service as the messages name it.
constexpr auto serviceName = "web applicant service";

/// Section 1's columns: every column of the work table up to the older service's own.
std::vector<std::string> currentColumns()
{
    std::vector<std::string> names;
    for (const ColumnInfo& column : recordType<MasterTable>().columns()) {
        // The order of MasterTable's columns matters: whatever stands before emp_avl_m belongs to
        // section 1 of the current service, so a column added there shifts the values that
        // readSection assigns by position.
        if (column.name == "emp_avl_m")
            break;
        names.push_back(column.name);
    }
    return names;
}

/// The older service's: the same, with texts of months, days, years, hours and minutes in place of dates and times.
std::vector<std::string> olderColumns()
{
    std::vector<std::string> names;
    // Each replaced column is expanded in its own place, because the download's values are matched
    // by position. p_frm_1, for instance, becomes p_frm_1_m and then p_frm_1_y, month before year.
    for (const std::string& name : currentColumns()) {
        if (name == "emp_avl")
            names.insert(names.end(), {"emp_avl_m", "emp_avl_d", "emp_avl_y"});
        else if (name == "avil_tm_st")
            names.insert(names.end(), {"avil_st_hr", "avil_st_mi", "avil_st_am"});
        else if (name == "avil_tm_fn")
            names.insert(names.end(), {"avil_fr_hr", "avil_fr_mi", "avil_fr_am"});
        else if (name.starts_with("p_frm_") || name.starts_with("p_to_"))
            names.insert(names.end(), {name + "_m", name + "_y"});
        else
            names.push_back(name);
    }
    return names;
}

std::string required(const Database& db, const Setting<std::string>& setting)
{
    // Trimming first makes a setting of spaces count as blank, and callers get the value without
    // blanks around it.
    const std::string value = trimmed(db.get(setting));
    if (value.empty())
        throw Refusal("The setting " + setting.name + " is blank. Set it with talvs-init DIR --set " + setting.name +
                      "=VALUE.");
    return value;
}

/// What a text of the download may hold: the applicant's names and the emergency contact's are names, which the
/// employee file finds, shows and prints as they stand; a memo may have several lines.
TextUse useOf(const ColumnInfo& column)
{
    // The kind is tested before the name, so a memo column would be read as lines even if its name
    // stood in this set.
    static const std::set<std::string> names{"lname", "fname", "mname", "emer_name"};
    return column.kind == Kind::Memo ? TextUse::Lines : names.contains(column.name) ? TextUse::Name : TextUse::Line;
}

/// Reads a value of the download into the column as the contract writes it.
Value readValue(const ColumnInfo& column, const std::string& text, const std::string& where)
{
    // Builds the exception without throwing it; each case throws it itself, with the wording for
    // its kind.
    const auto misfit = [&](const char* kind) {
        return Refusal("The web applicant service sent a download that cannot be read: " + where + ", " + column.name +
                       " is no " + kind + ".");
    };
    switch (column.kind) {
    case Kind::Flag:
        // An empty value means false. The test is exact, so a lower-case "t" is refused and not
        // taken for false.
        if (text == "T" || text == "F" || text.empty())
            return text == "T";
        throw misfit("logical value (T or F)");
    case Kind::Date: {
        // An empty text is a date left out and gives the empty date; a text that is there but
        // yields no date is refused further down.
        if (text.empty())
            return Date();
        // The length is tested first, so text[4] is read only when it exists. Together the two
        // tests keep Date::parse to the yyyy-mm-dd shape: "2024-03-05" goes on to it, "03/05/2024"
        // has ten characters but no dash at index 4 and is refused.
        const std::optional<Date> date = text.size() == 10 && text[4] == '-' ? Date::parse(text) : std::nullopt;
        if (!date || date->empty())
            throw misfit("date (yyyy-mm-dd)");
        return *date;
    }
    case Kind::Integer:
    case Kind::Number: {
        if (text.empty())
            return Decimal();
        const std::optional<Decimal> number = Decimal::parse(text);
        if (!number)
            throw misfit("number");
        // The column's own refusal does not know the place in the download, so it is replaced by
        // one that names the line and the column.
        try {
            return column.fitted(*number);
        } catch (const Refusal&) {
            throw misfit("number that fits");
        }
    }
    case Kind::Memo:
    case Kind::Text:
        // Whatever the service sends is kept, shown and printed, and may become an employee's name.
        if (const std::optional<std::string> unfit = unfitCharacter(text, useOf(column)))
            throw Refusal("The web applicant service sent a download that cannot be read: " + where + ", " +
                          column.name + " holds " + *unfit + ". Nothing has been written.");
        // A name left out may come as plain spaces, which the import takes for no name; other blanks alone, such as a
        // no-break space, would become a name that shows as nothing.
        if (useOf(column) == TextUse::Name && showsNothing(text) && !isBlank(text))
            throw Refusal("The web applicant service sent a download that cannot be read: " + where + ", " +
                          column.name +
                          " holds nothing that shows, only blanks such as a no-break space. Nothing "
                          "has been written.");
        return text;
    default:
        return text;
    }
}

/// Refuses, naming the place in the download, a text that the column cannot hold whole.
void requireFits(const ColumnInfo& column, const std::string& text, const std::string& where)
{
    // Only the exception counts here; the fitted value is thrown away, since the caller keeps the
    // text as it came.
    try {
        column.fitted(text);
    } catch (const Refusal& refusal) {
        throw Refusal("The web applicant service sent a download that does not fit, at " + where + ". " +
                      refusal.what() + " Nothing has been written.");
    }
}

/// The rows of a section, each value into the named column in turn.
template <class R>
std::vector<R> readSection(const std::string& text, const std::vector<std::string>& columns, bool headed,
                           const char* section)
{
    // The column names are resolved once, before the rows, so infos[i] is the target of the i-th
    // value in every line.
    const RecordType& type = recordType<R>();
    std::vector<const ColumnInfo*> infos;
    for (const std::string& name : columns)
        infos.push_back(&type[name]);
    std::vector<CsvRow> lines;
    try {
        lines = parseCsv(text);
    } catch (const Refusal&) {
        throw Refusal(std::string("The web applicant service sent a download that cannot be read: the ") + section +
                      " hold a quotation mark that is never closed.");
    }
    std::vector<R> rows;
    for (std::size_t line = headed ? 1 : 0; line < lines.size(); ++line) {
        const std::string where = std::string("line ") + std::to_string(line + 1) + " of the " + section;
        // Too many values are refused, since there is no column to take them. Too few are
        // accepted: the loop below ends with the line, and the remaining fields keep the values of
        // a fresh record.
        if (lines[line].size() > infos.size())
            throw Refusal("The web applicant service sent a download that cannot be read: " + where + " has " +
                          std::to_string(lines[line].size()) + " values, not " + std::to_string(infos.size()) + ".");
        R row;
        for (std::size_t i = 0; i < lines[line].size(); ++i) {
            // The value is converted and, if it is text, measured before it is stored, so a row
            // never holds a text that its column refused.
            const Value value = readValue(*infos[i], lines[line][i], where);
            if (value.type() == Value::Type::Text)
                requireFits(*infos[i], value.text(), where);
            infos[i]->set(row, value);
        }
        rows.push_back(row);
    }
    return rows;
}

// These lists give the order of the values in sections 2 and 3, which is the same for both
// services; only the heading line differs.
const std::vector<std::string> skillColumns{"pk", "skill", "value"};
const std::vector<std::string> cityColumns{"pk", "city"};

/// Every blank, and any of `also`, taken out.
std::string without(std::string_view text, std::string_view also = "")
{
    // Only the plain space is dropped by itself; other characters go when `also` lists them. With
    // "-()" in `also`, "(212) 555-0100" becomes "2125550100"; without it, "(212)555-0100".
    std::string kept;
    for (const char c : text)
        if (c != ' ' && also.find(c) == std::string_view::npos)
            kept += c;
    return kept;
}

// Shared by the writing of employee fields, the duplicate test on names and the width check, so
// that all three see the same spelling.
std::string upperTrimmed(std::string_view text)
{
    return upper(trimmed(text));
}

/// "(999)999-9999" from the first ten digits.
std::string phoneFromDigits(std::string_view text)
{
    // Whatever is no digit is dropped before the cut: "212.555.0100" gives "(212)555-0100", and
    // digits after the tenth are lost. A text with no digit gives an empty text, not bare brackets
    // and a dash.
    const std::string digits = digitsOf(text);
    if (digits.empty())
        return {};
    return "(" + mid(digits, 0, 3) + ")" + mid(digits, 3, 3) + "-" + mid(digits, 6, 4);
}

/// ddmmyyyy; the empty date for a blank text or no such day.
Date expiry(std::string_view text)
{
    if (isBlank(text))
        return {};
    const std::string t(text);
    // Positions count from 0: in "31122025" the day is at 0, the month at 2 and the year at 4,
    // which makes December 31, 2025.
    return Date(static_cast<int>(val(mid(t, 4, 4)).scaled(0)), static_cast<int>(val(mid(t, 2, 2)).scaled(0)),
                static_cast<int>(val(mid(t, 0, 2)).scaled(0)));
}

/// The first of the month, when that is a day after January 1, 1900.
Date monthStart(const std::string& month, const std::string& year)
{
    // Month "3" and year "2015" give March 1, 2015. January 1900 gives the limit itself, which is
    // not later than the limit, so it becomes the empty date like anything earlier.
    const Date date(static_cast<int>(val(year).scaled(0)), static_cast<int>(val(month).scaled(0)), 1);
    return date > Date(1900, 1, 1) ? date : Date();
}

std::string tabbed(std::initializer_list<std::string> values)
{
    return joined(std::vector<std::string>(values), "\t");
}

// Builds the text of former temporary work: two lines, one for each firm, with tabs between name,
// address, city, state and zip. What tempexp means depends on the service. For Current it is free
// text put on a line above the firms, SecondServer ignores it, and for Older it is a "T" that lets
// the firms through, anything else giving "NONE".
std::string temporaryExperience(const MasterTable& a, ImportStyle style)
{
    const std::string firms = tabbed({a.t_firm_1, a.t_addr_1, a.t_city_1, a.t_state_1, a.t_zip_1}) + "\n" +
                              tabbed({a.t_firm_2, a.t_addr_2, a.t_city_2, a.t_state_2, a.t_zip_2});
    switch (style) {
    case ImportStyle::Current:
        return a.tempexp + "\n" + firms;
    case ImportStyle::SecondServer:
        return firms;
    case ImportStyle::Older:
        return trimmed(a.tempexp) == "T" ? firms : "NONE";
    }
    // Reached only by a value outside the three styles; it keeps the function from ending without
    // a result.
    return firms;
}

// One line for each of three schools, each with the school, the degree and the diploma or
// certificate field separated by tabs.
std::string education(const MasterTable& a)
{
    return tabbed({a.high, a.h_degree, a.h_dipcert}) + "\n" + tabbed({a.b_school, a.b_degree, a.b_dipcert}) + "\n" +
           tabbed({a.college, a.c_degree, a.c_dipcert});
}

// Builds the employee record from one downloaded row without touching a database.
// requireApplicantsFit calls it with an empty number to measure the texts, and importApplicants
// calls it with the real one, so a change to a text here is measured in the same way as it is
// written. A new rule that depends on anything but the arguments would break that agreement.
Premploy newApplicant(const MasterTable& a, ImportStyle style, const std::string& number)
{
    const bool older = style == ImportStyle::Older;
    Premploy e;
    e.emp_status = "AVL";
    e.emp_fica = true;
    e.emp_sick = true;
    e.emp_otelig = false;
    e.emp_freqny = "W";
    // The older service's phone numbers are rebuilt from their digits; the others only lose their
    // spaces and keep whatever punctuation was typed.
    e.emp_phone = older ? phoneFromDigits(a.emp_phone) : without(a.emp_phone);
    e.phone2 = older ? phoneFromDigits(a.phone2) : without(a.phone2);
    e.emp_aphone = older ? phoneFromDigits(a.emp_aphone) : without(a.emp_aphone);
    e.emp_addr = upperTrimmed(a.emp_addr);
    e.emp_city = upperTrimmed(a.emp_city);
    e.emp_state = upperTrimmed(a.emp_state);
    e.emp_zip = upperTrimmed(a.emp_zip);
    e.email = a.email;
    e.emer_name = upperTrimmed(a.emer_name);
    // Here the styles are the other way round from the phones above: the older text stays as it
    // came, and the others are stripped of spaces, dashes and brackets.
    e.emrg_tele = older ? a.emrg_tele : without(a.emrg_tele, "-()");
    e.citizen = a.citizen;
    e.alien_reg = a.alien_reg;
    // The current service's text is not read at all and the date stays empty; the second server
    // and the older service have it parsed as ddmmyyyy.
    e.alexpir = style == ImportStyle::Current ? Date() : expiry(a.alexpir);
    e.felony = a.felony;
    e.hearof = upperTrimmed(a.hearof);
    e.position_a = upperTrimmed(a.position_a);
    // The older service sends the date as three texts. Without a day or a year no date is made,
    // and emp_avail keeps the value of a fresh record.
    if (!older)
        e.emp_avail = a.emp_avl;
    else if (!isBlank(a.emp_avl_d) && !isBlank(a.emp_avl_y))
        e.emp_avail = Date(static_cast<int>(val(a.emp_avl_y).scaled(0)), static_cast<int>(val(a.emp_avl_m).scaled(0)),
                           static_cast<int>(val(a.emp_avl_d).scaled(0)));
    e.emp_min_ra = a.emp_min_ra;
    e.full_mon = a.full_mon;
    e.full_tue = a.full_tue;
    e.full_wed = a.full_wed;
    e.full_thr = a.full_thr;
    e.full_fri = a.full_fri;
    e.full_sat = a.full_sat;
    e.full_sun = a.full_sun;
    e.shift_1 = a.shift_1;
    e.shift_2 = a.shift_2;
    e.shift_3 = a.shift_3;
    // For the older service the parts are put together, so "8", "30" and "AM" become "8:30AM". The
    // others send one text, from which the spaces are taken: "8:30 AM" ends up the same.
    e.avil_tm_st = older ? a.avil_st_hr + ":" + a.avil_st_mi + a.avil_st_am : without(a.avil_tm_st);
    e.avil_tm_fn = older ? a.avil_fr_hr + ":" + a.avil_fr_mi + a.avil_fr_am : without(a.avil_tm_fn);
    e.car = a.car;
    e.same_day = a.same_day;
    e.long_term = a.long_term;
    e.fulltime = a.fulltime;
    e.permjob = a.permjob;
    // The field names differ on the two sides here and in the next line: parttime goes to partime,
    // and permpos to perm.
    e.partime = a.parttime;
    e.perm = a.permpos;
    // The work table holds these months and years in separately named fields. Tables of pointers
    // to them, month first, let the loop below treat the four former jobs alike. The pointers
    // refer into `a` and are used only within this call.
    const std::array<std::pair<const std::string*, const std::string*>, 4> fromTexts{{{&a.p_frm_1_m, &a.p_frm_1_y},
                                                                                      {&a.p_frm_2_m, &a.p_frm_2_y},
                                                                                      {&a.p_frm_3_m, &a.p_frm_3_y},
                                                                                      {&a.p_frm_4_m, &a.p_frm_4_y}}};
    const std::array<std::pair<const std::string*, const std::string*>, 4> toTexts{{{&a.p_to_1_m, &a.p_to_1_y},
                                                                                    {&a.p_to_2_m, &a.p_to_2_y},
                                                                                    {&a.p_to_3_m, &a.p_to_3_y},
                                                                                    {&a.p_to_4_m, &a.p_to_4_y}}};
    // The first employer's field is named unlike the other three, p_empl1_1 and not p_empl_1; the
    // table hides that from the loop.
    const std::array<const std::string*, 4> employers{&a.p_empl1_1, &a.p_empl_2, &a.p_empl_3, &a.p_empl_4};
    const std::array<const std::string*, 4> addresses{&a.p_addr_1_p, &a.p_addr_2_p, &a.p_addr_3_p, &a.p_addr_4_p};
    for (std::size_t i = 0; i < 4; ++i) {
        // For the older service a former job's dates are known to the month, so both ends fall on
        // the first of their month; the other styles copy real dates.
        e.p_from_[i] = older ? monthStart(*fromTexts[i].first, *fromTexts[i].second) : a.p_frm_[i];
        e.p_to_[i] = older ? monthStart(*toTexts[i].first, *toTexts[i].second) : a.p_to_[i];
        e.p_empl_[i] = upperTrimmed(*employers[i]);
        e.p_addr_[i] = upperTrimmed(*addresses[i]);
        e.p_super_[i] = upperTrimmed(a.p_super_[i]);
        e.p_posi_[i] = upperTrimmed(a.p_posi_[i]);
        e.p_leave_[i] = upperTrimmed(a.p_leave_[i]);
        e.p_pay_[i] = a.p_pay_[i];
    }
    e.tempexp = temporaryExperience(a, style);
    e.education = education(a);
    // Without a middle name this ends in a space, as applicantName builds it. The name index gets
    // the trimmed form in importApplicants.
    e.emp_name = applicantName(a);
    e.emp_number = number;
    return e;
}

/// The number at the start of a text, after any blanks; 0 when there is none.
Decimal leadingNumber(std::string_view text)
{
    // Takes the longest start that looks like a number: "12.5 years" gives 12.5, "3.4.5" gives 3.4
    // because a second point ends it, and "none" leaves nothing to parse and gives 0.
    std::string t = trimmedLeft(text);
    std::size_t end = 0;
    bool point = false;
    if (end < t.size() && (t[end] == '-' || t[end] == '+'))
        ++end;
    // The cast is needed because std::isdigit is undefined for a negative char, which a byte of a
    // non-ASCII character can be.
    while (end < t.size() && (std::isdigit(static_cast<unsigned char>(t[end])) || (t[end] == '.' && !point))) {
        point = point || t[end] == '.';
        ++end;
    }
    return Decimal::parse(t.substr(0, end)).value_or(Decimal());
}

/// The check-list answers that a download may fill: every column of pallskill but the employee's number.
const ColumnInfo* checkListColumn(const std::string& name)
{
    const ColumnInfo* column = recordType<Pallskill>().find(trimmed(name));
    // Leaving out emp_number keeps an answer of that name from overwriting the key that ties the
    // check list to its employee.
    return column && column->name != "emp_number" ? column : nullptr;
}

// Stores one answer in the check-list column that bears the skill's name. An answer whose skill
// names no such column is passed over without an error. If two answers name the same column, the
// later one wins.
void answerCheckList(Pallskill& row, const SkillsTable& answer)
{
    const ColumnInfo* column = checkListColumn(answer.skill);
    if (!column)
        return;
    switch (column->kind) {
    // For a flag the presence of the answer is what counts; its value is not looked at.
    case Kind::Flag:
        column->set(row, true);
        break;
    case Kind::Integer:
    case Kind::Number:
        column->set(row, leadingNumber(answer.value));
        break;
    case Kind::Text:
        column->set(row, upperTrimmed(answer.value));
        break;
    default:
        break;
    }
}

/// The 10th character of the record id, counted in characters, a blank when it is shorter: from "A" on, the letter of
/// a custom skill screen; below it, the standard check list.
std::string screenMark(const MasterTable& applicant)
{
    // Padding to ten first ensures that there is a character at index 9, so the result is never
    // empty and hasOwnScreen may call front() on it. A record id of "000000012B" gives "B".
    return mid(padded(applicant.recordid, 10), 9, 1);
}

// Decides which of two tables the answers go to: equery for a custom screen, pallskill for the
// standard check list. Lower-case letters come after "A" as well, so they count; importApplicants
// raises the mark to upper case before looking up the screen.
bool hasOwnScreen(const MasterTable& applicant)
{
    // A character of more than one byte starts with a byte from 0xC0 on: its code is above "A" too.
    return static_cast<unsigned char>(screenMark(applicant).front()) >= 'A';
}

/// Each applicant's texts as the import writes them, which must fit the employee file: an applicant whose name,
/// made of three names of 40, is longer than the 26 of emp_name is refused, and nothing is cut.
void requireApplicantsFit(const Download& download, const WebForm& form)
{
    // Filled by the first loop and read by the second. Only answers bound for the standard check
    // list are stored as text, so only those need measuring; a custom screen merely sets flags
    // from them.
    std::map<std::int64_t, bool> usesCheckList;
    for (std::size_t i = 0; i < download.applicants.size(); ++i) {
        const MasterTable& applicant = download.applicants[i];
        const std::string where = "line " + std::to_string(i + 2) + " of the applicants";
        const Premploy employee = newApplicant(applicant, form.style, "");
        for (const ColumnInfo& column : recordType<Premploy>().columns()) {
            if (column.kind == Kind::Text)
                requireFits(column, column.get(employee).text(), where);
        }
        // Combined with |= because a key may occur on more than one line: one applicant with the
        // standard check list is enough to have that key's answers measured.
        usesCheckList[applicant.pk] |= !hasOwnScreen(applicant);
    }
    const std::size_t firstDetailLine = form.detailHeaders ? 2 : 1;
    for (std::size_t i = 0; i < download.skills.size(); ++i) {
        const SkillsTable& answer = download.skills[i];
        const ColumnInfo* column = checkListColumn(answer.skill);
        // An answer whose key belongs to no applicant reads as false here and is not measured; the
        // import does not use it either.
        if (column && column->kind == Kind::Text && usesCheckList[answer.pk])
            requireFits(*column, upperTrimmed(answer.value),
                        "line " + std::to_string(i + firstDetailLine) + " of the skill answers");
    }
    // Measured in upper case and untrimmed, which is how importApplicants writes a city.
    const ColumnInfo& city = recordType<Prcity>()[&Prcity::city];
    for (std::size_t i = 0; i < download.cities.size(); ++i)
        requireFits(city, upper(download.cities[i].city),
                    "line " + std::to_string(i + firstDetailLine) + " of the cities");
}

/// L1 to L60 of the screen's copy.
void answerScreen(Equery& row, const SkillsTable& answer)
{
    const std::string name = lower(trimmed(answer.skill));
    // The length test comes first, as name[1] and a non-empty rest are needed after it. A leading
    // zero is refused, so "L7" is an item and "L07" is not.
    if (name.size() < 2 || name[0] != 'l' || !isDigits(name.substr(1)) || name[1] == '0')
        return;
    // Items count from 1 and the array from 0: "L7" sets l[6]. A number past the end of the array,
    // such as "L61", is ignored.
    const std::size_t item = std::stoul(name.substr(1));
    if (item >= 1 && item <= row.l.size())
        row.l[item - 1] = true;
}

} // namespace

const WebForm& currentForm()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The column list is worked out at that time too.
    static const WebForm form{.screen = "talvsweb_dl",
                              .pageBase = &maker::webPageBase,
                              .page = "download?user=",
                              .pageKeys = {"word", "owner"},
                              .service = &maker::webService,
                              .secondServer = &maker::webAlternateService,
                              .operation = "getskills",
                              .sendsFolderAndOwner = true,
                              .timeout = 300'000ms,
                              .detailHeaders = true,
                              .masterColumns = currentColumns(),
                              .style = ImportStyle::Current};
    return form;
}

const WebForm& olderForm()
{
    // There is no second server here, so callService must not be called with `second` for this
    // form: it would follow the null pointer.
    static const WebForm form{.screen = "talvsweb",
                              .pageBase = &maker::oldWebPageBase,
                              .page = "login/?fein=",
                              .pageKeys = {"password", nullptr},
                              .service = &maker::oldWebService,
                              .secondServer = nullptr,
                              .operation = "getapplicationdata",
                              .sendsFolderAndOwner = false,
                              .timeout = 30'000ms,
                              .detailHeaders = false,
                              .masterColumns = olderColumns(),
                              .style = ImportStyle::Older};
    return form;
}

std::string pageAddress(const WebForm& form, const Database& db, const Account& account)
{
    // The base and the page are joined with nothing between them, so the setting has to end in
    // whatever separates the two. Encoding keeps an "&" or "=" inside a value from being read as
    // part of the query.
    std::string address = required(db, *form.pageBase) + form.page + percentEncoded(trimmed(account.fein));
    address += std::string("&") + form.pageKeys[0] + "=" + percentEncoded(trimmed(account.password));
    if (form.pageKeys[1])
        address += std::string("&") + form.pageKeys[1] + "=" + percentEncoded(trimmed(account.initials));
    return address;
}

Answer readAnswer(const std::string& answer)
{
    // Tested before the length, since a short text beginning with FEIN would otherwise count as
    // nothing ready.
    if (answer.starts_with("FEIN"))
        return Answer::Refused;
    // The length is counted in characters: 11 are still nothing ready, 12 are a download.
    return length(answer) <= 11 ? Answer::NothingReady : Answer::Ready;
}

Download cutDownload(const WebForm& form, const std::string& answer)
{
    // Each mark of tildes takes the one character after it along, however many bytes that character has.
    const std::size_t first = answer.find("~~");
    // In "A~~|B~~~|C" the first mark is at 1, and dropping it and the "|" leaves "B~~~|C"; the
    // second mark is then at 1 and the last section is "C". If the first mark is missing, the rest
    // stays empty, so that no position is computed from npos.
    const std::string afterFirst = first == std::string::npos ? std::string() : mid(answer.substr(first + 2), 1);
    const std::size_t second = first == std::string::npos ? first : afterFirst.find("~~~");
    if (first == std::string::npos || second == std::string::npos)
        throw Refusal("The web applicant service sent a download without the marks that divide its three parts. "
                      "Nothing has been written.");
    Download download;
    // The texts are kept as cut, before any parsing, because keepDownload writes them to its files
    // unchanged.
    download.sectionTexts = {answer.substr(0, first), afterFirst.substr(0, second),
                             mid(afterFirst.substr(second + 3), 1)};
    download.applicants = readSection<MasterTable>(download.sectionTexts[0], form.masterColumns, true, "applicants");
    download.skills =
        readSection<SkillsTable>(download.sectionTexts[1], skillColumns, form.detailHeaders, "skill answers");
    download.cities = readSection<CitiesTable>(download.sectionTexts[2], cityColumns, form.detailHeaders, "cities");
    // Comes last because it needs all three sections: whether an answer is measured depends on its
    // applicant's record id.
    requireApplicantsFit(download, form);
    return download;
}

std::string callService(const WebForm& form, const Database& db, const Account& account, bool second,
                        Progress& progress)
{
    const std::string description = required(db, second ? *form.secondServer : *form.service);
    // The arguments go by position, so their order is part of the contract: FEIN, password, then
    // folder and owner for a form that sends them. The FEIN is padded to the width of the client
    // table's column.
    std::vector<std::string> arguments{padded(account.fein, recordType<Prclient>()["clt_fid"].width), account.password};
    if (form.sendsFolderAndOwner) {
        // The program keeps no start-up configuration file, whose folder the service would be told.
        arguments.push_back("\\");
        // The second server is asked under an owner taken from the settings, not under the user's
        // initials.
        arguments.push_back(second ? required(db, maker::webAlternateOwner) : trimmed(account.initials));
    }
    return callSoap({.service = serviceName,
                     .description = description,
                     .operation = form.operation,
                     .arguments = std::move(arguments),
                     .timeout = form.timeout},
                    progress);
}

void keepDownload(const Database& home, const Download& download)
{
    // In the order of sectionTexts: applicants, skill answers, cities. Changing one order without
    // the other would put a section into the wrong file.
    const std::array<const char*, 3> files{"master_table.txt", "skills_table.txt", "cities_table.txt"};
    // The files come before the tables, so a failed write leaves the tables with the previous
    // download. If the transaction fails, the files are already the new ones.
    for (std::size_t i = 0; i < files.size(); ++i)
        writeFile(home.directory() / files[i], download.sectionTexts[i]);
    // Emptying and refilling belong together: an error in between brings the previous rows back,
    // not empty tables.
    home.transaction([&] {
        home.from(master_table).remove();
        home.from(cities_table).remove();
        home.from(skills_table).remove();
        std::vector<MasterTable> applicants = download.applicants;
        std::vector<CitiesTable> cities = download.cities;
        std::vector<SkillsTable> skills = download.skills;
        home.insertAll(master_table, applicants);
        home.insertAll(cities_table, cities);
        home.insertAll(skills_table, skills);
    });
}

Download keptDownload(const Database& home)
{
    Download download;
    // One read around the three queries, so that the applicants, answers and cities come from the
    // same download. sectionTexts stays empty, so the result can be imported but is not meant for
    // keepDownload.
    home.reading([&] {
        download.applicants = home.from(master_table).all();
        download.skills = home.from(skills_table).all();
        download.cities = home.from(cities_table).all();
    });
    return download;
}

std::string applicantName(const MasterTable& a)
{
    // Gives "DOE, JANE Q." with a middle name and "DOE, JANE " without one. The space at the end
    // is why importApplicants trims the name before comparing or showing it.
    std::string name = upperTrimmed(a.lname) + ", " + upperTrimmed(a.fname) + " ";
    if (!isBlank(a.mname))
        name += upperTrimmed(a.mname) + ".";
    return name;
}

std::optional<std::string> webEmployeeNumber(std::int64_t key, ImportStyle style)
{
    if (key < 0)
        return std::nullopt;
    // Both forms stay within nine characters: key 123 gives "WEB123" for the older service, with
    // at most six digits, and "W00000123" for the others, with at most eight. A longer key gives
    // nothing rather than a shortened number that could belong to another applicant.
    const std::string digits = std::to_string(key);
    if (style == ImportStyle::Older)
        return digits.size() <= 6 ? std::optional("WEB" + digits) : std::nullopt;
    return digits.size() <= 8 ? std::optional("W" + zeroFilled(key, 8)) : std::nullopt;
}

ImportOutcome importApplicants(const Database& db, const Download& download, ImportStyle style,
                               const std::string& initials, const Clock& clock, const AskDuplicate& ask,
                               Progress& progress)
{
    // One import at a time, over all workstations, so that no application is imported twice.
    const Lock lock = db.lock(webDownloadLock);
    // Each table is read once; what this import adds joins the sets as it goes.
    std::set<std::string> names, numbers;
    std::map<std::string, Jskill> screens;
    db.reading([&] {
        for (const Pradmin& row : db.from(pradmin).only({&Pradmin::emp_name}).all())
            names.insert(upperTrimmed(row.emp_name));
        for (const Premploy& row : db.from(premploy).only({&Premploy::emp_number}).all())
            numbers.insert(row.emp_number);
        // If two screens share a letter, try_emplace keeps the first one read.
        for (const Jskill& row : db.from(jskill).all())
            screens.try_emplace(upper(row.wskill), row);
    });
    // Grouped by key once, to spare a search through all rows for each applicant. The pointers
    // refer into `download`, which has to stay unchanged during the import.
    std::map<std::int64_t, std::vector<const SkillsTable*>> skillsOf;
    for (const SkillsTable& row : download.skills)
        skillsOf[row.pk].push_back(&row);
    std::map<std::int64_t, std::vector<const CitiesTable*>> citiesOf;
    for (const CitiesTable& row : download.cities)
        citiesOf[row.pk].push_back(&row);

    ImportOutcome outcome;
    progress.phase("Importing the applicants", download.applicants.size());
    for (const MasterTable& applicant : download.applicants) {
        progress.step();
        const std::string name = trimmed(applicantName(applicant));
        const std::optional<std::string> number = webEmployeeNumber(applicant.pk, style);
        // The number comes from the application's key, so importing the same download again skips
        // what is already there. This is what allows a new start after an error. It comes before
        // the question about the name, so the user is not asked about an application that cannot
        // be added.
        if (!number || numbers.contains(*number)) {
            outcome.skipped.push_back(trimmed(name));
            continue;
        }
        // The question is put only for a name already known, including one added earlier in this
        // run, and before the transaction opens, so none is held open while the user decides.
        if (names.contains(upperTrimmed(name)) && !ask(trimmed(name))) {
            ++outcome.declined;
            continue;
        }

        // Read once, so that the employment date and the contact's date and time agree even around
        // midnight.
        const DateTime now = clock.now();
        // The rows of one applicant stand or fall together. An error rolls back this applicant
        // alone and leaves the function.
        db.transaction([&] {
            Premploy employee = newApplicant(applicant, style, *number);
            db.insert(premploy, employee);
            db.insert(pradmin, {.emp_number = *number, .emp_name = trimmed(employee.emp_name)});
            db.insert(premplo2, {.emp_number = *number, .empdate = now.date()});
            Pallskill checkList;
            checkList.emp_number = *number;
            const bool ownScreen = hasOwnScreen(applicant);
            const auto& answers = skillsOf[applicant.pk];
            if (!ownScreen)
                for (const SkillsTable* answer : answers)
                    answerCheckList(checkList, *answer);
            // Written for a custom screen as well; it then holds just the employee's number, with
            // no answers filled in.
            db.insert(pallskill, checkList);
            db.insert(prcontac, {.emp_number = *number,
                                 .con_date = now.date(),
                                 .con_time = now.text("HH:mm:ss"),
                                 .intials = initials,
                                 .notes = "Applied On Line"});
            std::vector<Prcity> cities;
            for (const CitiesTable* city : citiesOf[applicant.pk])
                cities.push_back({.emp_number = *number, .city = upper(city->city)});
            db.insertAll(prcity, cities);
            if (ownScreen) {
                const std::string letter = upper(screenMark(applicant));
                Equery screen;
                // The applicant gets a copy of the screen's definition to carry the answers. If no
                // screen is defined for the letter, a blank record is used and the answers are
                // still marked.
                if (const auto defined = screens.find(letter); defined != screens.end())
                    screen = copyByName<Equery>(defined->second);
                // Set after the copy, which replaces the whole record and would otherwise wipe out
                // the letter and the number.
                screen.wskill = letter;
                screen.emp_number = *number;
                for (const SkillsTable* answer : answers)
                    answerScreen(screen, *answer);
                db.insert(equery, screen);
            }
        });
        // Added once the transaction is through, so a later line with the same key is skipped and
        // one with the same name brings up the question.
        names.insert(upperTrimmed(name));
        numbers.insert(*number);
        ++outcome.imported;
    }
    return outcome;
}

} // namespace talvs::outside
