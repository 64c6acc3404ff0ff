// Arbitrary bytes as a settings file: the reader must take any of them, give back the very same
// bytes when nothing changes, and a write must read back as written without disturbing the
// other keys.

#include "platform/platform_error.h"
#include "platform/text/profile_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>

using namespace Qt::StringLiterals;
using namespace orvanto;

namespace {

struct Probe
{
    QString section;
    QString key;
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// What a stored value reads back as: on one line, without the blanks around it.
QString asReadBack(QString value)
{
    value.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ').replace(u'\n', u' ');
    qsizetype first = 0;
    qsizetype last = value.size();
    while (first < last && (value.at(first) == u' ' || value.at(first) == u'\t'))
        ++first;
    while (last > first && (value.at(last - 1) == u' ' || value.at(last - 1) == u'\t'))
        --last;
    return value.mid(first, last - first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(u"Outil.INI"_s);
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    check(ProfileFile::fromBytes(input).toBytes() == input);

    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(input) == input.size());
    }

    const Probe probes[] = {
        {u"OPTIONS"_s, u"AUTOSAVE"_s},         {u"options"_s, u"autotrad"_s}, {u"CASES_A_COCHER"_s, u"chk_StayOnTop"_s},
        {u"profile_file_fuzz"_s, u"Form1"_s}, {u"TRAMEL"_s, u"EXTERNE"_s},   {QString(), QString()},
    };
    std::optional<QString> before[std::size(probes)];
    for (std::size_t i = 0; i < std::size(probes); ++i)
        before[i] = readProfileString(path, probes[i].section, probes[i].key);

    // The value written comes partly from the input, so line breaks, blanks and characters
    // that Windows-1252 cannot hold all reach the writer.
    const bool beyondWindows1252 = !input.isEmpty() && (input.at(0) & 1);
    const QString value = u"é€ "_s + QString::fromUtf8(input.left(48)) + (beyondWindows1252 ? u" 漢字"_s : QString())
                          + u"\r\nfin"_s;
    const Probe written{u"DICO"_s, u"EXTERNE"_s};
    try {
        writeProfileString(path, written.section, written.key, value);
    } catch (const PlatformError &) {
        std::abort();
    }

    check(readProfileString(path, u"dico"_s, u"externe"_s) == asReadBack(value));
    for (std::size_t i = 0; i < std::size(probes); ++i)
        check(readProfileString(path, probes[i].section, probes[i].key) == before[i]);
    return 0;
}
