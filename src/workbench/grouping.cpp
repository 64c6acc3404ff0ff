// Joining the dictionaries chosen in the file list.

#include "workbench/tform1.h"

#include "platform/files/file_io.h"
#include "platform/host/dialogs.h"
#include "platform/host/file_dialog_object.h"
#include "platform/text/text_file.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/file_list_box.h"
#include "utility/grid_sort.h"
#include "workbench/rules/dictionary_grouping.h"

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The grouping shows the shared save dialog without options; once it has closed, however it
// closed, the dialog asks before overwriting and wants an existing folder again, as the save-as
// commands expect it to.
class GroupingDialogOptions
{
public:
    explicit GroupingDialogOptions(FileDialogObject &dialog)
        : m_dialog(dialog)
    {
        m_dialog.options = 0;
    }
    ~GroupingDialogOptions()
    {
        m_dialog.options = FileDialogObject::OverwritePrompt | FileDialogObject::PathMustExist;
    }
    GroupingDialogOptions(const GroupingDialogOptions &) = delete;
    GroupingDialogOptions &operator=(const GroupingDialogOptions &) = delete;

private:
    FileDialogObject &m_dialog;
};

} // namespace

void TForm1::DICOS_JOINExecute()
{
    FileListBox &list = *JvFileListBox1;
    int count = list.selectedCount();
    if (count == 0) {
        list.selectAll();
        count = list.count();
    }
    if (count == 1) {
        m_environment.dialogs->showMessage(MessageKind::Information, groupingNeedsTwoFilesText());
        return;
    }
    if (!m_environment.dialogs->askOkCancel(MessageKind::Confirmation, groupingConfirmationText(count)))
        return;

    // In list order; the list's position follows, so it ends on the last file read. An entry
    // that cannot be read (a folder, a file gone since the list was read) abandons the command.
    QList<QStringList> files;
    for (int i = 0; i < list.count(); ++i) {
        if (!list.isSelected(i))
            continue;
        list.setCurrentIndex(i);
        files.append(readTextLines(list.selectedPath()).lines);
    }
    const GroupedDictionary grouped = groupedDictionaryLines(files, CompareLines);

    FileDialogObject &dialog = *SaveDialog1;
    dialog.title = u"DONNEZ UN NOM A CE GROUPEMENT DE DICTIONNAIRES"_s;
    dialog.fileName = u"_GLOBAL"_s;
    dialog.initialDir = list.folder();
    dialog.filter = u"DICO|*.DICO"_s;
    dialog.filterIndex = 0;
    dialog.defaultExt = u"DICO"_s;
    bool confirmed = false;
    {
        const GroupingDialogOptions options(dialog);
        confirmed = dialog.execute();
    }
    if (!confirmed)
        return;

    // Whatever folder the dialog ended in, the grouped file goes into the listed one, replacing
    // a file of that name in any letter case there.
    const QString path = resolveCaseInsensitively(groupedDictionaryPath(list.folder(), dialog.fileName));
    // No page shows the grouped file: an earlier one of that name is kept as NAME.bak.
    KnownBytes copy = bytesOfACopy();
    writeTextLines(path, grouped.lines, TextEncoding::Ansi, copy);
    Edit_MASK->setText(u"_"_s);
    list.refresh();
    if (!grouped.leftOut.isEmpty())
        m_environment.dialogs->showMessage(MessageKind::Warning, groupingLeftOutText(path, grouped.leftOut));
}

} // namespace orvanto
