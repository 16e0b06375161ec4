/*
 * Turns Markdown into a styled text document and shows it in a text browser. showMarkdown() parses
 * the text, removes the pictures, sets the spacing of paragraphs, code and tables, and only then
 * gives the document to the view. highlight() lays marks over the current document without
 * changing it, so it has to be called again after each new page.
 */
#include "platform/help/page_view.h"

#include <QTextBlock>
#include <QTextTable>

#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

constexpr int pageMargin = 20;
constexpr int paragraphSpace = 9;
constexpr int itemSpace = 3;
constexpr int cellPadding = 5;
constexpr int indent = 22;
constexpr int linePercent = 118;
constexpr Color marker = rgb(255, 236, 150);

/// Qt would look on the disk for each picture, and for sharper variants of it.
void dropPictures(QTextDocument& document) {
    QTextCursor cursor(&document);
    // Runs backwards, because a removal shifts only the positions behind it. Qt keeps an object
    // replacement character in the text where a picture stands.
    for (int position = document.characterCount() - 1; position >= 0; --position) {
        if (document.characterAt(position) != QChar::ObjectReplacementCharacter) continue;
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

void styleBlock(const QTextBlock& block) {
    QTextCursor cursor(block);
    // Text in tables gets its spacing from styleTable().
    if (cursor.currentTable()) return;
    QTextBlockFormat format = block.blockFormat();
    if (format.hasProperty(QTextFormat::BlockCodeLanguage)) {
        format.setLeftMargin(indent);
        // Each line of code is a block of its own, so only the last gets space below: three lines
        // have bottom margins of 0, 0 and 9. After the end of the document, next() is an invalid
        // block without the property, which also counts as the end of the code.
        const bool last = !block.next().blockFormat().hasProperty(QTextFormat::BlockCodeLanguage);
        format.setBottomMargin(last ? paragraphSpace : 0);
    } else {
        const int space = block.textList() ? itemSpace : paragraphSpace;
        format.setTopMargin(space);
        format.setBottomMargin(space);
        format.setLineHeight(linePercent, QTextBlockFormat::ProportionalHeight);
    }
    cursor.setBlockFormat(format);
}

// The cell is a handle, so setting its format changes the table although it is passed by value.
void ruleOff(QTextTableCell cell) {
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    format.setBottomBorder(1);
    format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBottomBorderBrush(toQColor(color::border));
    cell.setFormat(format);
}

void styleTable(QTextTable& table) {
    QTextTableFormat format = table.format();
    // Without a grid and with shared edges, the lines under the cells of a row join into one rule.
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellPadding(cellPadding);
    format.setTopMargin(itemSpace);
    format.setBottomMargin(paragraphSpace);
    table.setFormat(format);
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) ruleOff(table.cellAt(row, column));
    }
}

}  // namespace

HelpPageView::HelpPageView() {
    // Clicks then only emit anchorClicked, and the owner of the view decides where they lead.
    setOpenLinks(false);
}

void HelpPageView::showMarkdown(const QString& markdown) {
    // The page is prepared apart from the view, which would lay it out, pictures and all, as it is read.
    auto* page = new QTextDocument(this);
    page->setDefaultFont(font());
    page->setMarkdown(markdown, {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
    dropPictures(*page);
    page->setDocumentMargin(pageMargin);
    page->setIndentWidth(indent);
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) styleBlock(block);
    for (QTextFrame* frame : page->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) styleTable(*table);
    }

    // The marks hold cursors into the old document, so they go first.
    setExtraSelections({});
    // Only documents made by earlier calls are children of the view. Deletion waits for the event
    // loop because this may run within a click on a link in that very document.
    if (document()->parent() == this) document()->deleteLater();
    setDocument(page);
}

void HelpPageView::highlight(const QStringList& words) {
    QTextCharFormat marked;
    marked.setBackground(toQColor(marker));
    QList<ExtraSelection> places;
    for (const QString& word : words) {
        // Each search resumes behind the last hit, and a null cursor ends it. Case is ignored, as
        // in HelpBook::search().
        QTextCursor found(document());
        while (!(found = document()->find(word, found)).isNull()) places.append({found, marked});
    }
    setExtraSelections(places);
}

}  // namespace platform
