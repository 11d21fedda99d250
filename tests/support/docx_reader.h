#pragma once

#include "platform/core/text.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>

namespace talvs {

/// Runs docx_tool.py (DOCX_TOOL_SCRIPT), which makes and reads documents with code of its own, and gives the lines
/// that it prints.
inline std::vector<std::string> docxTool(const QStringList& arguments)
{
    QProcess python;
    python.start("python3", QStringList{DOCX_TOOL_SCRIPT} + arguments);
    EXPECT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.readAllStandardError().toStdString(), "");
    std::vector<std::string> lines = split(python.readAllStandardOutput().toStdString(), '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

/// A template of one paragraph per text, where "[name:words]" is a bookmark around the words.
inline void writeTemplate(const std::filesystem::path& file, const std::vector<std::string>& paragraphs)
{
    QStringList arguments{"template", QString::fromStdString(file.string())};
    for (const std::string& paragraph : paragraphs)
        arguments << QString::fromStdString(paragraph);
    docxTool(arguments);
}

/// Each paragraph's text, a bookmark's start shown as "[name]".
inline std::vector<std::string> readDocument(const std::filesystem::path& file)
{
    return docxTool({"read", QString::fromStdString(file.string())});
}

} // namespace talvs
