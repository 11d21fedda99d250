#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Word-processor documents in the Office Open XML form (.docx): a zip of XML parts. Every change is written to a new
// file beside the one it replaces and then renamed over it, so that a reader finds the old document or the new one.
namespace talvs::docx {

/// Whether the file is such a document: a zip that holds its main part. Binary .doc files and RTF are not.
bool isWordDocument(const std::filesystem::path& file);

/// A value for a bookmark. Line breaks in it become line breaks of the document, tabs its tabs.
struct BookmarkValue {
    std::string bookmark;
    std::string value;
};

/// Copies the document to `copy`, putting each value where its bookmark stands, in the order given: the first value
/// for a bookmark replaces whatever text the bookmark encloses, and a later one for the same bookmark follows it.
/// An existing copy is replaced. Throws Refusal naming the file when it is not such a document or lacks a bookmark,
/// and FileError when it cannot be read or the copy written; nothing is written then.
void fillBookmarks(const std::filesystem::path& document, const std::filesystem::path& copy,
                   const std::vector<BookmarkValue>& values);

/// Writes an empty document. Throws FileError.
void writeBlankDocument(const std::filesystem::path& file);

/// What a form-letter mail merge over an ODBC data source keeps in its main document.
struct OdbcMailMerge {
    std::string connection; // the connection string
    std::string statement;  // the query whose rows are the letters
};

/// Makes the document the main document of a form-letter merge over that data source, replacing any merge settings
/// that it had; a missing document is first made blank. Throws as fillBookmarks().
void linkMailMerge(const std::filesystem::path& document, const OdbcMailMerge& merge);

} // namespace talvs::docx
