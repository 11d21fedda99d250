#include "data/skill_catalogue.h"

namespace talvs {

namespace {

using S = FixedSkills;

constexpr std::int64_t c_max = 25;     // the points of a clerical test without a wrong answer
constexpr std::int64_t spellmax = 100; // the same for spelling

} // namespace

const std::vector<SkillSection>& industrialSections()
{
    static const std::vector<SkillSection> sections{
        {&Cquery::pri_1,
         {{"GENERAL",
           {{"Carpenter", &S::carpenter},
            {"Electrician", &S::electric},
            {"Plumber", &S::plumber},
            {"HVAC", &S::hvac},
            {"Welder", &S::welder},
            {"Solderer", &S::solderer},
            {"Demolition", &S::demolition},
            {"Supervisor", &S::supervisor},
            {"Mechanic", &S::mechanic},
            {"Validator", &S::validator},
            {"Construction", &S::construc},
            {"Painter", &S::painter},
            {"Inventory", &S::inventory},
            {"Mover", &S::mover},
            {"Laundry", &S::laundry},
            {"Road Const.", &S::road_const},
            {"Digger/Raker", &S::digger},
            {"Casual Labor", &S::casual_lab}}}}},
        {&Cquery::pri_4,
         {{"FACTORY",
           {{"Mech. Assembler", &S::mec_assem},
            {"Elec Assembler", &S::ele_assem},
            {"Inspector", &S::inspector},
            {"Packager", &S::packager},
            {"Quality Control", &S::qc},
            {"Machine Operator", &S::machine_op}}}}},
        {&Cquery::pri_5,
         {{"MAINTENANCE",
           {{"Building Repair", &S::build_rep},
            {"Cleaning", &S::cleaning},
            {"Floor Care", &S::floor_care},
            {"Landscape", &S::landscape},
            {"Lawncare", &S::lawncare},
            {"Hotel Cleaning", &S::hotel_clea},
            {"Janitorial", &S::janitorial}}}}},
        {&Cquery::pri_2,
         {{"EQUIPMENT",
           {{"Truck", &S::truck},
            {"Backhoe", &S::backhoe},
            {"Tractor", &S::tractor},
            {"Outside FL.", &S::outside_fl},
            {"Crane", &S::crane},
            {"Drill", &S::drill},
            {"Saw", &S::saw},
            {"Nail Gun", &S::nailgun},
            {"Jack Hammer", &S::jackhammer}}}}},
        {&Cquery::pri_3,
         {{"WAREHOUSE",
           {{"Computer Skills", &S::computer},
            {"Receiving", &S::receiving},
            {"Shipping", &S::shipping},
            {"Load/Unload", &S::load_unloa},
            {"Hand Jack", &S::handjack},
            {"Fork Lift", &S::forklift},
            {"Standing", &S::standing},
            {"Sitting", &S::sitting}}}}},
        {&Cquery::pri_6,
         {{"SUPPLIES AVAILABLE",
           {{"Hard Hat", &S::hardhat},
            {"Glasses", &S::glasses},
            {"Steel Toe Work Boots", &S::steeltoe},
            {"Tools", &S::tools}}}}},
        {&Cquery::pri_7,
         {{"",
           {{"DRIVER'S LICENSE", &S::drilic}, {"CDL", &S::cdl}, {"CLASS A", &S::class_a}, {"CLASS B", &S::class_b}}}}},
    };
    return sections;
}

const std::vector<SkillSection>& clericalSections()
{
    static const std::vector<SkillSection> sections{
        {&Cquery::pri_x,
         {{.caption = "TEST RESULTS",
           .tests = {{"WPM", &S::wpm_s, &S::wpm_e, &S::wpm_p},
                     {"LTR", &S::ltr_s, &S::ltr_e, &S::ltr_p},
                     {"ALPHA", &S::alpha_s, &S::alpha_e, &S::alpha_p},
                     {"NUM", &S::num_s, &S::num_e, &S::num_p},
                     {"10 Key", &S::ten_s, &S::ten_e, &S::ten_p}}}}},
        {&Cquery::pri_t,
         {{"TYPING EQUIP",
           {{"Memory", &S::memory},
            {"Manual", &S::manual},
            {"Electric", &S::electric_t},
            {"Selectric", &S::selectric},
            {"Stencils / Masters", &S::stencils},
            {"Statistical Typing", &S::stat_type},
            {"Invoicing / Billing", &S::invbilling},
            {"Steno", &S::steno},
            {"Transcriber", &S::transc}}},
          {"DATA ENTRY", {{"Alpha", &S::data_a}, {"Num", &S::data_n}}}}},
        {&Cquery::pri_r,
         {{.caption = "RECEPTIONIST", .counts = {{"# In Lines", &S::rec_in}, {"# In Ext.", &S::rec_ex}}},
          {"BUSINESS MACHINES",
           {{"Adding Machines", &S::addmach},
            {"Full", &S::am_full},
            {"10 Key", &S::am_10key},
            {"Touch", &S::am_touch},
            {"Fax", &S::fax},
            {"Postage Machine", &S::postmet}}}}},
        {&Cquery::pri_c,
         {{.caption = "CLERICAL # WRONG",
           .counts = {{"1st", &S::clerical_1, c_max},
                      {"2nd", &S::clerical_2, c_max},
                      {"3rd", &S::clerical_3, c_max},
                      {"4th", &S::clerical_4, c_max}}},
          {.caption = "SPELLING", .counts = {{"", &S::spelling, spellmax}}},
          {"CLERICAL",
           {{"Filing", &S::filing},
            {"Alpha", &S::fil_alpha},
            {"Num", &S::fil_num},
            {"Coding", &S::fil_coding},
            {"Posting", &S::fil_post},
            {"Other", &S::fil_oth},
            {"Bulk Mail", &S::bulk_mail},
            {"Telemarketing", &S::telemkt},
            {"Customer Service", &S::custsvc}}}}},
        {&Cquery::pri_b,
         {{"BOOKKEEPING",
           {{"Full Charge", &S::full_chg},
            {"Accts Pay", &S::accts_pay},
            {"Accts Rec", &S::accts_rec},
            {"Assistant", &S::assist},
            {"Manual", &S::book_man},
            {"Computer", &S::book_comp},
            {"Bookkeeping Machines", &S::book_mach},
            {"Collections", &S::collect},
            {"Payroll", &S::payroll},
            {"Recon.", &S::recon},
            {"Taxes", &S::taxes}}}}},
        {&Cquery::pri_p,
         {{"COMPUTER",
           {{"Main", &S::main, "MAIN"}, {"Mini", &S::mini, "MINI"}, {"MAC", &S::mac}, {"PC", &S::comp_pc}}}}},
        {&Cquery::pri_n,
         {{"STENOGRAPHIC", {{"Legal", &S::legal_sten}, {"Medical", &S::medi_sten}}},
          {"FOREIGN LANGUAGES", {{"Speak", &S::lan_speak}, {"Read", &S::lan_read}, {"Write", &S::lan_write}}}}},
    };
    return sections;
}

const std::vector<Availability>& generalAvailability()
{
    static const std::vector<Availability> flags{
        {"Resume", &Joborder::resume, &Premploy::resume},
        {"Trans.", &Joborder::car, &Premploy::car},
        {"T/H", &Joborder::permjob, &Premploy::permjob},
        {"Same Day", &Joborder::same_day, &Premploy::same_day},
        {"Long Term", &Joborder::long_term, &Premploy::long_term},
        {"Full-time", &Joborder::fulltime, &Premploy::fulltime},
        {"Part-time", &Joborder::partime, &Premploy::partime},
        {"Perm", &Joborder::perm, &Premploy::perm},
    };
    return flags;
}

const std::vector<Availability>& shiftAvailability()
{
    static const std::vector<Availability> flags{
        {"1st", &Joborder::shift_1, &Premploy::shift_1},
        {"2nd", &Joborder::shift_2, &Premploy::shift_2},
        {"3rd", &Joborder::shift_3, &Premploy::shift_3},
    };
    return flags;
}

} // namespace talvs
