/*
 * Gives the form tests a common ground: a table of parts in a test database, a window over that
 * table, and a driver that works the windows. Each test starts with three parts, inserted as B, A,
 * C but read by code, so Washer (A) is row 0, Bolt row 1 and Nut row 2. Actions write words into a
 * shared log, and a test takes them out with noted() to check their order.
 */
#pragma once

#include "platform/forms/kit.h"
#include "support/driver.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace talvs::forms_test {

using testing::ElementsAre;
using testing::HasSubstr;

struct Part : Record {
    RECORD(Part);
    COLUMN(code, Text<6>);
    COLUMN(name, Text<30>);
    COLUMN(price, Money);
    COLUMN(since, Date);
    COLUMN(stocked, Flag);
    COLUMN(shelf, Text<1>);
    COLUMN(phone, Text<10>);
    COLUMN(notes, Memo);
};

inline const Table<Part> parts{"parts", {Index{&Part::code}, Index{&Part::name}}};
inline const Schema schema{1, {&parts}};

/// A window over the parts, by code. It grants every right but `withheld`.
class PartsForm : public Form {
public:
    static constexpr int withheld = 7;

    PartsForm(const Database& db, const std::string& title, const std::function<Item(PartsForm&)>& contents)
        : Form(db, title)
    {
        // Runs in the body, when rows is already built, so that the callback can bind its controls
        // to form.rows.
        setContents(contents(*this));
    }

    bool permits(int right) const override { return right != withheld; }
    void demand(int right) const override
    {
        if (!permits(right))
            throw Refusal("Not allowed");
    }

    Cursor<Part> rows{*this, parts, {&Part::code}};
};

class FormsTest : public testing::Test {
protected:
    FormsTest()
    {
        db.insert(parts, {.code = "B", .name = "Bolt", .price = 1250.5_d, .since = Date(2026, 1, 15), .shelf = "U"});
        db.insert(parts, {.code = "A", .name = "Washer", .price = 0.25_d, .stocked = true, .shelf = "L"});
        db.insert(parts, {.code = "C", .name = "Nut", .price = 3, .since = Date(2025, 12, 1)});
    }

    PartsForm& open(const std::function<Item(PartsForm&)>& contents, const std::string& title = "Parts")
    {
        return ui.open<PartsForm>(db, title, contents);
    }

    Part stored(const std::string& code) const { return db.find(parts, &Part::code, code).value(); }

    /// An action that writes a word into `log`.
    Action note(const std::string& word)
    {
        // The word is copied, since the action may run after note() has returned.
        return [this, word] { log.push_back(word); };
    }

    /// What has been noted since the last look.
    Texts noted() { return std::exchange(log, {}); }

    // Declared first and so destroyed last: the driver goes before the log and the database.
    TestDatabase db{schema};
    Texts log;
    Driver ui;
};

} // namespace talvs::forms_test
