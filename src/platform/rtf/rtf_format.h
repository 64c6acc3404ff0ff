#pragma once

#include <QTextFormat>

namespace orvanto::rtf {

// Custom format properties through which a document read from RTF keeps what QTextDocument has
// no place for, so that the writer can put it back where it was.
enum Property : int {
    // Char format, QByteArray: raw RTF (a header, a bookmark, hidden text ...) that stood just
    // before this character and is written back before it.
    RawBefore = QTextFormat::UserProperty + 0x5210,
    // Block format, QByteArray: raw RTF that stood at the end of the paragraph.
    RawTail,
    // Block format, bool: the paragraph before this one ended with a section break.
    SectionBefore,
    // Char format: the field (int id, QByteArray raw instruction) whose result this text is.
    FieldId,
    FieldInstruction,
    // Image format: the picture's original bytes and their kind ("png", "jpeg"), written back
    // untouched instead of being encoded again.
    PictureBytes,
    PictureType,
    // Image format, QByteArray: a whole raw group (a picture Qt cannot draw, a shape, an
    // object) that this placeholder or preview stands for; written back instead of the image.
    RawObject,
    // Root frame format: the source's font table (QVariantList of [index, name, charset]) and
    // colour table (QVariantList of QColor, invalid = automatic), so raw groups keep meaning.
    SourceFonts,
    SourceColors,
    // Root frame format, QByteArray: the source's {\info ...} group.
    DocumentInfo,
    // Int: a hash of the format's byte arrays and font families (spreadHash).
    HashSpread,
    // List format, qint64: the Qt lists that hold one long list of the source, in turn.
    ListGroup,
    // Char format, int: which piece of raw RTF of the reading RawBefore is, from 1.
    RawSerial,
};

// Qt hashes a format's byte arrays and string lists by their type alone, so formats that differ
// only in those (raw RTF, a field's instruction, a picture's bytes, the font) share one hash,
// and each insertion into a document compared itself with all of them. Called once a format's
// byte arrays and fonts are set, this gives it a property that keeps such formats apart.
void spreadHash(QTextFormat &format);

// Twips (1/1440 inch) per document pixel: Qt lays documents out at 96 pixels per inch.
inline constexpr double kTwipsPerPixel = 15.0;

} // namespace orvanto::rtf
