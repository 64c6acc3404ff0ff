// Reads any bytes as RTF, writes the document back and reads that again. Whatever the input,
// nothing may crash, hang or lose what our own writer produced, and what we wrote is written
// again the same: saving a letter over and over settles at its first save.
#include "platform/rtf/rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

namespace {

// The application lives as long as the process: QGuiApplication keeps a reference to argc,
// and destroying it at exit, after the fuzzer's main has returned, would read freed memory.
int applicationArgc = 1;
QGuiApplication *application = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QGuiApplication(applicationArgc, *argv);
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
    if (orvanto::writeRtf(second) != written)
        std::abort();
    return 0;
}
