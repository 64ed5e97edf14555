#include "gui/report/report_pdf.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <vector>

#include "core/common/errors.h"

namespace varkan::gui {
namespace {

// A style's "text-align: left" or "right" names a side of the page, whatever the
// direction of the text; Qt reads an alignment without Qt::AlignAbsolute as the leading or
// trailing side, which swaps them in a right-to-left block.
void MakeAlignmentsAbsolute(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (!format.hasProperty(QTextFormat::BlockAlignment)) continue;
        const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
        if (horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight) continue;
        format.setAlignment(format.alignment() | Qt::AlignAbsolute);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

// Qt lays out table columns left to right in every direction: in a right-to-left page the
// first column belongs at the right, so each row's cells trade contents end for end.
void MirrorTableColumns(QTextTable* table) {
    const int columns = table->columns();
    for (int row = 0; row < table->rows(); ++row) {
        std::vector<QTextDocumentFragment> contents;
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            QTextCursor selection = cell.firstCursorPosition();
            selection.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            contents.push_back(selection.selection());
        }
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            QTextCursor selection = cell.firstCursorPosition();
            selection.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            selection.insertFragment(contents[static_cast<size_t>(columns - 1 - column)]);
        }
    }
}

void MirrorTables(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) MirrorTableColumns(table);
        MirrorTables(child);
    }
}

}  // namespace

QByteArray PagePdf(const QString& html, bool rightToLeft, const QString& title) {
    QTextDocument document;
    document.setHtml(html);
    MakeAlignmentsAbsolute(document);
    if (rightToLeft) MirrorTables(document.rootFrame());

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // The page's sizes are in CSS pixels, 96 to the inch as a browser draws them.
        writer.setResolution(96);
        writer.setTitle(title);
        writer.setCreator(title);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        // A document with a page size is printed as laid out, in the writer's margins
        // (without one, printing adds margins of its own).
        document.setDocumentMargin(0);
        document.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
        document.print(&writer);
    }  // the writer finishes the document when it goes
    if (bytes.isEmpty())
        throw Error(ErrorCode::FileError, "the PDF page could not be laid out");
    return bytes;
}

QString PdfPathBeside(const QString& pagePath) {
    const QFileInfo page(pagePath);
    return page.dir().filePath(page.completeBaseName() + QStringLiteral(".pdf"));
}

}  // namespace varkan::gui
