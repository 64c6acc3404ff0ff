// Any bytes loaded as a dictionary file into a real key/value grid: the load either refuses
// the file and leaves the grid as it was, stops at a repeated key with the lines before it, or
// takes every line. What the grid then holds is written in its remembered encoding and read
// back into a second grid unchanged.
#include "platform/commands/command_dispatcher.h"
#include "platform/host/dialogs.h"
#include "platform/platform_error.h"
#include "platform/text/dictionary_file.h"
#include "platform/text/text_encoding.h"
#include "platform/text/text_file.h"
#include "platform/widgets/key_value_grid.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace orvanto;

namespace {

// Nothing here asks the user anything; a box would be a fault of the harness.
class NoDialogs : public Dialogs
{
public:
    void showMessage(MessageKind, const QString &) override { std::abort(); }
    bool askOkCancel(MessageKind, const QString &, DefaultAnswer) override { std::abort(); }
    std::optional<QString> inputQuery(const QString &, const QString &, const QString &) override { std::abort(); }
    std::optional<QString> saveFile(const FileDialogRequest &) override { std::abort(); }
    std::optional<QString> openFile(const FileDialogRequest &) override { std::abort(); }
    void balloon(const QString &, const QString &) override { std::abort(); }
    void notice(const QString &, const QString &) override { std::abort(); }
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "dictionary_load_fuzz: %s\n", what);
    std::abort();
}

// The application and the grids live as long as the process: QApplication keeps a reference to
// argc, and destroying it after the fuzzer's main has returned would read freed memory.
int applicationArgc = 1;
QApplication *application = nullptr;
NoDialogs *dialogs = nullptr;
CommandDispatcher *dispatcher = nullptr;
KeyValueGrid *loaded = nullptr;
KeyValueGrid *reloaded = nullptr;

const QStringList kBefore = {u"<AVANT>=rien"_s};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(applicationArgc, *argv);
    dialogs = new NoDialogs;
    dispatcher = new CommandDispatcher(*dialogs);
    loaded = new KeyValueGrid(*dispatcher);
    reloaded = new KeyValueGrid(*dispatcher);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = u"fuzz.DICO"_s;
    KeyValueStrings &list = loaded->strings();
    list.replaceAll(kBefore);
    list.setEncoding(TextEncoding::Utf16BE);

    DecodedText decoded;
    const bool decodable = decodeByMark(bytes, &decoded, nullptr);
    const QStringList fileLines = decodable ? splitTextLines(decoded.text) : QStringList();

    try {
        loadDictionaryBytes(list, bytes, name);
        if (!decodable)
            fail("bytes the reader refuses were loaded");
        if (list.lines() != fileLines || list.encoding() != decoded.encoding)
            fail("a whole load does not hold the file's lines in its encoding");
    } catch (const PartialLoadError &error) {
        if (!error.message().contains(name))
            fail("a refusal does not name the file");
        if (!decodable)
            fail("bytes the reader refuses were loaded in part");
        if (!error.message().startsWith(u"Une clé nommée \""_s))
            fail("a readable file was refused for another reason than a repeated key");
        if (list.count() >= fileLines.size() || list.lines() != fileLines.first(list.count()))
            fail("a load stopped at a repeated key does not hold exactly the lines before it");
    } catch (const PlatformError &error) {
        if (!error.message().contains(name))
            fail("a refusal does not name the file");
        if (!decodable) {
            if (list.lines() != kBefore || list.encoding() != TextEncoding::Utf16BE)
                fail("a refused file changed the grid");
            return 0;
        }
        fail("a readable file was refused without saying where the load stopped");
    }
    if (loaded->rowCount() != qMax<qsizetype>(list.count() + 1, 2))
        fail("the grid does not show its lines");

    const QByteArray written = dictionaryFileBytes(list);
    if (list.encoding() != decoded.encoding)
        fail("lines read in one encoding were written in another");
    loadDictionaryBytes(reloaded->strings(), written, name);
    if (reloaded->strings().lines() != list.lines() || reloaded->strings().encoding() != list.encoding())
        fail("lines changed on a save and a second load");
    return 0;
}
