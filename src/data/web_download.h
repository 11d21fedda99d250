#pragma once

#include "platform/store/table.h"

// The work tables of a download from the web applicant service, kept in the workstation's own database and refilled by
// every download. The column order of each is the order of the download's columns (docs/web-download.md).
namespace talvs {

/// One application.
struct MasterTable : Record {
    RECORD(MasterTable);
    static constexpr int priorJobs = 4;

    COLUMN(pk, Integer<12>);          // the service's key of the application
    COLUMN(recordid, Text<40>);       // its 10th character is the letter of a custom skill screen, or below "A"
    COLUMN(lname, Text<40>);          // last name
    COLUMN(fname, Text<40>);          // first name
    COLUMN(mname, Text<40>);          // middle name
    COLUMN(emp_phone, Text<20>);      // phone
    COLUMN(phone2, Text<20>);         // second phone
    COLUMN(emp_aphone, Text<20>);     // alternate phone
    COLUMN(emp_addr, Text<40>);       // home address
    COLUMN(emp_city, Text<30>);       // home address: city
    COLUMN(emp_state, Text<2>);       // state
    COLUMN(emp_zip, Text<10>);        // ZIP code
    COLUMN(email, Text<80>);          // mail address
    COLUMN(emer_name, Text<40>);      // whom to call in an emergency
    COLUMN(emrg_tele, Text<20>);      // and that person's phone
    COLUMN(citizen, Flag);            // has the right to work in the U.S.
    COLUMN(alien_reg, Text<10>);      // alien registration number
    COLUMN(alexpir, Text<8>);         // its expiry, ddmmyyyy
    COLUMN(felony, Flag);             // has been convicted of a felony
    COLUMN(hearof, Text<40>);         // how the applicant was referred
    COLUMN(position_a, Text<40>);     // position applied for
    COLUMN(emp_avl, Date);            // available for a first job
    COLUMN(emp_min_ra, Number<9, 2>); // lowest acceptable pay rate
    COLUMN(full_mon, Flag);           // available on Mondays
    COLUMN(full_tue, Flag);           // Tuesdays
    COLUMN(full_wed, Flag);           // Wednesdays
    COLUMN(full_thr, Flag);           // Thursdays
    COLUMN(full_fri, Flag);           // Fridays
    COLUMN(full_sat, Flag);           // Saturdays
    COLUMN(full_sun, Flag);           // Sundays
    COLUMN(shift_1, Flag);            // accepts the first shift
    COLUMN(shift_2, Flag);            // the second
    COLUMN(shift_3, Flag);            // the third
    COLUMN(avil_tm_st, Text<10>);     // willing to begin work
    COLUMN(avil_tm_fn, Text<10>);     // needs to finish
    COLUMN(car, Flag);                // has own transportation
    COLUMN(same_day, Flag);           // will work on the day called
    COLUMN(long_term, Flag);          // will take a long assignment
    COLUMN(parttime, Flag);           // wants part-time work
    COLUMN(fulltime, Flag);           // wants full-time work
    COLUMN(permjob, Flag);            // wants temp-to-hire work
    COLUMN(permpos, Flag);            // wants a permanent position
    COLUMNS(p_frm_, priorJobs, Date); // at prior employers 1 to 4 from
    COLUMNS(p_to_, priorJobs, Date);  // and to
    COLUMN(p_empl1_1, Text<35>);      // the first prior employer
    COLUMN(p_empl_2, Text<35>);
    COLUMN(p_empl_3, Text<35>);
    COLUMN(p_empl_4, Text<35>);
    COLUMN(p_addr_1_p, Text<35>); // their addresses
    COLUMN(p_addr_2_p, Text<35>);
    COLUMN(p_addr_3_p, Text<35>);
    COLUMN(p_addr_4_p, Text<35>);
    COLUMNS(p_super_, priorJobs, Text<35>);   // supervisors
    COLUMNS(p_posi_, priorJobs, Text<35>);    // positions held
    COLUMNS(p_pay_, priorJobs, Number<9, 2>); // pay
    COLUMNS(p_leave_, priorJobs, Text<35>);   // reasons for leaving
    COLUMN(tempexp, Memo);                    // temporary work experience; for the older service "T" when there is some
    COLUMN(t_firm_1, Text<40>);               // two staffing firms worked for
    COLUMN(t_addr_1, Text<40>);               // the first firm's address
    COLUMN(t_city_1, Text<30>);               // city
    COLUMN(t_state_1, Text<2>);               // state
    COLUMN(t_zip_1, Text<10>);                // ZIP code
    COLUMN(t_firm_2, Text<40>);               // the second firm
    COLUMN(t_addr_2, Text<40>);               // its address
    COLUMN(t_city_2, Text<30>);               // city
    COLUMN(t_state_2, Text<2>);               // state
    COLUMN(t_zip_2, Text<10>);                // ZIP code
    COLUMN(high, Text<40>);                   // high school
    COLUMN(h_degree, Text<40>);               // high school degree
    COLUMN(h_dipcert, Text<40>);              // high school diploma or certificate
    COLUMN(b_school, Text<40>);               // business school
    COLUMN(b_degree, Text<40>);               // business school degree
    COLUMN(b_dipcert, Text<40>);              // business school diploma or certificate
    COLUMN(college, Text<40>);                // college
    COLUMN(c_degree, Text<40>);               // college degree
    COLUMN(c_dipcert, Text<40>);              // college diploma or certificate

    // What the older service sends in place of emp_avl, avil_tm_st, avil_tm_fn and the prior employers' dates.
    COLUMN(emp_avl_m, Text<2>);  // month available
    COLUMN(emp_avl_d, Text<2>);  // day
    COLUMN(emp_avl_y, Text<4>);  // year
    COLUMN(avil_st_hr, Text<2>); // begins work: hour
    COLUMN(avil_st_mi, Text<2>); // minute
    COLUMN(avil_st_am, Text<2>); // AM or PM
    COLUMN(avil_fr_hr, Text<2>); // finishes
    COLUMN(avil_fr_mi, Text<2>);
    COLUMN(avil_fr_am, Text<2>);
    COLUMN(p_frm_1_m, Text<2>); // from: month and year at each prior employer
    COLUMN(p_frm_1_y, Text<4>);
    COLUMN(p_frm_2_m, Text<2>);
    COLUMN(p_frm_2_y, Text<4>);
    COLUMN(p_frm_3_m, Text<2>);
    COLUMN(p_frm_3_y, Text<4>);
    COLUMN(p_frm_4_m, Text<2>);
    COLUMN(p_frm_4_y, Text<4>);
    COLUMN(p_to_1_m, Text<2>); // to
    COLUMN(p_to_1_y, Text<4>);
    COLUMN(p_to_2_m, Text<2>);
    COLUMN(p_to_2_y, Text<4>);
    COLUMN(p_to_3_m, Text<2>);
    COLUMN(p_to_3_y, Text<4>);
    COLUMN(p_to_4_m, Text<2>);
    COLUMN(p_to_4_y, Text<4>);
};
extern const Table<MasterTable> master_table;

/// One skill answer of an application.
struct SkillsTable : Record {
    RECORD(SkillsTable);
    COLUMN(pk, Integer<12>); // the application
    COLUMN(skill, Text<20>); // the name of the column that the answer fills
    COLUMN(value, Text<80>); // the answer
};
extern const Table<SkillsTable> skills_table;

/// A city in which an applicant will work.
struct CitiesTable : Record {
    RECORD(CitiesTable);
    COLUMN(pk, Integer<12>); // the application
    COLUMN(city, Text<40>);  // the city
};
extern const Table<CitiesTable> cities_table;

} // namespace talvs
