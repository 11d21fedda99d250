#pragma once

#include "documents/forms/screens.h"
#include "platform/core/text.h"
#include "shell/screens/documents.h"
#include "support/office.h"

#include <QProcess>

namespace talvs::documents {

/// The lines that read_sheet.py prints for a worksheet: its cells with their kinds, and its chart.
inline std::vector<std::string> readSheet(const std::filesystem::path& file)
{
    QProcess python;
    python.start("python3", {READ_SHEET_SCRIPT, file.c_str()});
    EXPECT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.readAllStandardError().toStdString(), "");
    return split(python.readAllStandardOutput().toStdString(), '\n');
}

class DocumentsTest : public OfficeTest {
protected:
    DocumentsTest() : OfficeTest(registerScreens) {}

    std::filesystem::path home() const { return station.home.directory(); }
    ResultFile& result() { return **current.result; }

    /// A result of the columns and rows given, made current as a run would.
    void makeResult(const std::string& name, std::vector<ColumnInfo> columns,
                    const std::vector<std::vector<Value>>& rows)
    {
        *current.result = ResultFile::create(home() / (name + ".db"), std::move(columns), rows);
    }

    screens::CurrentResult current;
};

} // namespace talvs::documents
