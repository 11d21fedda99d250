#pragma once

#include "platform/store/table.h"

// The tables that every database has besides those of its schema.
namespace talvs::store {

/// How a column is stored, which the engine's own types do not tell: SQLite knows nothing of places.
struct StoredColumn : Record {
    RECORD(StoredColumn);
    COLUMN(table, Text<63>);
    COLUMN(name, Text<63>);
    COLUMN(kind, Integer<2>);
    COLUMN(width, Integer<9>);
    COLUMN(places, Integer<2>);
};

struct StoredSetting : Record {
    RECORD(StoredSetting);
    COLUMN(name, Memo);
    COLUMN(type, Integer<2>);
    COLUMN(value, Bytes); // a text as it is; a number, a flag or a date's serial in digits
};

struct Counter : Record {
    RECORD(Counter);
    COLUMN(name, Memo);
    COLUMN(last, Integer<18>);
};

inline const Table<StoredColumn> storedColumns{"talvs_columns"};
inline const Table<StoredSetting> storedSettings{"talvs_settings", {Index{&StoredSetting::name}}};
inline const Table<Counter> counters{"talvs_counters", {Index{&Counter::name}}};

} // namespace talvs::store
