#pragma once

#include "outside/web_applicants.h"
#include "platform/core/csv.h"

#include <map>

namespace talvs::outside {

using Values = std::map<std::string, std::string>;

/// A download as the service writes it, from applicants given by column name: the contract, written out.
inline std::string downloadText(const WebForm& form, const std::vector<Values>& applicants,
                                const std::vector<CsvRow>& skills, const std::vector<CsvRow>& cities)
{
    std::string text = csvLine(form.masterColumns);
    for (const Values& applicant : applicants) {
        CsvRow row;
        // A column the applicant lacks becomes an empty cell, so every row has as many cells as
        // the header. A key that is no column of the form is dropped without a word, so a misspelt
        // key shows up only as a blank value.
        for (const std::string& column : form.masterColumns)
            row.push_back(applicant.contains(column) ? applicant.at(column) : "");
        text += csvLine(row);
    }
    // Two tildes end the applicants and three end the skills. Both marks are written even when a
    // part has no rows, since the reader needs them to divide the text.
    text += "~~\n";
    // The form decides whether the skills and the cities start with a header line; the applicants
    // have one in either case.
    if (form.detailHeaders)
        text += csvLine({"pk", "skill", "value"});
    for (const CsvRow& row : skills)
        text += csvLine(row);
    text += "~~~\n";
    if (form.detailHeaders)
        text += csvLine({"pk", "city"});
    for (const CsvRow& row : cities)
        text += csvLine(row);
    return text;
}

/// Ann Lee Smith, who filled in every column.
inline Values fullApplicant()
{
    // Some values carry stray blanks or lower case so that tests can see them tidied: " smith "
    // ends up as SMITH. The record id is nine characters and a blank, so its tenth character picks
    // no lettered skill screen. Of the numbered employers only 1 and 4 are given, which leaves a
    // gap between them. The map is returned by value, so a caller may change its copy, as for a
    // second key.
    return {{"pk", "7"},
            {"recordid", "WEB000012 "},
            {"lname", " smith "},
            {"fname", "ann"},
            {"mname", "lee"},
            {"emp_phone", "(217) 555-0101"},
            {"phone2", "(217) 555 0102"},
            {"emp_aphone", " (217)555-0103"},
            {"emp_addr", " 12 main st "},
            {"emp_city", "springfield"},
            {"emp_state", "il"},
            {"emp_zip", "62701"},
            {"email", "Ann@Example.com"},
            {"emer_name", " bob smith"},
            {"emrg_tele", "(217) 555-0199"},
            {"citizen", "T"},
            {"alien_reg", "A123"},
            {"alexpir", "31122027"},
            {"felony", "F"},
            {"hearof", "radio "},
            {"position_a", "welder"},
            {"emp_avl", "2026-03-16"},
            {"emp_min_ra", "14.50"},
            {"full_mon", "T"},
            {"full_wed", "T"},
            {"full_sun", "T"},
            {"shift_2", "T"},
            {"avil_tm_st", "08:00 AM"},
            {"avil_tm_fn", "05:30 PM"},
            {"car", "T"},
            {"same_day", "T"},
            {"long_term", "T"},
            {"parttime", "T"},
            {"fulltime", "F"},
            {"permjob", "T"},
            {"permpos", "T"},
            {"p_frm_1", "2020-01-06"},
            {"p_to_1", "2025-12-19"},
            {"p_frm_4", "2001-05-01"},
            {"p_to_4", "2002-06-30"},
            {"p_empl1_1", " acme, inc."},
            {"p_empl_4", "old shop"},
            {"p_addr_1_p", "1 plant rd"},
            {"p_addr_4_p", "9 elm"},
            {"p_super_1", "j. doe"},
            {"p_posi_1", "welder"},
            {"p_pay_1", "18.25"},
            {"p_pay_4", "7.5"},
            {"p_leave_1", "laid off"},
            {"tempexp", "Two years"},
            {"t_firm_1", "Temps Co"},
            {"t_addr_1", "1 First St"},
            {"t_city_1", "Peoria"},
            {"t_state_1", "IL"},
            {"t_zip_1", "61602"},
            {"t_firm_2", "Staff Inc"},
            {"high", "Central High"},
            {"h_degree", "Diploma"},
            {"h_dipcert", "2004"},
            {"college", "State U"},
            {"c_degree", "BA"}};
}

} // namespace talvs::outside
