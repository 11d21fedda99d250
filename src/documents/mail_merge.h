#pragma once

#include "platform/store/database.h"
#include "platform/store/result_file.h"

#include <filesystem>

// The mail merge: data sets of employees, assignments or clients, written as result files in the workstation's
// folder, and a word-processor main document linked to one of them through an ODBC data source.
namespace talvs::documents {

/// A proper-case name "Doe, Jane Marie" as first name, middle initial and last name, the names cut to `width`.
struct SplitName {
    std::string fname;
    std::string mname;
    std::string lname;
};
SplitName splitName(std::string_view name, int width);

/// "mm/dd/yyyy"; empty for no date.
std::string shortBirthDate(Date date);
/// The employee data set's long form, "January  5, 1980", and the assignment data set's, "January,  5 1980".
std::string employeeBirthDay(Date date);
std::string assignmentBirthDay(Date date);

enum class DataSet { Employees, Assignments, JobOrders, Clients };
/// The file that a data set is written to: qbeemploy.db, qbeassg.db or qbeclient.db in the workstation's folder.
std::filesystem::path dataSetPath(DataSet set, const std::filesystem::path& home);

/// Builds the data set, first bringing the clients' contacts up to date from their departments for every set but
/// the employees'. Every row's ok is false. Throws Refusal or FileError.
ResultFile buildDataSet(const Database& db, DataSet set, const std::filesystem::path& home);

/// The rows within the data set's filter, copied to a file of that name with the extension .mrg. Throws Refusal or
/// FileError.
ResultFile saveFinalDataSet(const ResultFile& data, std::filesystem::path file);

/// The user data source through which the word processor reads a data set.
constexpr const char* mailMergeSource = "TALVS Mail Merge";
/// The ODBC driver of the data-set files.
constexpr const char* dataSetDriver = "SQLite3";

/// "DSN={...};Database={...};". Throws Refusal for a path that holds a brace or a NUL.
std::string mailMergeConnection(const std::filesystem::path& dataSet);
/// "Select ", the quoted column names joined by commas, " from " and the quoted table name.
std::string mailMergeStatement(const ResultFile& data);

/// The main document when the box names none.
constexpr const char* blankMainDocument = "Document1.docx";

/// Registers the data source for the data set and makes the main document (made blank when missing) a form letter
/// over it. Throws Refusal when the data source cannot be registered, naming the driver, or the document is not one
/// that can be read; nothing is written then.
void linkMainDocument(const ResultFile& data, const std::filesystem::path& mainDocument);

} // namespace talvs::documents
