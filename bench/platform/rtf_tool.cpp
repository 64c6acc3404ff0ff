// rtf_tool text IN           prints the text of an RTF file as the rich editor holds it
// rtf_tool roundtrip IN OUT  reads an RTF file and writes it back as RTF
// Both print the milliseconds spent reading and writing (the text, or the RTF) on standard
// error.
#include "platform/files/file_io.h"
#include "platform/platform_error.h"
#include "platform/rtf/rtf.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

int usage()
{
    std::fputs("usage: rtf_tool text IN | rtf_tool roundtrip IN OUT\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool text = argc == 3 && std::strcmp(argv[1], "text") == 0;
    const bool roundtrip = argc == 4 && std::strcmp(argv[1], "roundtrip") == 0;
    if (!text && !roundtrip)
        return usage();
    try {
        const QByteArray input = orvanto::readWholeFile(QString::fromLocal8Bit(argv[2]));
        QTextDocument document;
        QElapsedTimer timer;
        timer.start();
        orvanto::readRtf(input, document);
        std::fprintf(stderr, "read: %lld ms\n", timer.elapsed());
        if (text) {
            timer.restart();
            const QByteArray utf8 = document.toPlainText().toUtf8();
            std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
            std::fprintf(stderr, "write: %lld ms\n", timer.elapsed());
            return 0;
        }
        timer.restart();
        const QByteArray output = orvanto::writeRtf(document);
        std::fprintf(stderr, "write: %lld ms\n", timer.elapsed());
        orvanto::writeWholeFile(QString::fromLocal8Bit(argv[3]), output);
        return 0;
    } catch (const orvanto::PlatformError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
