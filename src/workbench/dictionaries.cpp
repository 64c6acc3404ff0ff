// Dictionary files: working copies, save-as, loads, the fusion dictionary.

#include "workbench/tform1.h"

#include "platform/files/file_io.h"
#include "platform/files/path_rules.h"
#include "platform/host/dialogs.h"
#include "platform/host/file_dialog_object.h"
#include "platform/platform_error.h"
#include "platform/text/dictionary_file.h"
#include "platform/text/text_file.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "utility/kx32_ini.h"
#include "workbench/rules/dictionary_file_owner.h"
#include "workbench/rules/dictionary_load.h"
#include "workbench/rules/dictionary_tidying.h"
#include "workbench/rules/file_by_type.h"
#include "workbench/rules/file_label.h"
#include "workbench/rules/fusion_dictionary.h"
#include "workbench/rules/messages.h"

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

DictionaryLabels labelsOf(const TForm1 &form)
{
    return {form.TabSheet_DIC_EXT->caption(), form.TabSheet_DIC_INT->caption()};
}

// A write of a grid whose values the tidying cuts at their ":" loses the values of the file it
// replaces that it holds cut: that file is kept as NAME.bak, as for any write that loses text.
KnownBytes::LosesText valuesCutIn(const KeyValueStrings &lines, const QString &path)
{
    return [&lines, path](QByteArrayView present) {
        if (!present.contains(':'))
            return QStringList();
        try {
            return valuesCutAtColon(decodeTextLines(present, path).lines, lines.lines());
        } catch (const PlatformError &) {
            return QStringList(); // such a file is no page's: it is kept all the same
        }
    };
}

void saveCutDictionary(TForm1 &form, KeyValueGrid *grid, const QString &path)
{
    saveDictionaryFile(grid->strings(), path, form.knownBytes(grid), valuesCutIn(grid->strings(), path));
}

// The external and internal dictionaries, each with its grid, its pages, its setting and its
// working copy.
struct DictionarySide
{
    int page;
    KeyValueGrid *grid;
    TabSheet *dictionaryPage;
    TabSheet *scriptPage;
    QString name;        // "EXTERNE", "INTERNE": the settings key and the dictionary's name
    QString designLabel; // the label the page has when nothing was loaded
};

DictionarySide sideOf(const TForm1 &form, int page)
{
    if (page == ExternalPage)
        return {ExternalPage, form.ValueListEditor_EXT, form.TabSheet_DIC_EXT, form.TabSheet_TRA_EXT,
                u"EXTERNE"_s, u"Externe"_s};
    return {InternalPage, form.ValueListEditor_INT, form.TabSheet_DIC_INT, form.TabSheet_TRA_INT, u"INTERNE"_s,
            u"Interne"_s};
}

QString defaultLabelOf(const DictionarySide &side)
{
    return savedDictionaryLabel(QString(), DictionaryPage(side.page));
}

void saveWorkingCopy(TForm1 &form, const DictionarySide &side)
{
    form.executeCommand(u"DICO_COMPRESSExecute"_s, &TForm1::DICO_COMPRESSExecute);
    if (side.dictionaryPage->caption().isEmpty())
        side.dictionaryPage->setCaption(defaultLabelOf(side));
    // Every way to a label refuses another dictionary's: this one is for a way not thought of.
    const QString label = side.dictionaryPage->caption();
    if (const std::optional<DictionaryOwner> other = dictionarySavingUnder(labelsOf(form), DictionaryPage(side.page), label))
        throw PlatformError(dictionaryLabelTakenText(other->label, other->dictionary));
    const QString path = workingCopyPath(form.programFolder(), label + kDictionaryExtension);
    saveCutDictionary(form, side.grid, path);
    INI_WriteString(kSection, side.name, path, form.settingsFile());
    form.JvFileListBox1->refresh();
}

// Loads the dictionary file into the side's grid and gives its pages the file's label.
void loadSide(TForm1 &form, const DictionarySide &side, const QString &file)
{
    loadLabelledDictionary(side.grid->strings(), file, form.knownBytes(side.grid), [&] {
        const QString label = GetFileLabel(file);
        side.dictionaryPage->setCaption(label);
        side.scriptPage->setCaption(label);
    });
}

// The restore gives each page the file the settings record, unless another dictionary saves
// under its label: the external page is restored first, so a file recorded for both pages goes
// to it, and only Velmora's file can be refused to it. A refused page takes the first label
// that is its own, its default working copy's ("~INTERNE") loaded when it is there, else the
// label it was designed with; the user is told once.
void restoreSide(TForm1 &form, const DictionarySide &side, const std::optional<QString> &recorded)
{
    const auto takenBy = [&](const QString &label) -> std::optional<QString> {
        if (side.page == ExternalPage) {
            if (savedDictionaryLabel(label, ExternalPage).compare(u"~VELMORA"_s, Qt::CaseInsensitive) == 0)
                return u"VELMORA"_s;
            return std::nullopt;
        }
        if (const std::optional<DictionaryOwner> owner = dictionarySavingUnder(labelsOf(form), DictionaryPage(side.page), label))
            return owner->dictionary;
        return std::nullopt;
    };

    const QString wanted = recorded ? GetFileLabel(*recorded) : side.dictionaryPage->caption();
    const std::optional<QString> other = takenBy(wanted);
    if (!other) {
        if (recorded)
            loadSide(form, side, *recorded);
        return;
    }
    QString label = defaultLabelOf(side);
    if (takenBy(label))
        label = side.designLabel;
    form.environment().dialogs->showMessage(
        MessageKind::Warning, restoredLabelTakenText(side.name, savedDictionaryLabel(wanted, DictionaryPage(side.page)),
                                                     *other, label));
    const std::optional<QString> workingCopy =
        existingDictionaryFile(form.programFolder() + label + kDictionaryExtension);
    if (label == defaultLabelOf(side) && workingCopy) {
        loadSide(form, side, *workingCopy);
        return;
    }
    side.dictionaryPage->setCaption(label);
    side.scriptPage->setCaption(label);
}

// Loads the dictionary whose path the settings record (by default the working copy of that
// name) when a file is there, and gives the pages the label of the file read. Outside the
// restore, a file whose label another dictionary saves under is refused.
void loadRecorded(TForm1 &form, const DictionarySide &side)
{
    const QString defaultPath = form.programFolder() + defaultLabelOf(side) + kDictionaryExtension;
    const QString path = INI_ReadString(kSection, side.name, defaultPath, form.settingsFile());
    const std::optional<QString> file = existingDictionaryFile(path);
    if (form.restoringConfiguration()) {
        restoreSide(form, side, file);
        return;
    }
    if (file && !form.refusesDictionaryLabel(side.page, GetFileLabel(*file)))
        loadSide(form, side, *file);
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
    saveWorkingCopy(*this, sideOf(*this, ExternalPage));
}

void TForm1::DICO_INT_SAVEExecute()
{
    saveWorkingCopy(*this, sideOf(*this, InternalPage));
}

void TForm1::DICO_EXT_SAVEASExecute()
{
    const SaveAsDialog dialog{u"Sauvegarder le dictionnaire EXTERNE"_s, TabSheet_DIC_EXT->caption(),
                              u"DICO|*.DICO|Tous|*.*"_s, u"DICO"_s};
    if (askSavePath(*this, dialog)) {
        const QString path = SaveDialog1->fileName;
        requireRecordablePath(path);
        const QString label = GetFileLabel(path);
        if (!refusesDictionaryLabel(ExternalPage, label)) {
            saveCutDictionary(*this, ValueListEditor_EXT, path);
            TabSheet_DIC_EXT->setCaption(label);
            TabSheet_TRA_EXT->setCaption(label);
            INI_WriteString(kSection, u"EXTERNE"_s, path, settingsFile());
        }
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
        const QString label = GetFileLabel(path);
        if (!refusesDictionaryLabel(InternalPage, label)) {
            saveCutDictionary(*this, ValueListEditor_INT, path);
            TabSheet_DIC_INT->setCaption(label);
            INI_WriteString(kSection, u"INTERNE"_s, path, settingsFile());
        }
    }
    JvFileListBox1->refresh();
}

void TForm1::DICO_FUSION_SAVESAExecute()
{
    const SaveAsDialog dialog{u"Sauvegarder le dictionnaire de FUSION"_s,
                              TabSheet_DIC_EXT->caption() + u'_' + TabSheet_DIC_INT->caption(),
                              u"OVX|*.OVX|Tous|*.*"_s, u"OVX"_s};
    if (askSavePath(*this, dialog))
        saveCutDictionary(*this, ValueListEditor_FUSION, SaveDialog1->fileName);
    JvFileListBox1->refresh();
}

void TForm1::DICO_EXT_LOADExecute()
{
    loadRecorded(*this, sideOf(*this, ExternalPage));
}

void TForm1::DICO_INT_LOADExecute()
{
    loadRecorded(*this, sideOf(*this, InternalPage));
}

bool TForm1::refusesDictionaryLabel(int page, const QString &label)
{
    const std::optional<DictionaryOwner> other = dictionarySavingUnder(labelsOf(*this), DictionaryPage(page), label);
    if (!other)
        return false;
    m_environment.dialogs->showMessage(MessageKind::Warning, dictionaryLabelTakenText(other->label, other->dictionary));
    return true;
}

bool TForm1::refusesDictionaryFile(const QString &file)
{
    switch (loadTargetFor(examineFile(file), PageControl_DICOS->activePageIndex())) {
    case LoadTarget::ExternalDictionaryByName:
    case LoadTarget::ExternalDictionaryByPage:
        return refusesDictionaryLabel(ExternalPage, GetFileLabel(file));
    case LoadTarget::InternalDictionaryByName:
    case LoadTarget::InternalDictionaryByPage:
        return refusesDictionaryLabel(InternalPage, GetFileLabel(file));
    default:
        return false;
    }
}

void TForm1::DICO_FUSION_SAVEExecute()
{
    saveCutDictionary(*this, ValueListEditor_FUSION, workingCopyPath(programFolder(), fusionFileOf(*this)));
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
    const QString path = INI_ReadString(kSection, u"VELMORA"_s, programFolder() + kVelmoraFile, settingsFile());
    if (const std::optional<QString> file = existingDictionaryFile(path))
        loadDictionaryFile(ValueListEditor_VELMORA->strings(), *file, knownBytes(ValueListEditor_VELMORA));
}

void TForm1::DICO_VEL_SAVEExecute()
{
    const QString path = workingCopyPath(programFolder(), kVelmoraFile);
    saveDictionaryFile(ValueListEditor_VELMORA->strings(), path, knownBytes(ValueListEditor_VELMORA));
    INI_WriteString(kSection, u"VELMORA"_s, path, settingsFile());
    JvFileListBox1->refresh();
}

} // namespace orvanto
