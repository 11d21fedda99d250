#pragma once

#include "platform/store/database.h"

// The tables that only the client screens use.
namespace talvs {

/// A job title that a client employs.
struct Aradskl : Record {
    RECORD(Aradskl);
    COLUMN(number, Text<10>); // the client
    COLUMN(sname, Text<40>);  // a name of `addskill`
};
extern const Table<Aradskl> aradskl;

} // namespace talvs
