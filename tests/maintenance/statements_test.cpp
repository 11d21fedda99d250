/*
 * Runs statements given as text against a workspace and checks the data, the scratch sheet or the
 * message that results. A use statement makes a live table current and a select makes a detached
 * copy current; replace, delete and append then act on whatever is current. The fixture owns the
 * sheet, the open data sets and the list of screens, and its workspace works on them, so a test
 * can read there what a statement did. The last two tests save sheets to files and restore them,
 * without running statements.
 */
#include "data/contacts.h"
#include "data/users.h"
#include "maintenance/statements.h"
#include "platform/core/files.h"
#include "support/agency.h"
#include "support/temp_folder.h"

namespace talvs::maintenance {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// std::string's own constructor repeats a single char, but an accented letter takes several bytes
// in UTF-8, so the whole text is appended count times. A count of zero or less gives an empty
// string.
std::string repeated(std::string_view text, int count)
{
    std::string made;
    while (count-- > 0)
        made += text;
    return made;
}

class Statements : public AgencyTest {
protected:
    Statements()
    {
        // One contact is from 2024 and two are from 2025, so a limit of 1/1/2025 leaves out the
        // first and takes the other two. contacts keeps them in this order.
        for (const auto& [number, day] :
             {std::pair{"100", Date(2024, 5, 1)}, {"200", Date(2025, 6, 1)}, {"300", Date(2025, 7, 1)}})
            contacts.push_back(add(prcontac, {.emp_number = number, .con_date = day}));
    }

    void run(const std::string& statement) { runStatement(space, statement); }
    /// The message of a rejected statement.
    std::string rejection(const std::string& statement)
    {
        // The dump is taken before the statement runs, so that the handler can show that the
        // refusal left the database as it was. It does not cover the sheet or a copy; tests that
        // care about those check them separately.
        const std::string before = dump(db);
        try {
            run(statement);
        } catch (const ExpressionError& error) {
            EXPECT_EQ(dump(db), before) << statement;
            return error.what();
        }
        // ADD_FAILURE does not end the function, so a text has to be returned; the empty one then
        // fails the caller's matcher as well.
        ADD_FAILURE() << statement << " was not rejected";
        return {};
    }
    // Reads the current data set afresh on each call and gives the displayed texts in the set's
    // own row order, with "" for an empty value. A use or select must have run before, since there
    // has to be current data.
    std::vector<std::string> column(const std::string& name)
    {
        std::vector<std::string> values;
        for (const AnyRecord& row : space.currentData()->records(db))
            values.push_back(row.get(name).display());
        return values;
    }

    std::vector<Prcontac> contacts;
    Sheet sheet;
    std::map<std::string, Dataset> open;
    std::vector<std::string> screensOpened;
    // Declared last because it is built from the members above it. Opening a screen is replaced by
    // noting its name, so a do statement needs no real screen.
    Workspace space{.db = db, .sheet = sheet, .open = open, .openScreen = [this](const std::string& name) {
                        screensOpened.push_back(name);
                    }};
};

TEST_F(Statements, ReplaceDeleteAndAppendWriteTheLiveTable)
{
    const std::string before = dump(db);
    run("USE prcontac");
    // The expression is worked out for each row: left(emp_number, 3) gives "200" in one row and
    // "300" in the other. The row from 2024 fails the condition and keeps its empty values.
    run("replace con_time with \"09:00\", intials with left(emp_number, 3) for con_date >= {1/1/2025}");
    EXPECT_THAT(column("con_time"), ElementsAre("", "09:00", "09:00"));
    EXPECT_THAT(column("intials"), ElementsAre("", "200", "300"));
    EXPECT_EQ(stored(prcontac, contacts[0]).con_time, "") << "the first row is as it was";

    run("delete for emp_number = '200'");
    EXPECT_THAT(column("emp_number"), ElementsAre("100", "300"));
    run("append blank");
    EXPECT_THAT(column("emp_number"), ElementsAre("100", "300", ""));

    // Only the rows in the window's view are taken.
    space.inView = [&](const Record& row) { return row.rowId == contacts[0].rowId; };
    // With no "for" part, the view alone limits the statement: one row of three becomes "ONE",
    // which just fits the column's 3 characters.
    run("replace intials with 'ONE'");
    EXPECT_THAT(column("intials"), ElementsAre("ONE", "300", ""));
    // This also proves that dump notices such writes, on which the comparison in rejection
    // depends.
    EXPECT_NE(dump(db), before);
}

TEST_F(Statements, SelectMakesACopyThatLeavesTheTableAlone)
{
    run("select emp_number, con_date from prcontac where con_date > {1/1/2025} order by emp_number desc into recent");
    EXPECT_EQ(space.current, "recent");
    EXPECT_FALSE(space.currentData()->isLive());
    EXPECT_THAT(column("emp_number"), ElementsAre("300", "200"));
    // Taken after the select, so the comparison below covers the replace, append and delete made
    // on the copy.
    const std::string before = dump(db);
    run("replace emp_number with 'COPY'");
    run("append blank");
    EXPECT_THAT(column("emp_number"), ElementsAre("COPY", "COPY", ""));
    // Of the rows "COPY", "COPY" and "", the condition matches the blank one, which leaves 2.
    run("delete for empty(emp_number)");
    EXPECT_EQ(column("emp_number").size(), 2u);
    EXPECT_EQ(dump(db), before);

    // The star stands for the columns of the source, and recent has just the two that were
    // selected into it, not those of prcontac.
    run("select * from recent into again");
    EXPECT_EQ(space.currentData()->type().columns().size(), 2u);
}

TEST_F(Statements, AssignmentsSetTheScratchVariablesAndDoOpensAScreen)
{
    run("var3 = 2 * 21");
    // The names do not count alike: str and maltprog start at 1, var and yes at 0. So str10 is
    // str[9] and maltprog21 is lines[20], but var3 is var[3] and yes0 is yes[0]. alltrim takes off
    // any blanks that str puts around 42.
    run("str10 = 'abc' + alltrim(str(var3))");
    run("yes0 = var3 > 40");
    run("maltprog21 = \"var1 = 5\"");
    EXPECT_EQ(sheet.var[3], Decimal(42));
    EXPECT_EQ(sheet.str[9], "abc42");
    EXPECT_TRUE(sheet.yes[0]);
    EXPECT_EQ(sheet.lines[20], "var1 = 5");
    run("do employee");
    EXPECT_THAT(screensOpened, ElementsAre("employee"));
}

TEST_F(Statements, ARejectedStatementSaysWhyAndWhereAndChangesNothing)
{
    EXPECT_THAT(rejection("frobnicate prcontac"), HasSubstr("This is no statement that can be run"));
    // This has to come before the use statement below, because the message depends on no data
    // being open.
    EXPECT_THAT(rejection("replace con_time with 'x'"), HasSubstr("No data is open"));
    EXPECT_THAT(rejection("use nothing"), HasSubstr("There is no table named nothing"));
    run("use prcontac");
    EXPECT_THAT(rejection("replace nosuch with 1"), HasSubstr("prcontac has no column named nosuch"));
    EXPECT_THAT(rejection("replace con_time with 'x' for con_date > "), HasSubstr("A value is missing"));
    EXPECT_THAT(rejection("replace con_time with"), HasSubstr("An expression is missing"));
    EXPECT_THAT(rejection("var1 = 'text'"), HasSubstr("The value is not a number"));
    EXPECT_THAT(rejection("select * from prcontac into prcontac"), HasSubstr("cannot take the name of a table"));
    EXPECT_THAT(rejection("delete emp_number"), HasSubstr("Only \"for\""));
    // A failure part-way leaves every row as it was: each writing statement is one transaction.
    EXPECT_THAT(rejection("replace con_time with 'x', intials with 1 / 'a'"), Not(testing::IsEmpty()));

    // A text too long for its column is refused with the column named, in the table or in a copy: nothing is cut.
    EXPECT_THAT(rejection("replace con_time with 'TWELVE-THIRTY PM'"),
                HasSubstr("The text \"TWELVE-THIRTY PM\" is too long for con_time, which holds 8 characters"));
    // '09:00' fits con_time, but 'ABCDEF' has 6 characters for a column of 3. The unchanged dump
    // shows that the good half was not written either.
    EXPECT_THAT(rejection("replace con_time with '09:00', intials with 'ABCDEF' for emp_number = '300'"),
                HasSubstr("The text \"ABCDEF\" is too long for intials, which holds 3 characters. (at character"));
    run("select emp_number, intials from prcontac into copied");
    // The text is put together from two parts that would fit alone, so the length has to be judged
    // on the result, 6 characters, and not on the literals.
    EXPECT_THAT(rejection("replace intials with 'ABC' + 'DEF'"), HasSubstr("too long for intials"));
    // The copy is outside the database dump, so its rows are read here to show that they are
    // unchanged.
    EXPECT_THAT(column("intials"), ElementsAre("", "", ""));
}

TEST_F(Statements, ATextOrLineLongerThanTheSheetHoldsIsRefusedWithItsNameAndLength)
{
    // Both places are filled first, so that a refused assignment that emptied or cut them would
    // show.
    run("str1 = 'kept'");
    run("maltprog3 = 'kept'");
    EXPECT_THAT(rejection("str1 = replicate('x', 256)"),
                HasSubstr("A text of 256 characters is too long for str1, which holds 255 characters."));
    EXPECT_THAT(rejection("MALTPROG3 = replicate('\u00e9', 300)"),
                HasSubstr("A text of 300 characters is too long for maltprog3, which holds 255 characters."));
    EXPECT_EQ(sheet.str[0], "kept");
    EXPECT_EQ(sheet.lines[2], "kept");

    // The bound counts characters, and blanks at the end do not count.
    run("str1 = replicate('\u00e9', 255)");
    EXPECT_EQ(sheet.str[0], repeated("\u00e9", 255));
    // The value has 265 characters, but the last 10 are blanks and are dropped, which leaves
    // exactly 255.
    run("maltprog3 = replicate('x', 255) + space(10)");
    EXPECT_EQ(sheet.lines[2], std::string(255, 'x'));
    run("str2 = 'a  '");
    EXPECT_EQ(sheet.str[1], "a  ") << "a text that fits keeps its blanks";
}

TEST_F(Statements, NeverShowOrCopyTheUsersPasswords)
{
    addUser("MARY");
    // A star must leave the password out, since later statements can read any column a copy has.
    run("select * from datadict into users");
    for (const ColumnInfo& column : space.currentData()->type().columns())
        EXPECT_NE(column.name, "password");
    run("use datadict");
    EXPECT_THAT(rejection("replace password with 'x'"), HasSubstr("has no column named password"));
    EXPECT_THAT(rejection("str1 = password"), HasSubstr("password"));
}

TEST_F(Statements, ASavedSheetComesBackWithoutItsNumbers)
{
    TempFolder folder;
    const auto file = folder.path() / "month end.cpg";
    // Every line gets a text of its own, so lines that were swapped or shifted on the way would
    // show.
    for (std::size_t i = 0; i < sheetLines; ++i)
        sheet.lines[i] = "var1 = " + std::to_string(i);
    sheet.str[9] = "last text";
    sheet.yes[0] = true;
    sheet.yes[9] = true;
    sheet.fields = "emp_number, con_date";
    sheet.var[3] = Decimal(7);
    saveSheet(file, sheet);

    Sheet restored;
    // Set to something other than the saved 7: the restore must neither bring the 7 back nor clear
    // the 1 already there.
    restored.var[3] = Decimal(1);
    restoreSheet(file, restored);
    EXPECT_EQ(restored.lines, sheet.lines);
    EXPECT_EQ(restored.str, sheet.str);
    EXPECT_EQ(restored.yes, sheet.yes);
    EXPECT_EQ(restored.fields, sheet.fields);
    EXPECT_EQ(restored.var[3], Decimal(1));

    // A file cannot set anything but the sheet's own names.
    writeFile(file, "maltprog = \"use prcontac\"\nMSecur200 = true\nrights = \"all\"\nmaltyes1 = true\n");
    Sheet other;
    // The file just written does not mention this text, and the restore must empty it rather than
    // let it stay.
    other.str[0] = "gone";
    restoreSheet(file, other);
    EXPECT_EQ(other.lines[0], "use prcontac");
    EXPECT_TRUE(other.yes[1]);
    EXPECT_EQ(other.str[0], "");

    // A file that cannot be read changes nothing.
    writeFile(file, "maltprog = \"use\nmaltyes1 = true\n");
    EXPECT_THROW(restoreSheet(file, other), Refusal);
    EXPECT_EQ(other.lines[0], "use prcontac");
    EXPECT_TRUE(other.yes[1]);

    Sheet missing;
    missing.lines[1] = "kept";
    missing.str[0] = "gone";
    // A file that does not exist raises no error. The lines stay as they are, but the texts are
    // emptied.
    restoreSheet(folder.path() / "none.cpg", missing);
    EXPECT_EQ(missing.lines[1], "kept");
    EXPECT_EQ(missing.str[0], "");
}

TEST_F(Statements, ASavedSheetWithAValueLongerThanTheSheetHoldsIsRefusedWhole)
{
    TempFolder folder;
    const auto file = folder.path() / "long.cpg";
    // This local sheet hides the fixture's member of the same name. It holds values that are all
    // acceptable and is the base to which each case adds one that is too long.
    Sheet sheet;
    sheet.lines[0] = "use prcontac";
    sheet.lines[1] = "replace notes with str1";
    sheet.str[1] = "second";
    sheet.yes[1] = true;
    sheet.fields = "notes";
    struct Case {
        std::size_t line, text; // the line or the text that is too long, or past the end for none
        int characters;
        const char* name;
    };
    // A line below sheetLines selects a program line, and the text index is then not used; a line
    // equal to sheetLines selects the text instead. Index 0 is named maltprog without a number,
    // index 29 is maltprog30, and text 9 is maltstr10. 256 is the shortest length refused.
    for (const Case& over : {Case{0, 10, 278, "maltprog"}, Case{29, 10, 256, "maltprog30"},
                             Case{sheetLines, 0, 300, "maltstr1"}, Case{sheetLines, 9, 256, "maltstr10"}}) {
        Sheet saved = sheet;
        // The accented letter makes bytes and characters differ: for 256 it is 255 times x and one
        // more character, which is 257 bytes in UTF-8. The message must give 256.
        const std::string value = std::string(static_cast<std::size_t>(over.characters) - 1, 'x') + "\u00e9";
        (over.line < sheetLines ? saved.lines[over.line] : saved.str[over.text]) = value;
        saveSheet(file, saved);

        Sheet open;
        open.lines[2] = "before";
        open.str[0] = "before";
        open.var[1] = Decimal(3);
        const Sheet before = open;
        try {
            restoreSheet(file, open);
            ADD_FAILURE() << over.name << " was restored";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(std::string(refusal.what()),
                      "long.cpg is not restored, and nothing of it runs. A text of " + std::to_string(over.characters) +
                          " characters is too long for " + over.name + ", which holds 255 characters.");
        }
        EXPECT_EQ(open.lines, before.lines) << over.name;
        EXPECT_EQ(open.str, before.str) << over.name;
        EXPECT_EQ(open.yes, before.yes) << over.name;
        EXPECT_EQ(open.fields, before.fields) << over.name;
    }

    // Exactly 255 characters come back whole, and so does a field list of any length.
    Sheet saved = sheet;
    // 254 times x and the accented letter are 255 characters but 256 bytes in UTF-8, so a limit
    // counted in bytes would wrongly refuse this line.
    saved.lines[20] = std::string(254, 'x') + "\u00e9";
    saved.str[0] = saved.lines[20];
    saved.fields = std::string(400, 'f');
    saveSheet(file, saved);
    Sheet restored;
    restoreSheet(file, restored);
    EXPECT_EQ(restored.lines, saved.lines);
    EXPECT_EQ(restored.str, saved.str);
    EXPECT_EQ(restored.fields, saved.fields);
}

} // namespace
} // namespace talvs::maintenance
