// Reader of dictionary and question-list files: any bytes either give lines or a clear
// refusal; lines that were read come back unchanged from a write in the encoding found; the
// plain-text mode accepts and refuses the same bytes and sees the same text.
#include "platform/platform_error.h"
#include "platform/text/plain_text_file.h"
#include "platform/text/text_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "text_file_fuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace orvanto;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = u"fuzz.DICO"_s;

    TextLines first;
    try {
        first = decodeTextLines(bytes, name);
    } catch (const PlatformError &error) {
        if (!error.message().contains(name))
            fail("refusal does not name the file");
        try {
            decodePlainText(bytes, name);
        } catch (const PlatformError &) {
            return 0;
        }
        fail("plain-text mode accepted bytes the line reader refused");
    }

    const EncodedTextLines written = encodeTextLines(first.lines, first.encoding);
    if (written.encoding != first.encoding)
        fail("lines read in one encoding were written in another");
    if (!written.replaced.isEmpty())
        fail("lines read from a file held characters their encoding cannot write");
    const TextLines second = decodeTextLines(written.bytes, name);
    if (second.encoding != first.encoding || second.lines != first.lines)
        fail("lines changed on a write and a second read");

    if (splitTextLines(decodePlainText(bytes, name)) != first.lines)
        fail("plain-text mode read another text");
    return 0;
}
