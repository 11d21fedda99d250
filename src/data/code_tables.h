#pragma once

#include "platform/store/table.h"

// The lists that other records copy their codes and names from. Changing a row here changes no record that holds it.
namespace talvs {

/// A transaction code and its wording.
struct TransactionCode : Record {
    RECORD(TransactionCode);
    COLUMN(code, Text<3>);      // three characters, compared by value where a range gives the meaning
    COLUMN(text, Text<30>);     // its wording
    COLUMN(stmttext, Text<20>); // the shorter text that statements print
};
extern const Table<TransactionCode> artrnscd; // receivables codes, timecard pay codes and invoice line codes
extern const Table<TransactionCode> aptrnscd; // payables codes
extern const Table<TransactionCode> bktrnscd; // bank register codes

/// The wording of a deduction code on stubs and registers.
struct Prdedtxt : Record {
    RECORD(Prdedtxt);
    COLUMN(t_dedcode, Text<1>);  // the deduction code
    COLUMN(t_dedtext, Text<30>); // its text on stubs and registers
    COLUMN(apcode, Text<10>);    // the payee's number
    COLUMN(hc, Flag);            // used for health care
};
extern const Table<Prdedtxt> prdedtxt;

/// Rows of `prdedtxt` with this code are left out of lists, pickers and registers.
inline constexpr const char* hiddenDeductionCode = "~";

/// A salesperson.
struct Arslsman : Record {
    RECORD(Arslsman);
    COLUMN(code, Text<10>);          // the salesperson's code
    COLUMN(name, Text<40>);          // name
    COLUMN(commision, Number<9, 4>); // the salesperson's commission figure
};
extern const Table<Arslsman> arslsman;

/// A workers-compensation code.
struct Wkcodes : Record {
    RECORD(Wkcodes);
    COLUMN(wccode, Text<4>);      // the code
    COLUMN(wctext, Text<40>);     // its description
    COLUMN(wcrate, Number<8, 4>); // cost per pay dollar
    COLUMN(werate, Number<8, 4>); // the employee's rate; kept, never calculated with
};
extern const Table<Wkcodes> wkcodes;

/// A skill code: a kind of work that job orders, assignments and timecards carry.
struct Prskill : Record {
    RECORD(Prskill);
    COLUMN(skill_code, Text<4>);  // the code
    COLUMN(skill_text, Text<40>); // its text
    COLUMN(wccode, Text<4>);      // its workers-compensation code

    // Totals, filled only in a report's work copy. After the underscore: the period (c the report's dates, q the
    // quarter, y the year), the pay (r regular, ot overtime, dt double time, ms other), and h hours or d dollars.
    COLUMN(skill_crh, Number<12, 2>);
    COLUMN(skill_crd, Money);
    COLUMN(skill_coth, Number<12, 2>);
    COLUMN(skill_cotd, Money);
    COLUMN(skill_cdth, Number<12, 2>);
    COLUMN(skill_cdtd, Money);
    COLUMN(skill_cmsh, Number<12, 2>);
    COLUMN(skill_cmsd, Money);
    COLUMN(skill_qrh, Number<12, 2>);
    COLUMN(skill_qrd, Money);
    COLUMN(skill_qoth, Number<12, 2>);
    COLUMN(skill_qotd, Money);
    COLUMN(skill_qdth, Number<12, 2>);
    COLUMN(skill_qdtd, Money);
    COLUMN(skill_qmsh, Number<12, 2>);
    COLUMN(skill_qmsd, Money);
    COLUMN(skill_yrh, Number<12, 2>);
    COLUMN(skill_yrd, Money);
    COLUMN(skill_yoth, Number<12, 2>);
    COLUMN(skill_yotd, Money);
    COLUMN(skill_ydth, Number<12, 2>);
    COLUMN(skill_ydtd, Money);
    COLUMN(skill_ymsh, Number<12, 2>);
    COLUMN(skill_ymsd, Money);
};
extern const Table<Prskill> prskill;

/// An optional skill (title) that employees, clients and searches can carry.
struct Addskill : Record {
    RECORD(Addskill);
    COLUMN(sname, Text<40>); // the title
};
extern const Table<Addskill> addskill;

/// A testing skill, graded "Beg", "Int" and "Adv" where it is carried.
struct Softskil : Record {
    RECORD(Softskil);
    COLUMN(so_applica, Text<40>); // the skill's name
};
extern const Table<Softskil> softskil;

/// A location that employees can be available for.
struct Prcities : Record {
    RECORD(Prcities);
    COLUMN(city, Text<40>); // the location's name
};
extern const Table<Prcities> prcities;

/// A way that applicants hear of the agency.
struct Refer : Record {
    RECORD(Refer);
    COLUMN(name, Text<40>); // the source's name
};
extern const Table<Refer> refer;

} // namespace talvs
