/*
 * Turns \pict data into Qt image formats and back. When reading, drawablePicture decodes PNG or
 * JPEG within a per-document PictureBudget, registers the image as a document resource and keeps
 * the original bytes and their kind as properties. placeholderPicture shows a shared grey box for
 * anything else and keeps the raw group. When writing, pictureRtf emits the kept bytes, or the
 * resource encoded again as PNG, as a hex \pict group. shownSize turns twip goals and scale
 * percentages into document pixels for both reading paths.
 */
#include "platform/rtf/rtf_picture.h"

#include "platform/rtf/rtf_format.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orvanto::rtf {

namespace {

// Largest side, in pixels, a picture may ask to be shown at; sizes from damaged files are cut.
constexpr double kMaxShownSide = 20000;

// Every shown side is kept between 1 and 20000 pixels.
double clampSide(double pixels) { return std::clamp(pixels, 1.0, kMaxShownSide); }

// The size to show, in document pixels: the requested size in twips, scaled, when there is one.
QSizeF shownSize(const PictureSource &picture, QSize natural)
{
    // A twip goal is divided by 15 and then scaled; without a goal, the fallback size is scaled.
    // For example, goal 1440 at scale 50 gives 96 × 0.5 = 48 pixels. A scale of zero or below
    // counts as 100 percent.
    auto side = [](int goal, int scale, int fallback) {
        const double percent = (scale > 0 ? scale : 100) / 100.0;
        if (goal > 0)
            return clampSide(goal / kTwipsPerPixel * percent);
        return clampSide(fallback * percent);
    };
    // The decoder's header size is used when there is one. Placeholders pass an invalid QSize, so
    // they use \picw and \pich, each at least 32.
    const int naturalWidth = natural.width() > 0 ? natural.width() : std::max(picture.width, 32);
    const int naturalHeight = natural.height() > 0 ? natural.height() : std::max(picture.height, 32);
    return {side(picture.goalWidth, picture.scaleX, naturalWidth),
            side(picture.goalHeight, picture.scaleY, naturalHeight)};
}

QImage placeholderImage()
{
    // A 32 by 32 light grey square with a darker frame and both diagonals.
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    const QRgb frame = qRgb(0x80, 0x80, 0x80);
    for (int i = 0; i < 32; ++i) {
        image.setPixel(i, 0, frame);
        image.setPixel(i, 31, frame);
        image.setPixel(0, i, frame);
        image.setPixel(31, i, frame);
        image.setPixel(i, i, frame);
        image.setPixel(31 - i, i, frame);
    }
    return image;
}

QByteArray hexLines(const QByteArray &data)
{
    // Each 128 hex characters, which is 64 bytes of data, go on a line preceded by CRLF; empty
    // data gives an empty result.
    const QByteArray hex = data.toHex();
    QByteArray out;
    out.reserve(hex.size() + hex.size() / 64 * 2 + 2);
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        out += "\r\n";
        out += QByteArrayView(hex).sliced(i, std::min<qsizetype>(128, hex.size() - i));
    }
    return out;
}

} // namespace

bool PictureBudget::take(QSize pixels)
{
    // An empty size fails and takes nothing from the budget.
    if (pixels.isEmpty())
        return false;
    // Four bytes a pixel: 4000 × 3000 claims 48,000,000 of the 268,435,456 bytes.
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
    // A picture that does not fit leaves the remaining budget unchanged, so a smaller later
    // picture can still fit.
    if (bytes > m_left)
        return false;
    m_left -= bytes;
    return true;
}

QTextImageFormat drawablePicture(QTextDocument &document, const PictureSource &picture,
                                 const QString &resourceName, PictureBudget &budget)
{
    // Only PNG and JPEG are decoded; any other kind returns a format without a name.
    if (picture.kind != PictureSource::Png && picture.kind != PictureSource::Jpeg)
        return {};
    QBuffer buffer;
    buffer.setData(picture.data);
    QImageReader reader(&buffer, picture.kind == PictureSource::Png ? "png" : "jpeg");
    // The size its header gives: a picture whose header cannot be read cannot be decoded either,
    // and Qt decodes none larger than its own limit for one image.
    const QSize natural = reader.size();
    // Qt gives its allocation limit in megabytes, and 0 means no limit.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // The budget is charged last, so only pictures that pass both header checks are counted
    // against it.
    if (natural.isEmpty() || (limit > 0 && qint64(natural.width()) * natural.height() * 4 > limit)
        || !budget.take(natural))
        return {};
    const QSizeF size = shownSize(picture, natural);
    // Decoding stops at twice the shown size. A natural size of 4000 × 3000 shown at 400 × 300
    // gives scale min(1, 0.2, 0.2) = 0.2, so 800 × 600 is decoded.
    const double scale = std::min({1.0, 2 * size.width() / natural.width(), 2 * size.height() / natural.height()});
    if (scale < 1)
        reader.setScaledSize(QSize(std::max(1, qRound(natural.width() * scale)),
                                   std::max(1, qRound(natural.height() * scale))));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    // The format refers to this resource through setName with the same name.
    document.addResource(QTextDocument::ImageResource, QUrl(resourceName), image);
    QTextImageFormat format;
    format.setName(resourceName);
    format.setWidth(size.width());
    format.setHeight(size.height());
    // The original bytes are kept so that pictureRtf writes them back instead of encoding again.
    format.setProperty(PictureBytes, picture.data);
    format.setProperty(PictureType, picture.kind == PictureSource::Png ? QByteArray("png") : QByteArray("jpeg"));
    return format;
}

QTextImageFormat placeholderPicture(QTextDocument &document, const PictureSource &picture,
                                    const QByteArray &rawGroup, bool first)
{
    // All placeholders share one name, and the box is registered only on the first call of a
    // reading.
    const QString name = u"orvanto-rtf-placeholder"_s;
    if (first)
        document.addResource(QTextDocument::ImageResource, QUrl(name), placeholderImage());
    QTextImageFormat format;
    format.setName(name);
    // An invalid natural size makes the box take its size from the source's goals or \picw and
    // \pich.
    const QSizeF size = shownSize(picture, QSize());
    format.setWidth(size.width());
    format.setHeight(size.height());
    format.setProperty(RawObject, rawGroup);
    return format;
}

QByteArray pictureRtf(const QTextDocument &document, const QTextImageFormat &format)
{
    QByteArray data = format.property(PictureBytes).toByteArray();
    QByteArray kind = format.property(PictureType).toByteArray();
    QSize pixels;
    // Without kept PNG or JPEG bytes, the image comes from the document resource, which may be
    // held as a QImage, a QPixmap or encoded bytes.
    if (data.isEmpty() || (kind != "png" && kind != "jpeg")) {
        const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
        QImage image;
        if (resource.typeId() == QMetaType::QImage)
            image = resource.value<QImage>();
        else if (resource.typeId() == QMetaType::QPixmap)
            image = resource.value<QPixmap>().toImage();
        else if (resource.typeId() == QMetaType::QByteArray)
            image.loadFromData(resource.toByteArray());
        if (image.isNull())
            return {};
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        kind = "png";
        pixels = image.size();
    } else {
        QBuffer buffer(&data);
        // For kept bytes, the pixel size comes from the image header alone.
        pixels = QImageReader(&buffer, kind).size();
    }
    if (!pixels.isValid())
        pixels = QSize(std::max(1, int(format.width())), std::max(1, int(format.height())));
    const double width = format.width() > 0 ? format.width() : pixels.width();
    const double height = format.height() > 0 ? format.height() : pixels.height();
    QByteArray out = "{\\pict" + (kind == "png" ? QByteArray("\\pngblip") : QByteArray("\\jpegblip"));
    out += "\\picw" + QByteArray::number(pixels.width()) + "\\pich" + QByteArray::number(pixels.height());
    // Goals are the shown size in twips: 48 pixels give 720.
    out += "\\picwgoal" + QByteArray::number(qRound(width * kTwipsPerPixel));
    out += "\\pichgoal" + QByteArray::number(qRound(height * kTwipsPerPixel));
    out += hexLines(data);
    out += "}";
    return out;
}

} // namespace orvanto::rtf
