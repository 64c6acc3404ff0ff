// Loading a file by its type: from the file list or dropped on the window.

#include "workbench/tform1.h"

#include "platform/files/file_io.h"
#include "platform/host/dialogs.h"
#include "platform/platform_error.h"
#include "platform/text/dictionary_file.h"
#include "platform/text/text_file.h"
#include "platform/widgets/check_list_box.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tab_set.h"
#include "utility/system_routines.h"
#include "workbench/rules/dictionary_load.h"
#include "workbench/rules/drop_messages.h"
#include "workbench/rules/file_by_type.h"
#include "workbench/rules/file_label.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

enum ScriptPage { ExternalScriptPage = 0, InternalScriptPage = 1, UniversalScriptPage = 2 };

void showDictionaryPage(TForm1 &window, DictionaryPage page)
{
    window.PageControl_DICOS->setActivePageIndex(page);
}

void showScriptPage(TForm1 &window, ScriptPage page)
{
    window.PageControl_SCRIPTS->setActivePageIndex(page);
}

// Whether copying the dropped file over the destination replaces other bytes than its own:
// the destination is another file, not empty, that holds something else.
bool dropCopyReplacesContent(const QString &dropped, const QString &destination)
{
    if (!fileExists(destination) || QFileInfo(destination).size() == 0
        || QFileInfo(dropped).canonicalFilePath() == QFileInfo(destination).canonicalFilePath())
        return false;
    try {
        return readWholeFile(destination) != readWholeFile(dropped);
    } catch (const PlatformError &) {
        return false; // the copy meets the same failure and says so
    }
}

// The number of lines a list file holds, blank lines included, for the question asked before it
// replaces a whole list.
qsizetype fileLineCount(const QString &path)
{
    return readTextLines(path).lines.size();
}

void loadScript(TForm1 &window, RichTextEditor *editor, TabSheet *page, const QString &path)
{
    editor->loadFromFile(path, window.knownBytes(editor));
    page->setCaption(GetFileLabel(path));
}

} // namespace

void TForm1::LoadFileByType(const QString &file)
{
    FileUnderTest tested = examineFile(file);
    // A folder is a folder whatever its name: a click on vieux.dico selects it, and its double
    // click enters it.
    if (IsDirectory(file))
        tested.extension.clear();
    // Every load, and every click that loads nothing, leaves the editors in plain mode; only an
    // RTF letter switches the external one back. The "Texte Brut" ticks are not touched.
    for (RichTextEditor *editor : {TRAMEL_EXT, TRAMEL_INT, TRAMEL_ORVANTO})
        editor->setPlainTextMode(true);
    // A dictionary whose label another dictionary saves under is refused: both would write one
    // file. The pages keep what they had.
    if (refusesDictionaryFile(file))
        return;

    const QString label = GetFileLabel(file);
    const auto loadDictionary = [&](KeyValueGrid *grid, TabSheet *page) {
        loadLabelledDictionary(grid->strings(), file, knownBytes(grid), [&] { page->setCaption(label); });
    };
    switch (loadTargetFor(tested, PageControl_DICOS->activePageIndex())) {
    case LoadTarget::Nothing:
        return;
    case LoadTarget::InternalDictionaryByName:
        showDictionaryPage(*this, InternalPage);
        loadDictionary(ValueListEditor_INT, TabSheet_DIC_INT);
        return;
    case LoadTarget::ExternalDictionaryByName:
        showDictionaryPage(*this, ExternalPage);
        loadDictionary(ValueListEditor_EXT, TabSheet_DIC_EXT);
        return;
    case LoadTarget::ExternalDictionaryByPage:
        loadDictionary(ValueListEditor_EXT, TabSheet_DIC_EXT);
        showDictionaryPage(*this, ExternalPage);
        return;
    case LoadTarget::InternalDictionaryByPage:
        loadDictionary(ValueListEditor_INT, TabSheet_DIC_INT);
        showDictionaryPage(*this, InternalPage);
        return;
    case LoadTarget::VelmoraDictionary: {
        const QString question =
            replaceVelmoraDictionaryText(ValueListEditor_VELMORA->strings().count(), label, fileLineCount(file));
        if (!m_environment.dialogs->askOkCancel(MessageKind::Warning, question))
            return;
        showDictionaryPage(*this, VelmoraPage);
        loadDictionaryFile(ValueListEditor_VELMORA->strings(), file, knownBytes(ValueListEditor_VELMORA));
        return;
    }
    case LoadTarget::QuestionList: {
        const QString question =
            replaceQuestionListText(JvCheckListBox_QUESTION->count(), label, fileLineCount(file));
        if (!m_environment.dialogs->askOkCancel(MessageKind::Warning, question))
            return;
        showDictionaryPage(*this, ExternalPage);
        readQuestionList(file);
        return;
    }
    case LoadTarget::ExternalScript:
        showScriptPage(*this, ExternalScriptPage);
        loadScript(*this, TRAMEL_EXT, TabSheet_TRA_EXT, file);
        return;
    case LoadTarget::InternalScript:
        showScriptPage(*this, InternalScriptPage);
        loadScript(*this, TRAMEL_INT, TabSheet_TRA_INT, file);
        return;
    case LoadTarget::UniversalScript:
        showScriptPage(*this, UniversalScriptPage);
        loadScript(*this, TRAMEL_ORVANTO, TabSheet_TRA_UNI, file);
        return;
    case LoadTarget::RichExternalScript:
        showScriptPage(*this, ExternalScriptPage);
        TRAMEL_EXT->setPlainTextMode(false);
        loadScript(*this, TRAMEL_EXT, TabSheet_TRA_EXT, file);
        return;
    }
}

void TForm1::JvFileListBox1Click()
{
    LoadFileByType(JvFileListBox1->selectedPath());
}

void TForm1::ChargerDictionnaireExecute()
{
    LoadFileByType(JvFileListBox1->selectedPath());
}

void TForm1::copyDroppedFile(const QString &dropped, const QString &destination)
{
    QByteArray bytes;
    try {
        bytes = readWholeFile(dropped);
    } catch (const PlatformError &) {
        return; // the copy would fail the same way, and a failed copy says nothing
    }
    // No page shows the bytes a copy replaces, even a file a page loaded: they are kept, and the
    // notice says where.
    bytesOfACopy().keepBeforeReplacing(destination, bytes);
    CopyFileTo(dropped, destination);
}

void TForm1::JvDragDrop1Drop(const QStringList &value)
{
    if (value.isEmpty())
        return;
    // Only the first file dropped counts.
    const QString dropped = QDir::toNativeSeparators(value.front());
    FileUnderTest tested = examineFile(dropped);
    if (IsDirectory(dropped))
        tested.extension.clear();

    const std::optional<DropKind> kind = dropKindForExtension(tested.extension);
    if (!kind) {
        m_environment.dialogs->showMessage(MessageKind::Warning,
                                           unsupportedDropText(tested.upperFileName, tested.extension));
        return;
    }
    // A named pipe or a device is refused before anything moves, is asked, copied or loaded. A
    // file gone since the drag is left to the load, which says so.
    fileToReadExists(dropped);
    // Refused before anything is copied: the copy would replace the other dictionary's file.
    if (refusesDictionaryFile(dropped))
        return;

    // The tab moves before the question and stays even when the user cancels.
    if (kind->fileListTab >= 0)
        TabSet1->setTabIndex(kind->fileListTab);

    // The copy goes into the listed folder under the upper-cased name, replacing a file of that
    // name in any letter case there, which is kept as NAME.bak first; the question says so.
    const QString destination =
        resolveCaseInsensitively(withTrailingDelimiter(JvFileListBox1->folder()) + tested.upperFileName);
    const QString replaced = dropCopyReplacesContent(dropped, destination) ? destination : QString();
    if (!m_environment.dialogs->askOkCancel(MessageKind::Confirmation,
                                            dropConfirmationText(kind->word, tested.upperFileName, replaced)))
        return;

    // A copy that fails (the file lies there already, the folder is read-only) says nothing: the
    // file is loaded all the same.
    try {
        copyDroppedFile(dropped, destination);
        JvFileListBox1->refresh();
    } catch (const PlatformError &error) {
        m_environment.dialogs->showMessage(MessageKind::Plain,
                                           dropCopyErrorText(error.message(), tested.upperPath, destination));
    }

    // Loaded from where it was dropped, so that the side named by its own folders decides.
    LoadFileByType(dropped);
}

} // namespace orvanto
