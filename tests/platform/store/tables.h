#pragma once

#include "support/test_database.h"

#include <gmock/gmock.h>

// The small schema that the store's tests share.
namespace talvs::store_test {

struct Entry : Record {
    RECORD(Entry);
    COLUMN(code, Text<6>);
    COLUMN(name, Text<20>);
    COLUMN(amount, Money);
    COLUMN(rate, Number<8, 4>);
    COLUMN(units, Integer<5>);
    COLUMN(day, Date);
    COLUMN(stamp, DateTime);
    COLUMN(paid, Flag);
    COLUMN(note, Memo);
    COLUMN(picture, Bytes);
    COLUMN(class_, Text<1>);
    COLUMNS(hours, 3, Number<5, 2>);
};

struct Account : Record {
    RECORD(Account);
    COLUMN(code, Text<6>);
    COLUMN(name, CutText<4>); // a copy of the beginning of a longer name
    COLUMN(rate, Number<4, 2>);
};

inline const Table<Entry> entries{"entries",
                                  {Index{&Entry::code, &Entry::day}, Index{upper(col(&Entry::name))},
                                   Index{val(col(&Entry::code))}, Index{&Entry::amount}}};
inline const Table<Entry> history{"history"};
inline const Table<Account> accounts{"accounts", {Index{&Account::code}}};
inline const Schema schema{1, {&entries, &history, &accounts}};
inline const LockName posting{"posting"};
inline const LockName anotherPosting{"another posting"};

class StoreTest : public testing::Test {
protected:
    std::vector<Entry> add(std::vector<Entry> rows)
    {
        db.insertAll(entries, rows);
        return rows;
    }

    TestDatabase db{schema};
};

/// Matches a function that throws E with that text in its message.
template <class E>
auto Says(const std::string& text)
{
    return testing::ThrowsMessage<E>(testing::HasSubstr(text));
}

} // namespace talvs::store_test
