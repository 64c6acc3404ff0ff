/*
 * Gives a format a HashSpread int mixed from its raw-RTF, field-instruction, picture and object
 * byte arrays and its font families.
 */
#include "platform/rtf/rtf_format.h"

#include <QHashFunctions>
#include <QStringList>

namespace orvanto::rtf {

void spreadHash(QTextFormat &format)
{
    // A format with none of these properties still gets HashSpread 0.
    size_t seed = 0;
    for (const int id : {int(RawBefore), int(RawTail), int(FieldInstruction), int(PictureBytes), int(RawObject)}) {
        if (format.hasProperty(id))
            seed = qHashMulti(seed, id, format.property(id).toByteArray());
    }
    if (format.hasProperty(QTextFormat::FontFamilies))
        seed = qHashMulti(seed, format.property(QTextFormat::FontFamilies).toStringList());
    // Qt hashes an int by its value.
    format.setProperty(HashSpread, int(seed));
}

} // namespace orvanto::rtf
