#pragma once

#include "data/skill_screens.h"

// What an employee can do. What a job order asks for has the same shapes; see job_criteria.h.
namespace talvs {

/// The industrial and clerical check lists. skill_catalogue.h gives each column its caption and its section.
struct FixedSkills : Record {
    RECORD(FixedSkills);

    // General
    COLUMN(carpenter, Flag);
    COLUMN(electric, Flag);
    COLUMN(plumber, Flag);
    COLUMN(hvac, Flag);
    COLUMN(welder, Flag);
    COLUMN(solderer, Flag);
    COLUMN(demolition, Flag);
    COLUMN(supervisor, Flag);
    COLUMN(mechanic, Flag);
    COLUMN(validator, Flag);
    COLUMN(construc, Flag);
    COLUMN(painter, Flag);
    COLUMN(inventory, Flag);
    COLUMN(mover, Flag);
    COLUMN(laundry, Flag);
    COLUMN(road_const, Flag);
    COLUMN(digger, Flag);
    COLUMN(casual_lab, Flag);

    // Factory
    COLUMN(mec_assem, Flag);
    COLUMN(ele_assem, Flag);
    COLUMN(inspector, Flag);
    COLUMN(packager, Flag);
    COLUMN(qc, Flag);
    COLUMN(machine_op, Flag);

    // Maintenance
    COLUMN(build_rep, Flag);
    COLUMN(cleaning, Flag);
    COLUMN(floor_care, Flag);
    COLUMN(landscape, Flag);
    COLUMN(lawncare, Flag);
    COLUMN(hotel_clea, Flag);
    COLUMN(janitorial, Flag);

    // Equipment
    COLUMN(truck, Flag);
    COLUMN(backhoe, Flag);
    COLUMN(tractor, Flag);
    COLUMN(outside_fl, Flag);
    COLUMN(crane, Flag);
    COLUMN(drill, Flag);
    COLUMN(saw, Flag);
    COLUMN(nailgun, Flag);
    COLUMN(jackhammer, Flag);

    // Warehouse
    COLUMN(computer, Flag);
    COLUMN(receiving, Flag);
    COLUMN(shipping, Flag);
    COLUMN(load_unloa, Flag);
    COLUMN(handjack, Flag);
    COLUMN(forklift, Flag);
    COLUMN(standing, Flag);
    COLUMN(sitting, Flag);

    // Supplies available
    COLUMN(hardhat, Flag);
    COLUMN(glasses, Flag);
    COLUMN(steeltoe, Flag);
    COLUMN(tools, Flag);

    // Driving
    COLUMN(drilic, Flag);
    COLUMN(cdl, Flag);
    COLUMN(class_a, Flag);
    COLUMN(class_b, Flag);

    // Speed tests: speed, errors and error percentage
    COLUMN(wpm_s, Integer<3>);
    COLUMN(wpm_e, Integer<3>);
    COLUMN(wpm_p, Integer<2>);
    COLUMN(ltr_s, Integer<3>);
    COLUMN(ltr_e, Integer<3>);
    COLUMN(ltr_p, Integer<2>);
    COLUMN(alpha_s, Integer<5>);
    COLUMN(alpha_e, Integer<5>);
    COLUMN(alpha_p, Integer<2>);
    COLUMN(num_s, Integer<5>);
    COLUMN(num_e, Integer<5>);
    COLUMN(num_p, Integer<2>);
    COLUMN(ten_s, Integer<5>);
    COLUMN(ten_e, Integer<5>);
    COLUMN(ten_p, Integer<2>);

    // Wrong answers in the clerical tests and in spelling
    COLUMN(clerical_1, Integer<3>);
    COLUMN(clerical_2, Integer<3>);
    COLUMN(clerical_3, Integer<3>);
    COLUMN(clerical_4, Integer<3>);
    COLUMN(spelling, Integer<3>);

    // Incoming lines and extensions handled as a receptionist
    COLUMN(rec_in, Integer<4>);
    COLUMN(rec_ex, Integer<4>);

    // Typing equipment
    COLUMN(memory, Flag);
    COLUMN(manual, Flag);
    COLUMN(electric_t, Flag);
    COLUMN(selectric, Flag);
    COLUMN(stencils, Flag);
    COLUMN(stat_type, Flag);
    COLUMN(invbilling, Flag);
    COLUMN(steno, Flag);
    COLUMN(transc, Flag);

    // Data entry
    COLUMN(data_a, Flag);
    COLUMN(data_n, Flag);

    // Business machines
    COLUMN(addmach, Flag);
    COLUMN(am_full, Flag);
    COLUMN(am_10key, Flag);
    COLUMN(am_touch, Flag);
    COLUMN(fax, Flag);
    COLUMN(postmet, Flag);

    // Clerical
    COLUMN(filing, Flag);
    COLUMN(fil_alpha, Flag);
    COLUMN(fil_num, Flag);
    COLUMN(fil_coding, Flag);
    COLUMN(fil_post, Flag);
    COLUMN(fil_oth, Flag);
    COLUMN(bulk_mail, Flag);
    COLUMN(telemkt, Flag);
    COLUMN(custsvc, Flag);

    // Bookkeeping
    COLUMN(full_chg, Flag);
    COLUMN(accts_pay, Flag);
    COLUMN(accts_rec, Flag);
    COLUMN(assist, Flag);
    COLUMN(book_man, Flag);
    COLUMN(book_comp, Flag);
    COLUMN(book_mach, Flag);
    COLUMN(collect, Flag);
    COLUMN(payroll, Flag);
    COLUMN(recon, Flag);
    COLUMN(taxes, Flag);

    // Computer
    COLUMN(main, Flag);
    COLUMN(mini, Flag);
    COLUMN(mac, Flag);
    COLUMN(comp_pc, Flag);

    // Stenographic
    COLUMN(legal_sten, Flag);
    COLUMN(medi_sten, Flag);

    // Foreign languages
    COLUMN(lan_speak, Flag);
    COLUMN(lan_read, Flag);
    COLUMN(lan_write, Flag);
};

/// An employee's check lists: one row each, made with the employee. Where there are more, the first counts.
struct Pallskill : FixedSkills {
    DERIVED_RECORD(Pallskill, FixedSkills);
    COLUMN(emp_number, Text<9>); // the employee
    COLUMN(licnum, Text<25>);    // driver's licence number
};
extern const Table<Pallskill> pallskill;

/// One of the agency's own skill screens, ticked. The texts are a copy of the `jskill` row as it was when the screen
/// was added, so a tick belongs to an item's number, whatever becomes of the definition.
struct TickedScreen : Jskill {
    DERIVED_RECORD(TickedScreen, Jskill);
    COLUMNS(l, skillItemCount, Flag); // the ticks
};

/// An employee's answers to a custom skill screen; at most one row per letter.
struct Equery : TickedScreen {
    DERIVED_RECORD(Equery, TickedScreen);
    COLUMN(emp_number, Text<9>); // the employee
};
extern const Table<Equery> equery;

/// A named test with its three scores.
struct TestScores : Record {
    RECORD(TestScores);
    COLUMN(softname, Text<40>); // a name of `softskil`
    COLUMN(scrm, Integer<3>);   // beginner
    COLUMN(scrg, Integer<3>);   // intermediate
    COLUMN(scra, Integer<3>);   // advanced
};

/// An employee's testing skill.
struct Prsoftsk : TestScores {
    DERIVED_RECORD(Prsoftsk, TestScores);
    COLUMN(emp_number, Text<9>); // the employee
};
extern const Table<Prsoftsk> prsoftsk;

/// An employee's optional skill.
struct Pradskl : Record {
    RECORD(Pradskl);
    COLUMN(emp_number, Text<9>); // the employee
    COLUMN(sname, Text<40>);     // a name of `addskill`
    COLUMN(date, Date);          // when it expires
};
extern const Table<Pradskl> pradskl;

/// A location in which an employee is willing to work.
struct Prcity : Record {
    RECORD(Prcity);
    COLUMN(emp_number, Text<9>); // the employee
    COLUMN(city, Text<40>);      // a name of `prcities`
};
extern const Table<Prcity> prcity;

} // namespace talvs
