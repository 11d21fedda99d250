// Sets a Markdown file as a PDF: set_guide SOURCE.md TARGET.pdf

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <iostream>

namespace {

/// Markdown says nothing of spacing or colour.
void styleParagraphs(QTextDocument& document)
{
    // Walks the blocks in the order of the text; block turns invalid after the last one, so an
    // empty document ends the loop without trouble.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        // setBlockFormat replaces the whole format, so the change starts from the block's own one;
        // a fresh format would drop the heading level and the list indents.
        QTextBlockFormat paragraph = block.blockFormat();
        const bool isHeading = paragraph.headingLevel() > 0;
        paragraph.setTopMargin(isHeading ? 18 : 3);
        paragraph.setBottomMargin(5);
        cursor.setBlockFormat(paragraph);
        if (isHeading) {
            QTextCharFormat ink;
            ink.setForeground(QColor(0x1d, 0x3f, 0x8a));
            // The cursor starts at the beginning of the block, so this selects the heading's text.
            // Merging then adds the colour alone and keeps its size and weight.
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(ink);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, which picks its platform as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QFile source(arguments.value(1));
    QFile target(arguments.value(2));
    // The order matters: opening the target empties it, so the arguments and the source are tested
    // first.
    if (arguments.size() != 3 || !source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        std::cerr << "usage: set_guide SOURCE.md TARGET.pdf, with a source that can be read and a target that can be "
                     "written\n";
        return EXIT_FAILURE;
    }

    QTextDocument document;
    document.setDefaultFont(QFont({"Inter", "Segoe UI", "sans-serif"}, 10));
    // The slash at the end makes this a directory, so that relative image paths are looked up
    // beside the source.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(source).absolutePath() + '/'));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    styleParagraphs(document);

    QPdfWriter pdf(&target);
    pdf.setTitle("TALVS User Guide");
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageMargins({});
    document.print(&pdf);
    return EXIT_SUCCESS;
}
