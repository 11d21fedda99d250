#pragma once

#include "platform/store/table.h"

#include <QDialog>

#include <filesystem>

class QComboBox;
class QPlainTextEdit;
class QTimer;

namespace talvs {

namespace printing {
class Document;
class PageView;
class StatusLine;
} // namespace printing

/// The Report Editor: a layout's text beside a live preview over made-up rows. It saves into the company's Reports
/// folder. The schema tells it what type of value a column's name stands for.
class LayoutDesigner : public QDialog {
public:
    /// On the layout of that name, or on the first.
    LayoutDesigner(std::filesystem::path dataDirectory, Schema schema, QWidget* parent = nullptr,
                   const std::string& layout = {});
    ~LayoutDesigner() override;

    void reject() override;

private:
    void arrange();
    void choose(const QString& name);
    void load(bool standard);
    void showPreview();
    void showProblem(const std::exception& problem);
    void markLine(int line);
    bool save();
    void saveAs();
    /// Asks about unsaved changes.
    bool mayLeave();

    std::filesystem::path dataDirectory_;
    Schema schema_;
    std::string name_;
    std::unique_ptr<printing::Document> document_;
    QComboBox* names_;
    QPlainTextEdit* editor_;
    QTimer* pause_;
    printing::PageView* view_;
    printing::StatusLine* status_;
};

} // namespace talvs
