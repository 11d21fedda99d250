#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace talvs {

/// The automated calling product's database, as the program reaches it: the SQLite ODBC driver, registered as the
/// data source "Callservice Database" in a definitions file of the test program's own, over a file that holds the
/// product's seven tables, emptied for each test. Contact and job ids are numbered by the database.
class CallServiceProduct {
public:
    CallServiceProduct();
    CallServiceProduct(const CallServiceProduct&) = delete;

    /// The file behind the data source.
    static std::filesystem::path file();

    /// Runs statements directly on the file, as the product itself would.
    void execute(const std::string& sql) const;
    /// The rows of a query, a value as its text; nothing for NULL.
    std::vector<std::vector<std::optional<std::string>>> rows(const std::string& sql) const;
    /// The same, NULL as "NULL", each row's values joined by "|".
    std::vector<std::string> lines(const std::string& sql) const;

    /// Holds the file's write lock, as a product busy with it does, until release().
    void hold() const;
    void release() const;
};

} // namespace talvs
