#pragma once

#include <QByteArray>
#include <QSize>
#include <QTextImageFormat>

class QTextDocument;

namespace orvanto::rtf {

// A \pict group as read: its blip kind, its data and the sizes it asks for.
struct PictureSource
{
    enum Kind { Unknown, Png, Jpeg, Other };
    Kind kind = Unknown;
    QByteArray data;
    int width = 0, height = 0;          // \picw, \pich
    int goalWidth = 0, goalHeight = 0;  // \picwgoal, \pichgoal (twips)
    int scaleX = 100, scaleY = 100;     // \picscalex, \picscaley (percent)
};

// The memory that decoding the pictures of one document may claim: each picture counts at its
// full size, four bytes a pixel, since that is what its decoder fills before anything is scaled.
// A picture that would go past it is not decoded and shows as a placeholder.
class PictureBudget
{
public:
    static constexpr qint64 kBytes = qint64(256) * 1024 * 1024;
    // Takes the picture's share and says whether it fitted.
    bool take(QSize pixels);

private:
    qint64 m_left = kBytes;
};

// Registers the picture with the document and gives the image format that shows it, with its
// original bytes kept for writing. Returns a format without a name when Qt cannot draw it, or
// when it does not fit in what is left of the budget. A picture larger than twice the size it
// is shown at is kept at that size: drawing, and the memory it holds, follow what is shown.
// resourceName must be new to the document.
QTextImageFormat drawablePicture(QTextDocument &document, const PictureSource &picture,
                                 const QString &resourceName, PictureBudget &budget);

// A grey framed box, in the size the source asked for, standing for something Qt cannot draw;
// rawGroup is kept in the format and written back in its place. The box image is registered
// under its name on the first call of a reading (first = true).
QTextImageFormat placeholderPicture(QTextDocument &document, const PictureSource &picture,
                                    const QByteArray &rawGroup, bool first);

// The RTF of an image of the document: the kept original bytes when there are some, else the
// image encoded as PNG. Empty when the image cannot be found.
QByteArray pictureRtf(const QTextDocument &document, const QTextImageFormat &format);

} // namespace orvanto::rtf
