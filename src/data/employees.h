#pragma once

#include "platform/store/query.h"

#include <limits>

// Applicants and employees are one kind of record. Every per-employee table is keyed by the employee number: the
// nine digits of the SSN, a placeholder beginning with 999, or "W" and a web applicant's key.
namespace talvs {

/// The employee and applicant master.
struct Premploy : Record {
    RECORD(Premploy);
    static constexpr int priorJobs = 4;

    COLUMN(emp_number, Text<9>);  // the key: the SSN's nine digits, a 999 placeholder, or a web applicant's key
    COLUMN(emp_socsec, Text<11>); // 999-99-9999; blank for a web applicant
    COLUMN(emp_name, Text<26>);   // "LAST, FIRST M."
    COLUMN(emp_addr, Text<40>);   // street address
    COLUMN(emp_addr2, Text<40>);  // only the paycard files read it
    COLUMN(emp_city, Text<30>);   // city
    COLUMN(emp_state, Text<2>);   // state
    COLUMN(emp_zip, Text<10>);    // zip code
    COLUMN(emp_phone, Text<13>);  // (999)999-9999, stored with its punctuation
    COLUMN(emp_aphone, Text<13>); // alternate phone
    COLUMN(phone2, Text<13>);     // cell phone; text messages go to it
    COLUMN(email, Text<80>);      // e-mail address
    COLUMN(emer_name, Text<40>);  // emergency contact
    COLUMN(emrg_tele, Text<10>);  // that contact's phone, the digits alone
    COLUMN(emp_birth, Date);      // date of birth
    COLUMN(emp_sex, Text<1>);     // blank, "M" or "F"
    COLUMN(emp_mrtlst, Text<1>);  // marital status: blank, "M" or "S"
    COLUMN(hearof, Text<40>);     // how the person heard of the agency, a name of `refer`
    COLUMN(position_a, Text<40>); // position first applied for
    COLUMN(emp_b_st, Text<2>);    // carried for the report queries

    // Availability
    COLUMN(emp_avail, Date);          // available for a first job
    COLUMN(emp_min_ra, Number<9, 2>); // lowest acceptable pay rate
    COLUMN(avil_tm_st, Text<7>);      // earliest start, "08:00AM"
    COLUMN(avil_tm_fn, Text<7>);      // latest finish
    COLUMN(shift_1, Flag);
    COLUMN(shift_2, Flag);
    COLUMN(shift_3, Flag);
    COLUMN(full_mon, Flag);
    COLUMN(full_tue, Flag);
    COLUMN(full_wed, Flag);
    COLUMN(full_thr, Flag);
    COLUMN(full_fri, Flag);
    COLUMN(full_sat, Flag);
    COLUMN(full_sun, Flag);
    COLUMN(same_day, Flag); // will work the day called
    COLUMN(long_term, Flag);
    COLUMN(car, Flag);     // has own transportation
    COLUMN(permjob, Flag); // wants temp-to-hire work
    COLUMN(fulltime, Flag);
    COLUMN(partime, Flag); // will work part-time; not to be confused with `parttime`
    COLUMN(perm, Flag);    // wants a permanent position
    COLUMN(smoker, Flag);  // prefers a smoking environment

    // Prior jobs
    COLUMNS(p_from_, priorJobs, Date);        // worked there from
    COLUMNS(p_to_, priorJobs, Date);          // to
    COLUMNS(p_empl_, priorJobs, Text<35>);    // employer
    COLUMNS(p_addr_, priorJobs, Text<35>);    // its address
    COLUMNS(p_super_, priorJobs, Text<35>);   // supervisor
    COLUMNS(p_posi_, priorJobs, Text<35>);    // position
    COLUMNS(p_pay_, priorJobs, Number<9, 2>); // the pay rate there
    COLUMNS(p_leave_, priorJobs, Text<35>);   // reason for leaving
    COLUMNS(rehire, priorJobs, Flag);         // eligible for rehire
    COLUMN(education, Memo);                  // a school a line, its columns separated by tabs
    COLUMN(tempexp, Memo);                    // temporary experience, a firm a line
    COLUMN(emp_genmem, Memo);                 // interview and general comments

    // Compliance
    COLUMN(citizen, Flag); // has the right to work in the U.S.
    COLUMN(alien_reg, Text<10>);
    COLUMN(alexpir, Date); // the alien registration expires
    COLUMN(felony, Flag);
    COLUMN(refcheck, Flag);     // references checked
    COLUMN(inine, Flag);        // I-9 on file
    COLUMN(wfour, Flag);        // W-4 on file
    COLUMN(resume, Flag);       // resume on file
    COLUMN(resname, Text<120>); // bare name of the scanned resume in the documents folder

    // Office use
    COLUMN(emp_status, Text<3>); // the global status; see statuses.h
    COLUMN(unemp, Flag);         // a long assignment has ended, so the person may claim unemployment
    COLUMN(cqual, Flag);         // has a check in the history; rebuilt before a purge
    COLUMN(pcycle, Text<1>);     // blank for a temporary employee, "S" for the agency's own staff
    COLUMN(mail, Text<10>);      // mail code for check distribution

    // Pay and tax set-up. Each allowance is two digits, and "99" switches its tax off.
    COLUMN(emp_freqny, Text<1>); // pay frequency
    COLUMN(emp_fica, Flag);      // FICA is withheld
    COLUMN(emp_sick, Flag);      // Medicare is withheld, despite the name
    COLUMN(emp_otelig, Flag);    // carried for the tax calculators
    COLUMN(emp_fedtax, Text<4>);
    COLUMN(emp_fedded, Text<2>);
    COLUMN(emp_sttax, Text<4>);
    COLUMN(emp_sttded, Text<2>);
    COLUMN(emp_lctax, Text<4>);
    COLUMN(emp_lctded, Text<2>);
    COLUMN(emp_uetax, Text<4>);
    COLUMN(emp_ueded, Text<2>);
    COLUMN(local, Text<15>);        // locality name, carried for the posted-time listing
    COLUMN(localper, Number<8, 4>); // its rate, likewise
    COLUMN(resident, Flag);         // NOT a resident of the state, despite the name
    COLUMN(parttime, Flag);         // non-resident alien, despite the name
    COLUMN(step_2c, Flag);          // the steps of form W-4
    COLUMN(step_3, Money);
    COLUMN(step_4a, Money);
    COLUMN(step_4b, Money);
    COLUMN(step_4c, Money);

    // Direct deposit
    COLUMN(emp_pay, Flag);    // is paid by direct deposit
    COLUMN(trnum, Text<8>);   // bank routing number
    COLUMN(trcheck, Text<1>); // its check digit
    COLUMN(bankacct, Text<17>);
    COLUMN(bankname, Text<40>);
    COLUMN(accttype, Text<2>); // "22" checking, "32" savings
};
extern const Table<Premploy> premploy;

/// The second record of an employee: the interview and the screenings.
struct Premplo2 : Record {
    RECORD(Premplo2);
    COLUMN(emp_number, Text<9>);  // the employee
    COLUMN(empdate, Date);        // interview date; starts as the day of entry
    COLUMN(intvrate, Integer<1>); // rating, 0 to 4
    COLUMN(iintial, Text<3>);     // the interviewer's initials
    COLUMN(ds, Date);             // the drug screen came back negative
    COLUMN(lp, Date);             // the local police check did
    COLUMN(sp, Date);             // the state police check did
    COLUMN(unemp, Flag);          // the copy of premploy.unemp that the unemployment query reads
};
extern const Table<Premplo2> premplo2;

/// The name index, one row per employee.
struct Pradmin : Record {
    RECORD(Pradmin);
    COLUMN(emp_number, Text<9>); // the employee
    COLUMN(emp_name, Text<26>);  // as in premploy
};
extern const Table<Pradmin> pradmin;

/// What the two tables of extra facts have in common. Columns without a comment are spare.
struct EmployeeFacts : Record {
    RECORD(EmployeeFacts);
    COLUMN(record_id, Integer<10>); // never given twice
    COLUMN(emp_number, Text<9>);    // the employee
    COLUMN(eligible, Flag);         // hire_emp_info: has signed form W11
    COLUMN(eli_date, Date);         // hire_emp_info: the period of the hiring discount begins
    COLUMN(end_date, Date);         // and ends
    COLUMN(log1, Flag);             // add_emp_info: holds a paycard
    COLUMN(log2, Flag);             // add_emp_info: the paycard has been sent to its provider
    COLUMN(log3, Flag);             // spare
    COLUMN(log4, Flag);             // add_emp_info: E-Verify is done
    COLUMN(log5, Flag);             // add_emp_info: takes the W2 online
    COLUMN(date1, Date);            // add_emp_info: when the paycard was sent
    COLUMN(date2, Date);            // spare
    COLUMN(date3, Date);            // spare
    COLUMN(date4, Date);            // spare
    COLUMN(date5, Date);            // spare
    COLUMN(dept, Integer<9>);       // organisation numbers, which nothing sets
    COLUMN(branch, Integer<9>);     // likewise
    COLUMN(region, Integer<9>);     // likewise
    COLUMN(talvs_user, Text<3>);    // spare
};

/// Extra facts. An employee without a row counts as having every flag off.
struct AddEmpInfo : EmployeeFacts {
    DERIVED_RECORD(AddEmpInfo, EmployeeFacts);
    COLUMN(text1, Text<50>); // spare
    COLUMN(text2, Text<50>); // the cell-phone carrier, a name of `cellphone`
    COLUMN(text3, Text<50>); // spare
    COLUMN(text4, Text<50>); // spare
    COLUMN(text5, Text<50>); // spare
};
extern const Table<AddEmpInfo> add_emp_info;

/// The hiring-credit record.
struct HireEmpInfo : EmployeeFacts {
    DERIVED_RECORD(HireEmpInfo, EmployeeFacts);
    COLUMNS(str, 5, Text<25>); // the shorter texts of its layout; spare
};
extern const Table<HireEmpInfo> hire_emp_info;

/// An employee's resume, as a picture and as text.
struct Resumes : Record {
    RECORD(Resumes);
    COLUMN(emp_number, Text<9>); // the employee
    COLUMN(resume, Bytes);       // the content of a picture file
    COLUMN(whformat, Text<3>);   // the format offered for the next picture
    COLUMN(resume2, Memo);       // the text, in which the candidate search looks for keywords
    COLUMN(prdocname, Text<40>); // bare name of the resume's document in the documents folder
};
extern const Table<Resumes> resumes;

/// The `pcycle` of the agency's own staff.
inline constexpr auto staffCycle = "S";

bool isStaff(const Premploy& employee);
/// The rows of premploy that a user may see: staff only with the right to view them.
Term visibleEmployees(bool seesStaff);
/// The conditions under which a row of premploy has a phone, alternate or cell number whose digits hold these: one for
/// each phone and place where they could start, each answered by an index of its own. A row with the digits meets one
/// or more; no digits, none.
std::vector<Term> phoneDigitLookups(std::string_view digits);
/// The same for any other table, whose column `number` holds an employee number.
Term ofVisibleEmployee(const Database& db, const Term& number, bool seesStaff);

std::optional<Premploy> findEmployee(const Database& db, const std::string& number);
/// Blank when there is no such employee.
std::string employeeName(const Database& db, const std::string& number);
/// The employee's row, which is added when there is none.
AddEmpInfo extraFacts(const Database& db, const std::string& number);
HireEmpInfo hiringCredit(const Database& db, const std::string& number);

/// An employee number as an SSN: 999-99-9999.
std::string ssnText(std::string_view number);

/// A name kept as "LAST, FIRST M.", taken apart.
struct PersonName {
    std::string last;
    std::string first; // the given names: the first name with the middle name or initial, if any

    /// "JOHN Q. SMITH"
    std::string natural() const;
    /// The first word of the given names. When that is all of them, `oneWord` characters of it.
    std::string firstName(int oneWord = std::numeric_limits<int>::max()) const;
    /// What follows the first given name: the middle name or initial.
    std::string middle() const;
};

/// How a caller's name is taken apart. By default a name without a comma is all last name, and the last name is
/// trimmed.
struct NameSplit {
    bool withoutCommaGiven = false; // a name without a comma is all given names, and has no last name
    bool lastAsKept = false;        // the last name as it stands before the comma, its blanks kept
};
/// Splits an `emp_name` at its first comma; the given names are trimmed.
PersonName splitName(std::string_view name, NameSplit how = {});

} // namespace talvs
