#pragma once
// The report page as a PDF document, for readers without a web browser and for printing.
// The page's HTML is laid out by Qt's rich-text engine on A4 pages and written by Qt's own
// PDF writer, fonts embedded, text shaped by the font engine. Blocks follow the page's own
// dir and text-align marks; a right-to-left page (Persian) also has its tables mirrored.
#include <QByteArray>
#include <QString>

namespace varkan::gui {

// The PDF bytes of the HTML page; rightToLeft for a page written right to left.
QByteArray PagePdf(const QString& html, bool rightToLeft, const QString& title);

// The PDF's name beside a saved page: the same name with ".pdf" for its last suffix.
QString PdfPathBeside(const QString& pagePath);

}  // namespace varkan::gui
