#pragma once

#include "platform/printing/report.h"

// Where layouts are kept: inside the program, and in the Reports folder of a company's data directory.
// Names match whatever their case.
namespace talvs {

inline constexpr const char* layoutExtension = ".toml";

struct LayoutText {
    std::string fileName;
    std::string text;
};

std::filesystem::path reportsFolder(const std::filesystem::path& dataDirectory);
/// The company's own copy, when it has one.
std::optional<std::filesystem::path> companyLayoutFile(const std::filesystem::path& dataDirectory,
                                                       std::string_view name);
/// The standard layouts and the company's own, in lower case and in order.
std::vector<std::string> layoutNames(const std::filesystem::path& dataDirectory = {});
/// The layout that the report is printed with. Throws Refusal when there is none.
LayoutText findLayout(const Report& report, const std::filesystem::path& dataDirectory);
void saveCompanyLayout(const std::filesystem::path& dataDirectory, std::string_view name, std::string_view text);

} // namespace talvs
