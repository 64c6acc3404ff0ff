#include "workbench/file_type_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

struct FileKind
{
    const char16_t *suffix;
    QChar letter;
    QRgb colour;
};

// Dictionaries in blues, scripts in greens, letters and texts apart.
const FileKind kKinds[] = {
    {u"dico", u'D', qRgb(0x1f, 0x5f, 0xbf)},   // dictionary
    {u"dicu", u'Q', qRgb(0x13, 0x8a, 0x9a)},   // universal question list
    {u"ovx", u'F', qRgb(0x7a, 0x3f, 0xb0)},    // fusion dictionary
    {u"tramel", u'S', qRgb(0x2e, 0x8b, 0x3a)}, // script
    {u"trau", u'U', qRgb(0x8a, 0x9a, 0x10)},   // universal script
    {u"rtf", u'L', qRgb(0xc0, 0x39, 0x2b)},    // letter
    {u"txt", u'T', qRgb(0x6b, 0x6b, 0x6b)},    // text
};

// A page with a folded corner, its lower half in the kind's colour carrying its letter, drawn
// on a square of `size` pixels.
QPixmap drawPage(int size, QChar letter, const QColor &colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);

    const qreal left = 2.5, right = 13.5, top = 0.5, bottom = 15.5, fold = 4;
    QPainterPath page;
    page.moveTo(left, top);
    page.lineTo(right - fold, top);
    page.lineTo(right, top + fold);
    page.lineTo(right, bottom);
    page.lineTo(left, bottom);
    page.closeSubpath();
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(page);

    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRectF band(left + 0.5, 7.5, right - left - 1, bottom - 7.5 - 0.5);
    painter.drawRect(band);

    QFont font(u"Sans"_s);
    font.setBold(true);
    font.setPixelSize(8);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter, QString(letter));
    return pixmap;
}

} // namespace

QHash<QString, QIcon> fileTypeIcons()
{
    QHash<QString, QIcon> icons;
    for (const FileKind &kind : kKinds) {
        QIcon icon;
        for (int size : {16, 32})
            icon.addPixmap(drawPage(size, kind.letter, QColor(kind.colour)));
        icons.insert(QString::fromUtf16(kind.suffix), icon);
    }
    return icons;
}

} // namespace orvanto
