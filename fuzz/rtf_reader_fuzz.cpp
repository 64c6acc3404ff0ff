// Reads any bytes as RTF, writes the document back and reads that again. Whatever the input,
// nothing may crash, hang or lose what our own writer produced.
#include "platform/rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QGuiApplication> application;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument first;
    orvanto::readRtf(input, first);
    const QByteArray written = orvanto::writeRtf(first);
    if (!orvanto::isRtf(written))
        std::abort();
    QTextDocument second;
    orvanto::readRtf(written, second);
    // What we write, we read back with the same text.
    if (second.toRawText() != first.toRawText())
        std::abort();
    return 0;
}
