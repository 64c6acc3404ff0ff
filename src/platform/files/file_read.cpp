#include "platform/files/file_read.h"

#include <algorithm>

namespace orvanto {

CappedRead readAtMost(const ReadPiece &read, qint64 announcedSize, qint64 maxBytes)
{
    // Past what was announced, the buffer grows by whole pages (some system files take reads of
    // no other size) up to the first page boundary over the limit. Room for one byte more than
    // announced shows the end of a file that held what it announced without growing the buffer.
    constexpr qint64 kPage = 4096;
    const auto wholePages = [](qint64 bytes) { return (bytes + kPage - 1) / kPage * kPage; };
    const qint64 ceiling = wholePages(maxBytes + 1);
    CappedRead result;
    QByteArray &bytes = result.bytes;
    bytes.resize(std::clamp<qint64>(std::min(announcedSize, maxBytes) + 1, kPage, ceiling));
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled >= ceiling)
                break;
            bytes.resize(std::min(ceiling, wholePages(bytes.size() * 2)));
        }
        const qint64 got = read(bytes.data() + filled, bytes.size() - filled, result.error);
        if (got < 0) {
            bytes.clear();
            return result;
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes) {
        result.overLimit = true;
        bytes.clear();
        return result;
    }
    bytes.resize(filled);
    // A source that announced much more than it held leaves room nobody will use.
    if (bytes.capacity() - filled > 64 * 1024)
        bytes.squeeze();
    return result;
}

} // namespace orvanto
