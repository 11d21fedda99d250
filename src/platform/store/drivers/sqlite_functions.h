#pragma once

struct sqlite3;

namespace talvs::store {

/// Makes known to a connection the functions that the store's statements and its indexes call (`talvs_upper`,
/// `talvs_trimmed`, `talvs_val`, `talvs_digits`). A connection of another program to a store's file needs them too:
/// without them it can read the file but not write a table whose index is made by one. Returns SQLite's status.
int defineStoreFunctions(sqlite3* connection);

} // namespace talvs::store
