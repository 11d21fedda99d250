/*
 * Builds the lists of caption and code pairs that a W2 media layout may choose from, one list per
 * record kind. The fixed entries stand as constants, while the amounts come from one table of 31
 * items, each with a code for six families. `family()` joins a family's prefix to each item's
 * caption and picks the matching code, so 186 entries need only 31 rows. `w2FieldSet()` strings
 * these pieces together in list order and returns a fresh copy on each call. Nothing here is
 * altered at run time.
 */
#include "yearend/w2_fields.h"

namespace talvs::yearend {

namespace {

// These sixteen entries are the whole set of kind 1 and the start of set 99, so a change here
// shows in both.
const std::vector<W2Field> headerEntries{
    {"BLANK", "BLANK"},
    {"PAYMENT YEAR", "PAYYEAR"},
    {"MMYY", "PAYMMYY"},
    {"MMDDYY", "PAYMMDDYY"},
    {"MMDDYYYY", "PAYMMDDYYYY"},
    {"FID", "FID"},
    {"SID", "SID"},
    {"REMIT TO NUMBER", "REMIT"},
    {"FOREIGN ADDRESS INDICATOR", "FADDRESS"},
    {"TRANSMITTER NAME", "TRNAME"},
    {"TRANSMITTER ADDRESS", "TRADDR"},
    {"TRANSMITTER CITY", "TRCITY"},
    {"TRANSMITTER STATE", "TRSTATE"},
    {"TRANSMITTER ZIPCODE 1-5", "TRZIP1"},
    {"TRANSMITTER ZIPCODE 6-10", "TRZIP6"},
    {"INCOME TAX WITHHELD BY 3RD PARTY PAYER", "M_3RDPAR"},
};

// The caller supplies the first-name code because the sets spell it differently: "fNAME" in kind
// 3, "FNAME" in set 99. The two match when compared without regard to case.
std::vector<W2Field> employeeEntries(const char* firstName)
{
    return {{"SSN", "EMPSSN"},
            {"EMPLOYEE NAME", "EMPNAME"},
            {"EMPLOYEE NAME - NO PUNC", "NAMESTRIP"},
            {"EMPLOYEE LAST NAME", "LNAME"},
            {"EMPLOYEE FIRST NAME", firstName},
            {"EMPLOYEE MIDDLE NAME", "MNAME"},
            {"EMPLOYEE ADDRESS", "EMPADDR"},
            {"EMPLOYEE CITY", "EMPCITY"},
            {"EMPLOYEE STATE", "EMPSTATE"},
            {"EMPLOYEE ZIPCODE 1-5", "EMPZIP1"},
            {"EMPLOYEE ZIPCODE 6-10", "EMPZIP6"},
            {"EMPLOYEE STATUTORY CODE", "STATUTORY"}};
}

// Kept apart from the two single entries below because the sets order them differently: the
// closing sets put the months between those two, set 99 puts them straight after the employee
// entries.
const std::vector<W2Field> monthEntries{
    {"Employees 1st Month", "Qm1"}, {"Employees 2nd Month", "Qm2"}, {"Employees 3rd Month", "Qm3"}};
const W2Field numberOfEmployees{"Number Of Employees", "NUMEMPLOY"};
const W2Field thirdParty{"Income Tax Withheld By 3rd Party Payer", "i3rdparty"};

/// The 31 items of the amount families: the caption's end and the codes of Employee QTR, Employee YTD,
/// Intermediate QTR, Intermediate YTD, Final QTR and Final YTD.
struct Item {
    // Only the end of the caption; `family()` puts the family's name before it.
    const char* caption;
    // Subscripted by a `Family` value, so the six codes must stand in the order of that enum.
    std::array<const char*, 6> codes;
};
// Position matters: `family()` singles out items 8 and 30, counted from zero, so a row inserted or
// moved above them means changing those numbers too. The size must equal the number of rows, since
// a row left out would leave null pointers for `family()` to build strings from.
const std::array<Item, 31> items{{
    {"Total Gross", {"EqGRS", "EyGRS", "iqGRS", "IyGRS", "FqGRS", "FyGRS"}},
    {"Gross - EIC - Nontaxable", {"eqgross", "eyqgross", "iqgross", "Iyqgross", "Fqgross", "Fyqgross"}},
    {"Federal WH Gross", {"EqFDGRS", "EyFDGRS", "iqFDGRS", "IyFDGRS", "FqFDGRS", "FyFDGRS"}},
    {"State WH Gross", {"EqSTGRS", "EySTGRS", "iqSTGRS", "IySTGRS", "FqSTGRS", "FySTGRS"}},
    {"FICA Gross", {"EqFGRS", "EyFGRS", "iqFGRS", "IyFGRS", "FqFGRS", "FyFGRS"}},
    {"Tips", {"EqTIPS", "EyTIPS", "iqTIPS", "IyTIPS", "FqTIPS", "FyTIPS"}},
    {"FICA WH", {"EqFIWH", "EyFIWH", "iqFIWH", "IyFIWH", "FqFIWH", "FyFIWH"}},
    {"Federal WH", {"EqFW", "EyFW", "iqFW", "IyFW", "FqFW", "FyFW"}},
    {"Elig Unemploy Wages", {"Eqelunp", "Eyelunp", "iqelunp", "iyelunp", "Fqelunp", "Fyelunp"}},
    {"Deffered Compensation", {"EqDEFCOMP", "EyDEFCOMP", "IqDEFCOMP", "IyDEFCOMP", "FqDEFCOMP", "FyDEFCOMP"}},
    {"Dependent Care Benefits", {"EqDEPCARE", "EyDEPCARE", "IqDEPCARE", "IyDEPCARE", "FqDEPCARE", "FyDEPCARE"}},
    {"Medicare Gross", {"EqMGRS", "EyMGRS", "IqMGRS", "IyMGRS", "FqMGRS", "FyMGRS"}},
    {"Medicare WH", {"EqMEDWH", "EyMEDWH", "IqMEDWH", "IyMEDWH", "FqMEDWH", "FyMEDWH"}},
    {"Military Pay", {"EqMILPAY", "EyMILPAY", "IqMILPAY", "IyMILPAY", "FqMILPAY", "FyMILPAY"}},
    {"State WH", {"EqSTATWH", "EySTATWH", "IqSTATWH", "IySTATWH", "FqSTATWH", "FySTATWH"}},
    {"457 Non Qual Plan", {"Eq457NQ", "Ey457NQ", "Iq457NQ", "Iy457NQ", "Fq457NQ", "Fy457NQ"}},
    {"Non 457 Non Qual Plan", {"EqNO457NQ", "EyNO457NQ", "IqNO457NQ", "IyNO457NQ", "FqNO457NQ", "FyNO457NQ"}},
    {"Life Insurance Premium", {"EqLIPREM", "EyLIPREM", "IqLIPREM", "IyLIPREM", "FqLIPREM", "FyLIPREM"}},
    {"Taxable Tips", {"EqTAXTIP", "EyTAXTIP", "IqTAXTIP", "IyTAXTIP", "FqTAXTIP", "FyTAXTIP"}},
    {"EIC", {"EqEIC", "EyEIC", "IqEIC", "IyEIC", "FqEIC", "FyEIC"}},
    {"Allocated Tips", {"EqATIPS", "EyATIPS", "IqATIPS", "IyATIPS", "FqATIPS", "FyATIPS"}},
    {"Fringe Benefits", {"EqFRINGE", "EyFRINGE", "IqFRINGE", "IyFRINGE", "FqFRINGE", "FyFRINGE"}},
    {"Reg Hrs", {"eqreghrs", "eyreghrs", "Iqreghrs", "Iyreghrs", "Fqreghrs", "Fyreghrs"}},
    {"OT Hrs", {"eqothrs", "eyothrs", "Iqothrs", "Iyothrs", "Fqothrs", "Fyothrs"}},
    {"DT Hrs", {"eqdthrs", "eydthrs", "Iqdthrs", "Iydthrs", "Fqdthrs", "Fydthrs"}},
    {"Sick Hrs", {"eqskhrs", "eyskhrs", "Iqskhrs", "Iyskhrs", "Fqskhrs", "Fyskhrs"}},
    {"Vacation Hrs", {"eqvchrs", "eyvchrs", "Iqvchrs", "Iyvchrs", "Fqvchrs", "Fyvchrs"}},
    {"Reg+OT+DT Hrs", {"eqrodhrs", "eyrodhrs", "Iqrodhrs", "Iyrodhrs", "Fqrodhrs", "Fyrodhrs"}},
    {"Reg+OT+DT+SK Hrs", {"eqrodshrs", "eyrodshrs", "Iqrodshrs", "Iyrodshrs", "Fqrodshrs", "Fyrodshrs"}},
    {"Reg+OT+DT+SK+VC Hrs", {"eqrodsvhrs", "eyrodsvhrs", "Iqrodsvhrs", "Iyrodsvhrs", "Fqrodsvhrs", "Fyrodsvhrs"}},
    {"DEDU", {"equetax", "eyuetax", "iquetax", "iyuetax", "fquetax", "fyuetax"}},
}};

// The values 0 to 5 serve as subscripts into `prefixes` and `Item::codes`; reordering them would
// pair captions with another family's codes.
enum Family { EmployeeQtr, EmployeeYtd, IntermediateQtr, IntermediateYtd, FinalQtr, FinalYtd };

/// One family of 31 entries. In the full set the Final families' item 9 is written differently.
std::vector<W2Field> family(Family which, bool fullSet = false)
{
    // The blank at the end of each prefix separates it from the item: "Employee QTR " and "Total
    // Gross" give "Employee QTR Total Gross".
    static constexpr std::array<const char*, 6> prefixes{"Employee QTR ",     "Employee YTD ", "Intermediate QTR ",
                                                         "Intermediate YTD ", "Final QTR ",    "Final YTD "};
    std::vector<W2Field> entries;
    for (std::size_t item = 0; item < items.size(); ++item) {
        std::string caption = std::string(prefixes[which]) + items[item].caption;
        std::string code = items[item].codes[which];
        // Item 8 is "Elig Unemploy Wages" and item 30 is "DEDU"; their codes go out as they stand,
        // whereas the others gain a trailing blank, "EqGRS" becoming "EqGRS ".
        const bool unpadded = item == 8 || item == 30;
        // In set 99 the Final entries of item 8 have two blanks after the prefix and a small first
        // letter: "Final QTR  Elig Unemploy Wages" with "fqelunp", against "Fqelunp" in the
        // closing sets.
        if (fullSet && item == 8 && (which == FinalQtr || which == FinalYtd)) {
            caption = std::string(which == FinalQtr ? "Final QTR  " : "Final YTD  ") + items[item].caption;
            code = which == FinalQtr ? "fqelunp" : "fyelunp";
        }
        entries.push_back({caption, unpadded ? code : code + " "});
    }
    return entries;
}

void append(std::vector<W2Field>& set, const std::vector<W2Field>& entries)
{
    set.insert(set.end(), entries.begin(), entries.end());
}

} // namespace

// The sizes follow from the pieces: 16 entries for kind 1, 62 for kind 2, 74 for kind 3, 66 for
// kinds 4 and 5, and 219 for 99.
std::vector<W2Field> w2FieldSet(int kind)
{
    std::vector<W2Field> set;
    switch (kind) {
    case 1:
        return headerEntries;
    case 2:
        append(set, family(IntermediateQtr));
        append(set, family(IntermediateYtd));
        return set;
    case 3:
        append(set, employeeEntries("fNAME"));
        append(set, family(EmployeeQtr));
        append(set, family(EmployeeYtd));
        return set;
    // Both closing kinds share one list, with the employee counts ahead of the amounts.
    case 4:
    case 5:
        set = {numberOfEmployees};
        append(set, monthEntries);
        set.push_back(thirdParty);
        append(set, family(FinalQtr));
        append(set, family(FinalYtd));
        return set;
    // Not simply the other sets end to end: the intermediate families come after the employee
    // ones, and the months stand apart from the number of employees.
    case 99:
        append(set, headerEntries);
        append(set, employeeEntries("FNAME"));
        append(set, monthEntries);
        for (const Family which : {EmployeeQtr, EmployeeYtd, IntermediateQtr, IntermediateYtd})
            append(set, family(which));
        set.push_back(numberOfEmployees);
        set.push_back(thirdParty);
        append(set, family(FinalQtr, true));
        append(set, family(FinalYtd, true));
        return set;
    // An unknown kind yields an empty list and no error, so the caller has to be ready for one.
    default:
        return {};
    }
}

} // namespace talvs::yearend
