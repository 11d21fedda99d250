#pragma once

#include "platform/store/table.h"

// The tables that every database has besides those of its schema.
namespace talvs::store {

/// How a column is stored, which the engine's own types do not tell: SQLite knows nothing of places.
struct StoredColumn : Record {
    RECORD(StoredColumn);
    COLUMN(table, Text<63>);    // the table
    COLUMN(name, Text<63>);     // the column
    COLUMN(kind, Integer<2>);   // its Kind
    COLUMN(width, Integer<9>);  // characters or digits
    COLUMN(places, Integer<2>); // decimal places
};

struct StoredSetting : Record {
    RECORD(StoredSetting);
    COLUMN(name, Memo);       // the setting's name
    COLUMN(type, Integer<2>); // the Value type that it holds
    COLUMN(value, Bytes);     // a text as it is; a number, a flag or a date's serial in digits
};

struct Counter : Record {
    RECORD(Counter);
    COLUMN(name, Memo);        // the counter's name
    COLUMN(last, Integer<18>); // the last number drawn
};

inline const Table<StoredColumn> storedColumns{"talvs_columns"};
inline const Table<StoredSetting> storedSettings{"talvs_settings", {Index{&StoredSetting::name}}};
inline const Table<Counter> counters{"talvs_counters", {Index{&Counter::name}}};

} // namespace talvs::store
