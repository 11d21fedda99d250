/*
 * Follows a web download from the raw answer to the rows it leaves in the database. readAnswer
 * decides whether there is anything to take, cutDownload splits the text into applicants, skill
 * answers and cities and refuses a faulty one, and importApplicants writes what was cut. Because
 * cutting comes first, a refusal there leaves the database untouched. The import tests share a
 * fixture that records the names the import asks about, and the last test covers keeping a
 * download in files and work tables.
 */
#include "data/contacts.h"
#include "data/employees.h"
#include "data/settings.h"
#include "data/skills.h"
#include "outside/web_applicants.h"
#include "outside/web_sample.h"
#include "platform/core/files.h"
#include "shell/home.h"
#include "support/agency.h"
#include "support/all_or_nothing.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace talvs::outside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The start is looked at before the length: the bare word FEIN has four characters and is still a
// refusal, not a missing answer. The match depends on case, so fein12345678 is ordinary text, and
// with twelve characters it is just long enough to be ready.
TEST(WebAnswer, IsReadByItsStartAndLength)
{
    const std::vector<std::pair<std::string, Answer>> cases{
        {"", Answer::NothingReady},
        {"12345678901", Answer::NothingReady},
        {"123456789012", Answer::Ready},
        {"FEIN", Answer::Refused},
        {"FEIN or password wrong, and a long text after it", Answer::Refused},
        {"fein12345678", Answer::Ready},
        // The length counts characters: eleven of two bytes and of four are still too few.
        {"N\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9", Answer::NothingReady},
        {"1234567890\U0001D54C", Answer::NothingReady},
        {"1234567890\U0001D54Cx", Answer::Ready},
    };
    for (const auto& [answer, meaning] : cases)
        EXPECT_EQ(readAnswer(answer), meaning) << '"' << answer << '"';
}

TEST(WebAnswer, IsCutAtItsSeparatorsAndReadByTheContract)
{
    // The second applicant gives a key and a last name only, which shows what a field left out
    // turns into: its date comes back blank further down.
    const Download download =
        cutDownload(currentForm(), downloadText(currentForm(), {fullApplicant(), {{"pk", "8"}, {"lname", "Doe"}}},
                                                {{"7", "welder", "T"}}, {{"7", "Peoria"}, {"8", "Decatur"}}));
    ASSERT_EQ(download.applicants.size(), 2u);
    const MasterTable& ann = download.applicants[0];
    EXPECT_EQ(ann.pk, 7);
    // The leading blank survives the cut. Trimming and capitals come later, when applicantName
    // builds the name for the employee file.
    EXPECT_EQ(ann.lname, " smith");
    EXPECT_TRUE(ann.citizen);
    EXPECT_FALSE(ann.felony);
    EXPECT_EQ(ann.emp_avl, Date(2026, 3, 16));
    EXPECT_EQ(ann.emp_min_ra, Decimal::parse("14.50").value());
    EXPECT_EQ(ann.p_pay_[3], Decimal::parse("7.5").value());
    EXPECT_EQ(download.applicants[1].emp_avl, Date());
    ASSERT_EQ(download.skills.size(), 1u);
    EXPECT_EQ(download.skills[0].skill, "welder");
    EXPECT_EQ(download.cities.size(), 2u);
    // Section texts are numbered in the order of the download: 0 for applicants, 1 for skill
    // answers, 2 for cities. They keep the header and the line ends as received.
    EXPECT_THAT(download.sectionTexts[0], testing::StartsWith("pk,recordid,lname,"));
    EXPECT_EQ(download.sectionTexts[2], "pk,city\r\n7,Peoria\r\n8,Decatur\r\n");

    // The extra character of each separator is dropped whatever it is; empty sections load nothing.
    const Download bare = cutDownload(currentForm(), "pk,lname\r\n5,Roe~~x~~~y");
    EXPECT_EQ(bare.applicants.size(), 1u);
    EXPECT_THAT(bare.skills, IsEmpty());
    EXPECT_THAT(bare.cities, IsEmpty());
    // Here the dropped character is a line feed, and each section has a header but no rows, which
    // must not count as a record.
    const Download headersOnly = cutDownload(currentForm(), "pk,lname\r\n~~\npk,skill,value\r\n~~~\npk,city");
    EXPECT_THAT(headersOnly.applicants, IsEmpty());
    EXPECT_THAT(headersOnly.skills, IsEmpty());
    // A character of several bytes goes whole, and what follows it is whole text.
    for (const std::string extra : {"é", "𝕌"}) {
        const Download wide =
            cutDownload(currentForm(), "pk,lname\r\n5,Roe~~" + extra + "pk,skill,value\r\n~~~" + extra);
        EXPECT_EQ(wide.sectionTexts[1], "pk,skill,value\r\n") << extra;
        EXPECT_EQ(wide.sectionTexts[2], "") << extra;
    }
}

TEST(WebAnswer, RefusesAMalformedDownload)
{
    // Values are matched to fields by position, not by the header: the headers of the citizen and
    // emp_avl cases name only pk, and the refusal still names the right field. A short applicant
    // row is accepted for the same reason, while a skill answer must have exactly three values.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"pk,lname\r\n5,Roe and no separator", "without the marks"},
        {"pk,lname\r\n5,Roe~~\npk~ only two", "without the marks"},
        {"pk,lname\r\nseven,Roe~~\n~~~\n", "pk is no number"},
        {"pk,lname\r\n1,Roe~~\npk,skill,value\r\n1,a,b,c,d~~~\n", "line 2 of the skill answers has 5 values, not 3"},
        {"pk\r\n1,,,,,,,,,,,,,,,Y~~\n~~~\n", "citizen is no logical value (T or F)"},
        {"pk\r\n1,,,,,,,,,,,,,,,,,,,,,03/16/2026~~\n~~~\n", "emp_avl is no date (yyyy-mm-dd)"},
        {"pk\r\n\"1~~\n~~~\n", "never closed"},
        {"pk\r\n123456789012345~~\n~~~\n", "pk is no number that fits"},
    };
    for (const auto& [answer, fault] : cases)
        EXPECT_THAT([&] { cutDownload(currentForm(), answer); }, testing::ThrowsMessage<Refusal>(HasSubstr(fault)))
            << answer;
}

TEST(WebAnswer, RefusesControlCharactersAndBrokenTextNamingTheLine)
{
    using namespace std::string_literals;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"pk,recordid,lname\r\n1,,Roe\r\n2,,Ro\0e~~\n~~~\n"s,
         "line 3 of the applicants, lname holds a control character, such as a tab"},
        {"pk,recordid,lname\r\n1,,\x1B[2JRoe~~\n~~~\n", "line 2 of the applicants, lname holds a control character"},
        {"pk,recordid,lname\r\n1,,Ro\xFF\xFE"
         "e~~\n~~~\n",
         "lname holds bytes that are not UTF-8 text"},
        {"pk,recordid,lname\r\n1,,Ro\xE2\x80\xA8"
         "e~~\n~~~\n",
         "lname holds a line or paragraph separator"},
        {"pk\r\n1~~\npk,skill,value\r\n1,welder,\x07~~~\n", "line 2 of the skill answers, value holds"},
        {"pk\r\n1~~\n~~~\npk,city\r\n1,Peo\xC0\xAFria", "line 2 of the cities, city holds bytes that are not"},
    };
    for (const auto& [answer, fault] : cases)
        EXPECT_THAT([&] { cutDownload(currentForm(), answer); },
                    testing::ThrowsMessage<Refusal>(AllOf(HasSubstr(fault), HasSubstr("Nothing has been written"))))
            << answer;

    // Accents, and in the texts of several lines their tabs and line breaks, are no fault.
    const Download kept = cutDownload(currentForm(), "pk,recordid,lname\r\n1,,Pe\xC3\xB1"
                                                     "a~~\n~~~\n");
    // The text must come back byte for byte. The literal is split here too, or the a would be read
    // as part of the escape.
    EXPECT_EQ(kept.applicants.at(0).lname, "Pe\xC3\xB1"
                                           "a");
}

/// A text too long for where the import would write it is refused with its line and field before anything is
/// written, whichever section it comes in and whatever the import makes of it: nothing is cut.
TEST(WebAnswer, RefusesATextTooLongForWhereItGoesNamingTheLineAndTheField)
{
    // One download in pieces, with the form that lays it out and a part of the message expected
    // for it.
    struct Case {
        const WebForm* form;
        std::vector<Values> applicants;
        std::vector<CsvRow> skills;
        std::vector<CsvRow> cities;
        std::string fault;
    };
    const Values roe{{"pk", "1"}, {"lname", "Roe"}};
    const std::vector<Case> cases{
        {&currentForm(),
         {roe, {{"pk", "2"}, {"lname", std::string(35, 'l')}, {"fname", std::string(20, 'f')}}},
         {},
         {},
         "at line 3 of the applicants. The text \"" + std::string(35, 'L') +
             ", FFF...\" is too long for emp_name, which holds 26 characters."},
        {&currentForm(),
         {roe},
         {},
         {{"1", "Peoria"}, {"1", std::string(100, 'c')}},
         "at line 3 of the cities. The text \"cccccccc"},
        {&currentForm(),
         {{{"pk", "1"}, {"emp_city", std::string(31, 'c')}}},
         {},
         {},
         "at line 2 of the applicants. The text \"ccccccc"},
        {&currentForm(),
         {{{"pk", "1"}, {"emp_phone", "217 555 0101 ext 9"}}},
         {},
         {},
         "The text \"2175550101ext9\" is too long for emp_phone, which holds 13 characters."},
        {&currentForm(),
         {roe},
         {{"1", "licnum", std::string(26, 'd')}},
         {},
         "at line 2 of the skill answers. The text \"DDDDDDDDDDDDDDDDDDDDDDDDDD\" is too long for licnum"},
        {&olderForm(),
         {{{"pk", "1"}, {"emrg_tele", "(217) 555-0199"}}},
         {},
         {},
         "at line 2 of the applicants. The text \"(217) 555-0199\" is too long for emrg_tele"},
        {&olderForm(), {roe}, {}, {{"1", std::string(41, 'c')}}, "at line 1 of the cities. The text \"cccc"},
    };
    for (const Case& c : cases) {
        // The same form must write and read the text, because the two forms differ in their fields
        // and in whether the cities have a header.
        const std::string answer = downloadText(*c.form, c.applicants, c.skills, c.cities);
        EXPECT_THAT([&] { cutDownload(*c.form, answer); },
                    testing::ThrowsMessage<Refusal>(AllOf(HasSubstr(c.fault), HasSubstr("Nothing has been written"))))
            << c.fault;
    }

    // A name of 26 characters and its trailing blank fits, and so does a custom screen's answer, which only ticks.
    EXPECT_NO_THROW(cutDownload(
        currentForm(),
        downloadText(currentForm(),
                     {{{"pk", "1"}, {"recordid", "000000001A"}, {"lname", std::string(20, 'l')}, {"fname", "Anne"}}},
                     {{"1", "licnum", std::string(26, 'd')}}, {})));
}

TEST(WebAnswer, RefusesANameOfWhichNothingShowsNamingTheLineAndTheField)
{
    // Two different faults: a name made of blanks alone, and a mark with no letter to sit on. In
    // the last case the mark follows a space, so the letters before that space do not help it.
    const std::string blanks = " holds nothing that shows, only blanks such as a no-break space",
                      unborne = " holds a combining mark, such as an accent, with no letter before it";
    const std::pair<std::string, std::string> nothing[] = {{"\u00A0", blanks},
                                                           {"\u3000", blanks},
                                                           {" \u2003 ", blanks},
                                                           {"\u0301\u0301\u0301", unborne},
                                                           {"Ro \u0301", unborne}};
    for (const WebForm* form : {&currentForm(), &olderForm()}) {
        for (const char* field : {"lname", "fname", "mname", "emer_name"}) {
            for (const auto& [name, fault] : nothing) {
                const std::string answer =
                    downloadText(*form, {{{"pk", "1"}, {"lname", "Roe"}}, {{"pk", "2"}, {field, name}}}, {}, {});
                EXPECT_THAT([&] { cutDownload(*form, answer); },
                            testing::ThrowsMessage<Refusal>(
                                AllOf(HasSubstr("line 3 of the applicants, " + std::string(field) + fault),
                                      HasSubstr("Nothing has been written"))))
                    << form->screen << ' ' << field << ' ' << name;
            }
        }
    }
    // Plain spaces are no name, as an empty field is; a no-break space between words is part of one.
    for (const char* name : {"   ", "", "Mary\u00A0Ann"}) {
        EXPECT_NO_THROW(cutDownload(
            currentForm(), downloadText(currentForm(), {{{"pk", "1"}, {"lname", "Roe"}, {"mname", name}}}, {}, {})))
            << name;
    }
}

TEST(WebAnswer, RefusesANameWithAnInvisibleCharacterNamingTheLineAndTheField)
{
    // Each shows as nothing, or as a blank, in a name that is then found, shown and printed as it stands.
    const char* invisible[] = {"\u034F", "\u115F", "\u1160",     "\u17B4", "\u180B", "\u3164", "\uFFA0",
                               "\u2800", "\uFE0F", "\U000E0100", "\u202E", "\u200B", "\u2066"};
    for (const WebForm* form : {&currentForm(), &olderForm()}) {
        for (const char* field : {"lname", "fname", "mname", "emer_name"}) {
            for (const char* c : invisible) {
                // Each character is tried alone and inside a word. Alone it could also pass for a
                // name of which nothing shows, but the expected message is the one about an
                // invisible character in both cases.
                for (const std::string& name : {std::string(c), "Ro" + std::string(c) + "e"}) {
                    const std::string answer =
                        downloadText(*form, {{{"pk", "1"}, {"lname", "Roe"}}, {{"pk", "2"}, {field, name}}}, {}, {});
                    EXPECT_THAT([&] { cutDownload(*form, answer); },
                                testing::ThrowsMessage<Refusal>(
                                    AllOf(HasSubstr("line 3 of the applicants, " + std::string(field) +
                                                    " holds an invisible character, such as a zero-width space"),
                                          HasSubstr("Nothing has been written"))))
                        << form->screen << ' ' << field << ' ' << name;
                }
            }
        }
    }

    // Letters of any script and the marks that combine with them are names.
    const char* names[] = {"Pe\u00F1a",   "Jose\u0301", "\u6771\u4EAC", "\uAC00\uB098", "\u0645\u062D\u0645\u062F",
                           "O'Neil-Smith"};
    for (const char* name : names) {
        // Each name in a field of its own, so that the applicant name that they make fits its 26 characters.
        for (const char* field : {"lname", "fname", "mname", "emer_name"}) {
            const Download kept =
                cutDownload(currentForm(), downloadText(currentForm(), {{{"pk", "1"}, {field, name}}}, {}, {}));
            // The field is looked up by its name, so one check serves all four. The text must be
            // the one sent: the e and its separate accent in the second name are not joined into a
            // single character.
            EXPECT_EQ(recordType<MasterTable>()[field].get(kept.applicants.at(0)).text(), name) << field;
        }
    }
}

TEST(WebApplicant, NameAndNumber)
{
    // Without a middle name the result ends in a blank; with one, that blank separates it from the
    // first name and a full stop closes it. Only the outer blanks of the last name are lost, and
    // everything is put in capitals.
    MasterTable a;
    a.lname = " Smith";
    a.fname = "ann ";
    EXPECT_EQ(applicantName(a), "SMITH, ANN ");
    a.mname = "lee";
    EXPECT_EQ(applicantName(a), "SMITH, ANN LEE.");

    // Both shapes stop at nine characters: W with eight digits, filled up with zeros, or WEB with
    // up to six digits and no filling. A key that does not fit gives no number at all, so it is
    // never shortened into a number that could belong to someone else.
    EXPECT_EQ(webEmployeeNumber(7, ImportStyle::Current), "W00000007");
    EXPECT_EQ(webEmployeeNumber(99999999, ImportStyle::SecondServer), "W99999999");
    EXPECT_EQ(webEmployeeNumber(100000000, ImportStyle::Current), std::nullopt);
    EXPECT_EQ(webEmployeeNumber(-1, ImportStyle::Current), std::nullopt);
    EXPECT_EQ(webEmployeeNumber(7, ImportStyle::Older), "WEB7");
    EXPECT_EQ(webEmployeeNumber(999999, ImportStyle::Older), "WEB999999");
    EXPECT_EQ(webEmployeeNumber(1000000, ImportStyle::Older), std::nullopt);
}

class WebImportTest : public AgencyTest {
protected:
    // Cuts the answer and imports it, agreeing to each question about a name already on file and
    // noting the name in asked. The cut is an argument of the import call, so it is finished
    // before the import starts.
    ImportOutcome import(const std::string& answer, ImportStyle style = ImportStyle::Current,
                         const std::string& initials = "TES")
    {
        // The second server sends the same form as the current style; only the older service has a
        // form of its own.
        const WebForm& form = style == ImportStyle::Older ? olderForm() : currentForm();
        Progress quiet;
        return importApplicants(
            db, cutDownload(form, answer), style, initials, clock,
            [this](const std::string& name) {
                asked.push_back(name);
                return true;
            },
            quiet);
    }
    // Like import, but answers the questions with the given replies in turn, so a test can decline
    // one applicant and accept the next.
    ImportOutcome importAnswering(const std::string& answer, std::vector<bool> replies)
    {
        const WebForm& form = currentForm();
        Progress quiet;
        return importApplicants(
            db, cutDownload(form, answer), ImportStyle::Current, "TES", clock,
            [&](const std::string& name) {
                asked.push_back(name);
                // at throws when the import asks more often than the test planned, which fails the
                // test instead of reading past the end. The list is the function's own copy, so
                // using it up changes nothing for the caller.
                const bool reply = replies.at(0);
                replies.erase(replies.begin());
                return reply;
            },
            quiet);
    }

    Premploy employee(const std::string& number) { return findEmployee(db, number).value(); }

    std::vector<std::string> asked;
};

TEST_F(WebImportTest, WritesEveryFieldOfTheApplicant)
{
    // The cities carry a trailing blank and small letters on purpose; they are expected as PEORIA
    // and DECATUR, in the order sent.
    const ImportOutcome outcome =
        import(downloadText(currentForm(), {fullApplicant()}, {}, {{"7", "Peoria "}, {"7", "decatur"}}));
    EXPECT_EQ(outcome.imported, 1);
    const Premploy e = employee("W00000007");
    EXPECT_EQ(e.emp_name, "SMITH, ANN LEE.");
    EXPECT_EQ(e.emp_socsec, "");
    EXPECT_EQ(e.emp_status, "AVL");
    EXPECT_EQ(e.emp_lctax, "");
    EXPECT_TRUE(e.emp_fica);
    EXPECT_TRUE(e.emp_sick);
    EXPECT_FALSE(e.emp_otelig);
    EXPECT_EQ(e.emp_freqny, "W");
    // The numbers are not all stored in one form: the first and third have brackets and a hyphen,
    // phone2 lacks the hyphen, and the emergency number is digits alone. Code that treats them
    // alike would break one of these expectations.
    EXPECT_EQ(e.emp_phone, "(217)555-0101");
    EXPECT_EQ(e.phone2, "(217)5550102");
    EXPECT_EQ(e.emp_aphone, "(217)555-0103");
    EXPECT_EQ(e.emp_addr, "12 MAIN ST");
    EXPECT_EQ(e.emp_city, "SPRINGFIELD");
    EXPECT_EQ(e.emp_state, "IL");
    EXPECT_EQ(e.emp_zip, "62701");
    // The address keeps its small letters, unlike the name, street and city around it.
    EXPECT_EQ(e.email, "Ann@Example.com");
    EXPECT_EQ(e.emer_name, "BOB SMITH");
    EXPECT_EQ(e.emrg_tele, "2175550199");
    EXPECT_TRUE(e.citizen);
    EXPECT_EQ(e.alien_reg, "A123");
    EXPECT_EQ(e.alexpir, Date()) << "the click path drops it";
    EXPECT_FALSE(e.felony);
    EXPECT_EQ(e.hearof, "RADIO");
    EXPECT_EQ(e.position_a, "WELDER");
    EXPECT_EQ(e.emp_avail, Date(2026, 3, 16));
    EXPECT_EQ(e.emp_min_ra, Decimal::parse("14.5").value());
    EXPECT_EQ((std::vector<bool>{e.full_mon, e.full_tue, e.full_wed, e.full_thr, e.full_fri, e.full_sat, e.full_sun}),
              (std::vector<bool>{true, false, true, false, false, false, true}));
    EXPECT_EQ((std::vector<bool>{e.shift_1, e.shift_2, e.shift_3}), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(e.avil_tm_st, "08:00AM");
    EXPECT_EQ(e.avil_tm_fn, "05:30PM");
    EXPECT_EQ((std::vector<bool>{e.car, e.same_day, e.long_term, e.partime, e.fulltime, e.permjob, e.perm}),
              (std::vector<bool>{true, true, true, true, false, true, true}));
    EXPECT_FALSE(e.parttime) << "the non-resident flag is not the part-time answer";
    // Earlier jobs keep their places: the first and the fourth are filled, and the blank second is
    // not closed up. Dates, employer, address and pay must agree on the index, or one job would
    // show another's details.
    EXPECT_EQ(e.p_from_[0], Date(2020, 1, 6));
    EXPECT_EQ(e.p_to_[0], Date(2025, 12, 19));
    EXPECT_EQ(e.p_from_[3], Date(2001, 5, 1));
    EXPECT_EQ(e.p_to_[3], Date(2002, 6, 30));
    EXPECT_EQ(e.p_from_[1], Date());
    EXPECT_EQ(e.p_empl_[0], "ACME, INC.");
    EXPECT_EQ(e.p_empl_[3], "OLD SHOP");
    EXPECT_EQ(e.p_addr_[0], "1 PLANT RD");
    EXPECT_EQ(e.p_addr_[3], "9 ELM");
    EXPECT_EQ(e.p_super_[0], "J. DOE");
    EXPECT_EQ(e.p_posi_[0], "WELDER");
    EXPECT_EQ(e.p_leave_[0], "LAID OFF");
    EXPECT_EQ(e.p_pay_[0], Decimal::parse("18.25").value());
    EXPECT_EQ(e.p_pay_[3], Decimal::parse("7.5").value());
    // One line for the length of experience, then one a firm with five values between tabs.
    // Missing values keep their tabs, so Staff Inc is followed by four.
    EXPECT_EQ(e.tempexp, "Two years\nTemps Co\t1 First St\tPeoria\tIL\t61602\nStaff Inc\t\t\t\t");
    // Three schools, three values each. The empty second school stays as a line of two tabs, so
    // that State U is still read as the third.
    EXPECT_EQ(e.education, "Central High\tDiploma\t2004\n\t\t\nState U\tBA\t");
    EXPECT_EQ(e.emp_birth, Date());

    EXPECT_THAT(valuesOf(pradmin, &Pradmin::emp_name), ElementsAre("SMITH, ANN LEE."));
    const Premplo2 second = db.find(premplo2, &Premplo2::emp_number, "W00000007").value();
    EXPECT_EQ(second.empdate, today);
    const Prcontac contact = db.find(prcontac, &Prcontac::emp_number, "W00000007").value();
    EXPECT_EQ(contact.intials, "TES");
    EXPECT_EQ(contact.notes, "Applied On Line");
    EXPECT_EQ(contact.con_date, today);
    EXPECT_EQ(contact.con_time, "09:30:00");
    EXPECT_EQ(contact.prdocname, "");
    EXPECT_THAT(db.from(prcity).where(&Prcity::emp_number, "W00000007").all(),
                testing::Truly([](const std::vector<Prcity>& rows) {
                    return rows.size() == 2 && rows[0].city == "PEORIA" && rows[1].city == "DECATUR";
                }));
    // The check list row is written even though no skill was answered, while the custom screen row
    // is written only when the record id calls for one.
    EXPECT_TRUE(db.find(pallskill, &Pallskill::emp_number, "W00000007").has_value());
    EXPECT_FALSE(db.find(equery, &Equery::emp_number, "W00000007").has_value());
}

TEST_F(WebImportTest, FillsTheCheckListOrTheCustomScreenByTheRecordId)
{
    // Only screen A is defined, and only a few of its texts are filled, the last of them at index
    // 59 to cover the end of the array.
    Jskill screen;
    screen.wskill = "A";
    screen.title = "FORKLIFT SCREEN";
    screen.s[0] = "Trucks";
    screen.t[0] = "Sit-down";
    screen.t[59] = "Last item";
    add(jskill, screen);

    // The tenth character of the record id chooses the screen: none or a digit means the check
    // list, a letter means a custom screen, and a small a finds screen A. Applicant 3 names a
    // screen with no definition. Among the answers are a field that does not exist, one that would
    // move the row to another employee, and box 61 of a screen that ends at 60.
    const std::string answer =
        downloadText(currentForm(),
                     {{{"pk", "1"}, {"recordid", "000000001"}, {"lname", "Check"}, {"fname", "List"}},
                      {{"pk", "2"}, {"recordid", "000000002a"}, {"lname", "Own"}, {"fname", "Screen"}},
                      {{"pk", "3"}, {"recordid", "000000003Q"}, {"lname", "No"}, {"fname", "Definition"}},
                      {{"pk", "4"}, {"recordid", "0000000045"}, {"lname", "No"}, {"fname", "Answers"}}},
                     {{"1", "welder", "F"},
                      {"1", "wpm_s", "  65 words"},
                      {"1", "ltr_e", "none"},
                      {"1", "licnum", " d123-456 "},
                      {"1", "emp_number", "000000009"},
                      {"1", "nosuchskill", "T"},
                      {"2", "L1", "whatever"},
                      {"2", "l60", ""},
                      {"2", "welder", "T"},
                      {"2", "L61", "T"},
                      {"3", "L5", "T"}},
                     {});
    EXPECT_EQ(import(answer).imported, 4);

    const Pallskill list = db.find(pallskill, &Pallskill::emp_number, "W00000001").value();
    EXPECT_TRUE(list.welder) << "a logical answer is true whatever its value";
    // A number is taken from the start of the text, so "  65 words" gives 65, and text with no
    // number, such as none, gives 0.
    EXPECT_EQ(list.wpm_s, 65);
    EXPECT_EQ(list.ltr_e, 0);
    EXPECT_EQ(list.licnum, "D123-456");
    EXPECT_FALSE(db.find(pallskill, &Pallskill::emp_number, "000000009").has_value()) << "no answer moves the row";
    EXPECT_FALSE(db.find(equery, &Equery::emp_number, "W00000001").has_value());

    // The definition's title and texts are copied into the applicant's own row, next to the ticks.
    const Equery own = db.find(equery, &Equery::emp_number, "W00000002").value();
    EXPECT_EQ(own.wskill, "A");
    EXPECT_EQ(own.title, "FORKLIFT SCREEN");
    EXPECT_EQ(own.s[0], "Trucks");
    EXPECT_EQ(own.t[59], "Last item");
    // Boxes are named from 1 and stored from 0, so L1 is index 0 and l60 is index 59. An answer
    // ticks its box whatever its text, even an empty one.
    EXPECT_TRUE(own.l[0]);
    EXPECT_TRUE(own.l[59]);
    // Exactly two ticks prove that welder and L61 were passed over and did not land on some other
    // box.
    EXPECT_EQ(std::ranges::count(own.l, true), 2);
    const Pallskill ownList = db.find(pallskill, &Pallskill::emp_number, "W00000002").value();
    EXPECT_FALSE(ownList.welder) << "answers for a custom screen stay off the check list";

    // With no definition on file the letter and the ticks are still kept, and the title stays
    // blank.
    const Equery undefined = db.find(equery, &Equery::emp_number, "W00000003").value();
    EXPECT_EQ(undefined.wskill, "Q");
    EXPECT_EQ(undefined.title, "");
    EXPECT_TRUE(undefined.l[4]);
    EXPECT_FALSE(db.find(equery, &Equery::emp_number, "W00000004").has_value()) << "a digit is the check list";
}

TEST_F(WebImportTest, AsksAboutNamesAlreadyOnFile)
{
    // Small letters and outer blanks on file must not hide the match with SMITH, ANN.
    addEmployee("123456789", "  smith, ann ");
    // The name the import builds has a blank after the A, 27 characters in all against the 26 of
    // this one, and must still be found.
    addEmployee("123456780", "FEATHERSTONEHAUGH-SMYTH, A"); // as long a name as the index holds
    const std::string answer = downloadText(currentForm(),
                                            {{{"pk", "1"}, {"lname", "Smith"}, {"fname", "Ann"}},
                                             {{"pk", "2"}, {"lname", "Smith"}, {"fname", "Ann"}, {"mname", "B"}},
                                             {{"pk", "3"}, {"lname", "Roe"}, {"fname", "Jo"}},
                                             {{"pk", "4"}, {"lname", "ROE"}, {"fname", "JO"}},
                                             {{"pk", "5"}, {"lname", "Smith"}, {"fname", "Ann"}},
                                             {{"pk", "6"}, {"lname", "Featherstonehaugh-Smyth"}, {"fname", "A"}}},
                                            {}, {{"1", "Peoria"}});
    // Four questions for six applicants. The second has a middle name and so a different name, and
    // the third is new. The fourth matches the third, which this same import has just written, so
    // names have to be looked up applicant by applicant and not once at the start.
    const ImportOutcome outcome = importAnswering(answer, {false, true, true, true});
    EXPECT_THAT(asked, ElementsAre("SMITH, ANN", "ROE, JO", "SMITH, ANN", "FEATHERSTONEHAUGH-SMYTH, A"));
    EXPECT_EQ(outcome.imported, 5);
    EXPECT_EQ(outcome.declined, 1);
    EXPECT_FALSE(findEmployee(db, "W00000001")) << "Cancel writes nothing for it";
    EXPECT_FALSE(db.find(prcity, &Prcity::emp_number, "W00000001"));
    EXPECT_TRUE(findEmployee(db, "W00000002"));
    EXPECT_TRUE(findEmployee(db, "W00000004"));
    EXPECT_TRUE(findEmployee(db, "W00000005"));
}

TEST_F(WebImportTest, SkipsKeysThatMakeNoNumberAndNumbersOnFile)
{
    addEmployee("W00000002", "TAKEN, ALREADY");
    // The first key has nine digits where a number holds eight, and the second makes a number that
    // is taken. Neither stops the import: both are reported by name and the third applicant still
    // goes in.
    const std::string answer = downloadText(currentForm(),
                                            {{{"pk", "123456789"}, {"lname", "Long"}, {"fname", "Key"}},
                                             {{"pk", "2"}, {"lname", "Again"}, {"fname", "Sent"}},
                                             {{"pk", "3"}, {"lname", "Fine"}, {"fname", "One"}}},
                                            {}, {});
    const ImportOutcome outcome = import(answer);
    EXPECT_EQ(outcome.imported, 1);
    EXPECT_THAT(outcome.skipped, ElementsAre("LONG, KEY", "AGAIN, SENT"));
    EXPECT_EQ(employee("W00000002").emp_name, "TAKEN, ALREADY");
    // The employee on file with the same number has another name, so there is nothing to ask; a
    // number already in use is skipped without a question.
    EXPECT_TRUE(asked.empty());
}

TEST_F(WebImportTest, TheSecondServerAndTheOlderServiceDifferInTheirFields)
{
    Values ann = fullApplicant();
    // A small letter with no screen defined for it: the row is made all the same, with the letter
    // in capitals.
    ann["recordid"] = "000000001b";
    import(downloadText(currentForm(), {ann}, {{ "7", "L2", "T" }}, {}), ImportStyle::SecondServer, "");
    const Premploy second = employee("W00000007");
    EXPECT_EQ(second.alexpir, Date(2027, 12, 31));
    // The line with the length of experience, which the current style puts first, is missing here,
    // and the expiry date above is kept where the current style drops it.
    EXPECT_EQ(second.tempexp, "Temps Co\t1 First St\tPeoria\tIL\t61602\nStaff Inc\t\t\t\t");
    EXPECT_EQ(db.find(equery, &Equery::emp_number, "W00000007").value().wskill, "B") << "the letter is kept";
    EXPECT_EQ(db.find(prcontac, &Prcontac::emp_number, "W00000007").value().intials, "");

    // The older form sends dates and times in pieces, which the import has to join. The values
    // include pieces that make no real date, such as a thirteenth month, and a key of seven
    // digits, one more than WEB numbers hold.
    const std::vector<Values> older{
        {{"pk", "42"},
         {"lname", "Old"},
         {"fname", "Form"},
         {"emp_phone", "217-555-0101 x"},
         {"emrg_tele", "555-0199"},
         {"alexpir", "30022027"},
         {"emp_avl_m", "3"},
         {"emp_avl_d", "16"},
         {"emp_avl_y", "2026"},
         {"avil_st_hr", "08"},
         {"avil_st_mi", "00"},
         {"avil_st_am", "AM"},
         {"avil_fr_hr", "5"},
         {"avil_fr_mi", "30"},
         {"avil_fr_am", "PM"},
         {"p_frm_1_m", "6"},
         {"p_frm_1_y", "2019"},
         {"p_to_1_m", "13"},
         {"p_to_1_y", "2020"},
         {"p_frm_2_m", "1"},
         {"p_frm_2_y", "1900"},
         {"tempexp", "T"},
         {"t_firm_1", "Temps Co"}},
        {{"pk", "43"}, {"lname", "Without"}, {"fname", "Experience"}, {"emp_avl_m", "3"}, {"emp_avl_y", "2026"}},
        {{"pk", "1234567"}, {"lname", "Too"}, {"fname", "Long"}}};
    const ImportOutcome outcome =
        import(downloadText(olderForm(), older, {{"42", "welder", "T"}}, {{"42", "Peoria"}}), ImportStyle::Older);
    EXPECT_THAT(outcome.skipped, ElementsAre("TOO, LONG"));
    const Premploy old = employee("WEB42");
    EXPECT_EQ(old.emp_phone, "(217)555-0101");
    EXPECT_EQ(old.phone2, "");
    EXPECT_EQ(old.emrg_tele, "555-0199") << "as it came";
    EXPECT_EQ(old.alexpir, Date()) << "there is no February 30";
    EXPECT_EQ(old.emp_avail, Date(2026, 3, 16));
    // The pieces are joined as they come, so the hour 08 keeps its zero and the hour 5 gets none.
    EXPECT_EQ(old.avil_tm_st, "08:00AM");
    EXPECT_EQ(old.avil_tm_fn, "5:30PM");
    // A month and a year alone give the first day of that month.
    EXPECT_EQ(old.p_from_[0], Date(2019, 6, 1));
    EXPECT_EQ(old.p_to_[0], Date()) << "no thirteenth month";
    EXPECT_EQ(old.p_from_[1], Date()) << "not after January 1, 1900";
    // The T answer gives a line for each of two firms, with the tabs kept for the empty one;
    // without that answer the text is NONE, as for the next applicant.
    EXPECT_EQ(old.tempexp, "Temps Co\t\t\t\t\n\t\t\t\t");
    EXPECT_EQ(employee("WEB43").tempexp, "NONE");
    EXPECT_EQ(employee("WEB43").emp_avail, Date()) << "a blank day gives no date";
    EXPECT_TRUE(db.find(pallskill, &Pallskill::emp_number, "WEB42").value().welder);
    EXPECT_EQ(db.find(prcity, &Prcity::emp_number, "WEB42").value().city, "PEORIA");
}

TEST_F(WebImportTest, AnApplicantTooLongForTheEmployeeFileIsRefusedBeforeAnythingIsWritten)
{
    const std::string before = dump(db);
    // The first applicant is sound. The second makes the whole download fail, so the first must
    // not be written either, which the comparison of the two dumps shows.
    const std::vector<Values> applicants{
        fullApplicant(), {{"pk", "8"}, {"lname", std::string(35, 'l')}, {"fname", std::string(20, 'f')}}};
    EXPECT_THAT([&] { import(downloadText(currentForm(), applicants, {}, {})); },
                testing::ThrowsMessage<Refusal>(HasSubstr("line 3 of the applicants")));
    EXPECT_THAT(
        [&] {
            import(downloadText(currentForm(), {fullApplicant()}, {}, {{ "7", std::string(100, 'c') }}));
        },
        testing::ThrowsMessage<Refusal>(HasSubstr("line 2 of the cities")));
    EXPECT_EQ(dump(db), before);

    // 20 letters, a comma, a blank and 4 letters make exactly the 26 characters that fit.
    const Values fits{{"pk", "9"}, {"lname", std::string(20, 'l')}, {"fname", "anne"}};
    EXPECT_EQ(import(downloadText(currentForm(), {fits}, {}, {})).imported, 1);
    EXPECT_EQ(employee("W00000009").emp_name, std::string(20, 'L') + ", ANNE");
}

TEST_F(WebImportTest, AnApplicantIsWrittenWholeOrNotAtAll)
{
    // The definition and the record id ending in A bring in the custom screen, so that its row is
    // among the writes that may fail.
    Jskill screen;
    screen.wskill = "A";
    add(jskill, screen);
    Values ann = fullApplicant();
    ann["recordid"] = "000000001A";
    const std::string answer =
        downloadText(currentForm(), {ann}, {{"7", "L3", "T"}}, {{"7", "Peoria"}, {"7", "Decatur"}});
    const int writes = failAtEveryWrite(db, [&] { import(answer); });
    // At least eight writes: the employee, pradmin, premplo2, prcontac, pallskill and equery rows
    // and the two cities. A lower count would mean that some of them were not put to the test.
    EXPECT_GE(writes, 8);
}

TEST(WebDownloadFiles, AreWrittenAndTheWorkTablesRefilled)
{
    TempFolder folder;
    const Database home = openHome(folder.path());
    const std::string answer = downloadText(currentForm(), {fullApplicant()}, {{"7", "welder", "T"}}, {{"7", "A"}});
    keepDownload(home, cutDownload(currentForm(), answer));
    // Keeping the same download a second time must replace the first; if rows were added, each
    // count below would be 2.
    keepDownload(home, cutDownload(currentForm(), answer));
    const Download kept = keptDownload(home);
    EXPECT_EQ(kept.applicants.size(), 1u);
    EXPECT_EQ(kept.skills.size(), 1u);
    EXPECT_EQ(kept.cities.size(), 1u);
    EXPECT_EQ(readFile(folder / "skills_table.txt"), "pk,skill,value\r\n7,welder,T\r\n");
    EXPECT_EQ(readFile(folder / "cities_table.txt"), "pk,city\r\n7,A\r\n");
    // The file holds the text as received, with the blank after smith that is gone from the last
    // name once the record is read.
    EXPECT_THAT(readFile(folder / "master_table.txt"), HasSubstr("7,WEB000012 , smith ,ann,lee,"));
}

} // namespace
} // namespace talvs::outside
