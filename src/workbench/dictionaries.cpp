// Dictionary files: working copies, save-as, loads, the fusion dictionary.

#include "workbench/tform1.h"

#include "platform/files/file_io.h"
#include "platform/files/path_rules.h"
#include "platform/host/file_dialog_object.h"
#include "platform/platform_error.h"
#include "platform/text/dictionary_file.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "utility/kx32_ini.h"
#include "workbench/rules/dictionary_load.h"
#include "workbench/rules/file_label.h"
#include "workbench/rules/fusion_dictionary.h"

#include <QDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

const QString kSection = u"DICO"_s;
const QString kDictionaryExtension = u".DICO"_s;
const QString kVelmoraFile = u"~VELMORA.DICO"_s;

// A working copy lies in the program folder under its page label. A label that holds a folder
// separator would put the file somewhere else (or nowhere): such a name is refused, as a name
// holding characters that file names do not allow.
QString workingCopyPath(const QString &programFolder, const QString &name)
{
    const PathRules rules = PathRules::host();
    for (const QChar c : name) {
        if (rules.isSeparator(c) || c == u'/' || c == u'\\') {
            throw PlatformError(u"Impossible d'écrire le fichier \"%1\" : le nom contient un séparateur de dossier"_s
                                    .arg(QDir::toNativeSeparators(programFolder + name)));
        }
    }
    // Found, and replaced, under the letter case it already has.
    return resolveCaseInsensitively(programFolder + name);
}

// Named after both page labels, cut when the folder's file system cannot take the whole name.
QString fusionFileOf(const TForm1 &form)
{
    const QString folder = form.programFolder();
    return fusionFileName(form.TabSheet_DIC_EXT->caption(), form.TabSheet_DIC_INT->caption(),
                          [&](const QString &name) { return fileNameFits(folder, name); });
}

// The file a dictionary is loaded from, when there is one: the stored path, or the working copy
// of that name in the program folder. Nothing when no file exists there; a pipe or a device
// there is named in an error instead.
std::optional<QString> existingDictionaryFile(const QString &path)
{
    const QString resolved = resolveCaseInsensitively(path);
    if (!fileToReadExists(resolved))
        return std::nullopt;
    return resolved;
}

struct WorkingCopy
{
    KeyValueGrid *grid;
    TabSheet *page;
    QString defaultLabel;
    QString settingsKey;
};

void saveWorkingCopy(TForm1 &form, const WorkingCopy &copy)
{
    form.executeCommand(u"DICO_COMPRESSExecute"_s, &TForm1::DICO_COMPRESSExecute);
    if (copy.page->caption().isEmpty())
        copy.page->setCaption(copy.defaultLabel);
    const QString path = workingCopyPath(form.programFolder(), copy.page->caption() + kDictionaryExtension);
    saveDictionaryFile(copy.grid->strings(), path, form.knownBytes(copy.grid));
    INI_WriteString(kSection, copy.settingsKey, path, form.settingsFile());
    form.JvFileListBox1->refresh();
}

// Loads the dictionary whose path the settings record (by default the working copy of that
// name) when a file is there, and gives the pages the label of the file read.
void loadRecorded(TForm1 &form, KeyValueGrid *grid, const QString &settingsKey, const QString &defaultName,
                  const std::function<void(const QString &label)> &setLabel)
{
    const QString path = INI_ReadString(kSection, settingsKey, form.programFolder() + defaultName, form.settingsFile());
    const std::optional<QString> file = existingDictionaryFile(path);
    if (file)
        loadLabelledDictionary(grid->strings(), *file, form.knownBytes(grid), [&] { setLabel(GetFileLabel(*file)); });
}

struct SaveAsDialog
{
    QString title;
    QString fileName;
    QString filter;
    QString defaultExt;
};

// Sets the shared save dialog as a "Sauver sous..." command needs it and shows it. The dialog
// asks before it replaces a file and wants an existing folder; its other options stay as the
// last user left them.
bool askSavePath(TForm1 &form, const SaveAsDialog &dialog)
{
    FileDialogObject &save = *form.SaveDialog1;
    save.title = dialog.title;
    save.fileName = dialog.fileName;
    save.initialDir = form.programFolder();
    save.filter = dialog.filter;
    save.filterIndex = 1;
    save.defaultExt = dialog.defaultExt;
    save.options |= FileDialogObject::OverwritePrompt | FileDialogObject::PathMustExist;
    return save.execute();
}

} // namespace

void TForm1::DICO_EXT_SAVEExecute()
{
    saveWorkingCopy(*this, {ValueListEditor_EXT, TabSheet_DIC_EXT, u"~EXTERNE"_s, u"EXTERNE"_s});
}

void TForm1::DICO_INT_SAVEExecute()
{
    saveWorkingCopy(*this, {ValueListEditor_INT, TabSheet_DIC_INT, u"~INTERNE"_s, u"INTERNE"_s});
}

void TForm1::DICO_EXT_SAVEASExecute()
{
    const SaveAsDialog dialog{u"Sauvegarder le dictionnaire EXTERNE"_s, TabSheet_DIC_EXT->caption(),
                              u"DICO|*.DICO|Tous|*.*"_s, u"DICO"_s};
    if (askSavePath(*this, dialog)) {
        const QString path = SaveDialog1->fileName;
        requireRecordablePath(path);
        saveDictionaryFile(ValueListEditor_EXT->strings(), path, knownBytes(ValueListEditor_EXT));
        const QString label = GetFileLabel(path);
        TabSheet_DIC_EXT->setCaption(label);
        TabSheet_TRA_EXT->setCaption(label);
        INI_WriteString(kSection, u"EXTERNE"_s, path, settingsFile());
    }
    JvFileListBox1->refresh();
}

void TForm1::DICO_INT_SAVEASExecute()
{
    const SaveAsDialog dialog{u"Sauvegarder le dictionnaire INTERNE "_s, TabSheet_DIC_INT->caption() + kDictionaryExtension,
                              u"DICO|*.dico|TOUS|*.*"_s, u"DICO"_s};
    if (askSavePath(*this, dialog)) {
        const QString path = SaveDialog1->fileName;
        requireRecordablePath(path);
        saveDictionaryFile(ValueListEditor_INT->strings(), path, knownBytes(ValueListEditor_INT));
        TabSheet_DIC_INT->setCaption(GetFileLabel(path));
        INI_WriteString(kSection, u"INTERNE"_s, path, settingsFile());
    }
    JvFileListBox1->refresh();
}

void TForm1::DICO_FUSION_SAVESAExecute()
{
    const SaveAsDialog dialog{u"Sauvegarder le dictionnaire de FUSION"_s,
                              TabSheet_DIC_EXT->caption() + u'_' + TabSheet_DIC_INT->caption(),
                              u"OVX|*.OVX|Tous|*.*"_s, u"OVX"_s};
    if (askSavePath(*this, dialog))
        saveDictionaryFile(ValueListEditor_FUSION->strings(), SaveDialog1->fileName,
                           knownBytes(ValueListEditor_FUSION));
    JvFileListBox1->refresh();
}

void TForm1::DICO_EXT_LOADExecute()
{
    loadRecorded(*this, ValueListEditor_EXT, u"EXTERNE"_s, u"~EXTERNE.DICO"_s, [this](const QString &label) {
        TabSheet_DIC_EXT->setCaption(label);
        TabSheet_TRA_EXT->setCaption(label);
    });
}

void TForm1::DICO_INT_LOADExecute()
{
    loadRecorded(*this, ValueListEditor_INT, u"INTERNE"_s, u"~INTERNE.DICO"_s, [this](const QString &label) {
        TabSheet_DIC_INT->setCaption(label);
        TabSheet_TRA_INT->setCaption(label);
    });
}

void TForm1::DICO_FUSION_SAVEExecute()
{
    saveDictionaryFile(ValueListEditor_FUSION->strings(), workingCopyPath(programFolder(), fusionFileOf(*this)),
                       knownBytes(ValueListEditor_FUSION));
}

void TForm1::DICO_FUSION_LOADExecute()
{
    if (const std::optional<QString> file = existingDictionaryFile(programFolder() + fusionFileOf(*this)))
        loadDictionaryFile(ValueListEditor_FUSION->strings(), *file, knownBytes(ValueListEditor_FUSION));
}

void TForm1::DICO_FUSION_CREATEExecute()
{
    generateFusionDictionary(ValueListEditor_FUSION->strings(), ValueListEditor_EXT->strings(),
                             ValueListEditor_INT->strings());
}

void TForm1::DICO_VEL_LOADExecute()
{
    loadRecorded(*this, ValueListEditor_VELMORA, u"VELMORA"_s, kVelmoraFile, [](const QString &) {});
}

void TForm1::DICO_VEL_SAVEExecute()
{
    const QString path = workingCopyPath(programFolder(), kVelmoraFile);
    saveDictionaryFile(ValueListEditor_VELMORA->strings(), path, knownBytes(ValueListEditor_VELMORA));
    INI_WriteString(kSection, u"VELMORA"_s, path, settingsFile());
    JvFileListBox1->refresh();
}

} // namespace orvanto
