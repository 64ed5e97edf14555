/*
 * Paints the icon with QPainter onto a transparent image sized on request: a gradient tile, a pipe
 * drawn in two strokes, two flanges and a drop. ProgramIcon renders it at several sizes into one
 * QIcon.
 */
#include "gui/shell/program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace varkan::gui {

QImage ProgramIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets every size share one set of numbers; at size 32 each grid unit is
    // 0.125 pixels.
    p.scale(size / 256.0, size / 256.0);  // drawn on a 256 x 256 grid

    // The tile.
    QLinearGradient tile(0, 8, 0, 248);
    tile.setColorAt(0, QColor(0x1d, 0x4e, 0x89));
    tile.setColorAt(1, QColor(0x1f, 0x9e, 0x8f));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // The pipe: in from the left, a quarter bend, down to the bottom.
    QPainterPath pipe;
    pipe.moveTo(34, 104);
    pipe.lineTo(118, 104);
    // The arc's box is centred at (118, 154) with radius 50, so from 90° a -90° sweep turns
    // clockwise from (118, 104) to (168, 154), where the straight run down begins.
    pipe.arcTo(QRectF(68, 104, 100, 100), 90, -90);
    pipe.lineTo(168, 224);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x0b, 0x2a, 0x4a), 48, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(pipe);
    // The 36-wide light stroke over the 48-wide dark one leaves a dark rim 6 units wide on each
    // side.
    p.setPen(QPen(QColor(0xf1, 0xf5, 0xf9), 36, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(pipe);

    // Flanges at both ends of the bend.
    p.setPen(QPen(QColor(0x0b, 0x2a, 0x4a), 4));
    p.setBrush(QColor(0xf4, 0xa2, 0x61));
    p.drawRoundedRect(QRectF(104, 74, 18, 60), 4, 4);
    p.drawRoundedRect(QRectF(138, 150, 60, 18), 4, 4);

    // The water drop.
    QPainterPath drop;
    drop.moveTo(196, 30);
    drop.cubicTo(206, 52, 226, 70, 226, 92);
    drop.cubicTo(226, 110, 212, 122, 196, 122);
    drop.cubicTo(180, 122, 166, 110, 166, 92);
    drop.cubicTo(166, 70, 186, 52, 196, 30);
    p.setPen(QPen(QColor(0xf1, 0xf5, 0xf9), 5));
    p.setBrush(QColor(0x4c, 0xc9, 0xf0));
    p.drawPath(drop);
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

}  // namespace varkan::gui
