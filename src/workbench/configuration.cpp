// Configuration: restore at start, save at close, the settings file in the text editor.

#include "workbench/tform1.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/files/file_io.h"
#include "platform/files/path_rules.h"
#include "platform/host/dialogs.h"
#include "platform/host/shell.h"
#include "platform/platform_error.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tri_state_check_box.h"
#include "utility/kx32_ini.h"
#include "workbench/rules/messages.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

const QString kOptions = u"OPTIONS"_s;
const QString kAutoTrad = u"AUTOTRAD"_s;
const QString kAutoSave = u"AUTOSAVE"_s;
const QString kDisplay = u"AFFICHAGE"_s;
const QString kScriptsPane = u"TEXTE"_s;

// The room the window is kept on: the environment's, or the primary screen's when it names none.
QSize workArea(const WorkbenchEnvironment &environment)
{
    if (environment.workArea)
        return environment.workArea().size();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

void setDefaultLabel(TabSheet *page, const QString &label)
{
    if (page->caption().isEmpty())
        page->setCaption(label);
}

} // namespace

QString TForm1::programName() const
{
    return GetAppName(m_environment.executablePath, false);
}

void TForm1::FormCreate()
{
    executeCommand(u"INI_GETExecute"_s, &TForm1::INI_GETExecute);
    // Whatever the restore managed, the file list and the backup have what they need.
    FileTypeWord = u"dico"_s;
    DIR.root = GetAppDir(m_environment.executablePath);
    DIR.actif = DIR.root;
    DIR.sauve = DIR.root + u"SAUVE"_s + PathRules::host().delimiter;
}

void TForm1::FormClose()
{
    executeCommand(u"INI_SAVEExecute"_s, &TForm1::INI_SAVEExecute);
}

// Each step stands alone: one damaged working file shows its error and keeps none of the
// others from loading.
void TForm1::INI_GETExecute()
{
    const QString ini = settingsFile();
    CommandDispatcher &steps = *m_dispatcher;

    // A settings file that exists but cannot be read gives every value its default: the user
    // is told once why, before the values are read.
    steps.runStep([&] { INI_CheckReadable(ini); });
    steps.runStep([&] { RestoreFormPlacement(*this, programName(), workArea(m_environment), ini); });
    steps.runStep([&] { INI_GetChecks(*this, ini); });
    steps.runStep([&] { AUTO_TRAD->setTicked(INI_ReadBool(kOptions, kAutoTrad, false, ini)); });
    steps.runStep([&] { AUTO_SAVE->setTicked(INI_ReadBool(kOptions, kAutoSave, true, ini)); });

    // A file that fails to load here leaves its page knowing no bytes, so the save at close keeps
    // it as NAME.bak before writing over it (known_bytes.h). A file the settings would give to
    // both dictionary pages goes to the external one.
    const QScopedValueRollback restoring(m_restoringConfiguration, true);
    const auto load = [&](const QString &handlerName, Handler handler) {
        steps.runStep([&] { executeCommand(handlerName, handler); });
    };
    load(u"DICO_QUESTIONS_LOADExecute"_s, &TForm1::DICO_QUESTIONS_LOADExecute);
    load(u"DICO_EXT_LOADExecute"_s, &TForm1::DICO_EXT_LOADExecute);
    load(u"DICO_INT_LOADExecute"_s, &TForm1::DICO_INT_LOADExecute);
    load(u"DICO_FUSION_LOADExecute"_s, &TForm1::DICO_FUSION_LOADExecute);
    load(u"DICO_VEL_LOADExecute"_s, &TForm1::DICO_VEL_LOADExecute);
    load(u"TRA_EXT_LOADExecute"_s, &TForm1::TRA_EXT_LOADExecute);

    steps.runStep([&] { setScriptsPaneHeight(INI_ReadInteger(kDisplay, kScriptsPane, scriptsPaneHeight(), ini)); });
    steps.runStep([&] {
        setDefaultLabel(TabSheet_DIC_EXT, u"~EXTERNE"_s);
        setDefaultLabel(TabSheet_TRA_EXT, u"~EXTERNE"_s);
        setDefaultLabel(TabSheet_DIC_INT, u"~INTERNE"_s);
        setDefaultLabel(TabSheet_TRA_INT, u"~INTERNE"_s);
    });
}

// Every step runs, also after one failed: a file that cannot be written costs no other file its
// save. The failures are then reported together, in the order they happened.
void TForm1::INI_SAVEExecute()
{
    const QString ini = settingsFile();
    QStringList failures;
    const auto step = [&](const std::function<void()> &save) { m_dispatcher->runStep(save, failures); };
    const auto save = [&](const QString &handlerName, Handler handler) {
        step([&] { executeCommand(handlerName, handler); });
    };

    step([&] { SaveFormPlacement(*this, programName(), ini); });
    step([&] { INI_SaveChecks(*this, ini); });
    step([&] { INI_WriteBool(kOptions, kAutoTrad, AUTO_TRAD->ticked(), ini); });
    step([&] { INI_WriteBool(kOptions, kAutoSave, AUTO_SAVE->ticked(), ini); });

    save(u"DICO_QUESTIONS_SAVEExecute"_s, &TForm1::DICO_QUESTIONS_SAVEExecute);
    save(u"DICO_EXT_SAVEExecute"_s, &TForm1::DICO_EXT_SAVEExecute);
    save(u"DICO_INT_SAVEExecute"_s, &TForm1::DICO_INT_SAVEExecute);
    save(u"DICO_FUSION_SAVEExecute"_s, &TForm1::DICO_FUSION_SAVEExecute);
    save(u"DICO_VEL_SAVEExecute"_s, &TForm1::DICO_VEL_SAVEExecute);

    for (RichTextEditor *editor : {TRAMEL_EXT, TRAMEL_INT, TRAMEL_ORVANTO})
        step([&] { writeScriptFile(editor, scriptWorkingCopy(editor)); });

    step([&] { INI_WriteInteger(kDisplay, kScriptsPane, scriptsPaneHeight(), ini); });

    if (!failures.isEmpty())
        throw PlatformError(failedSavesText(failures));
}

bool TForm1::closeAfterSaving()
{
    // The save's failure is shown at once, also when the close comes from a command (Quitter),
    // so that the question below follows its error box.
    if (m_dispatcher->runStep([this] { FormClose(); }))
        return true;
    // A settings file or folder that can never be written must not keep the user in.
    bool closeAnyway = false;
    m_dispatcher->runStep([&] {
        // Return after the error box must not close the window on unsaved work.
        closeAnyway = m_environment.dialogs->askOkCancel(MessageKind::Confirmation, u"Fermer sans enregistrer ?"_s,
                                                         DefaultAnswer::Cancel);
    });
    return closeAnyway;
}

void TForm1::Editerlaconfiguration1Click()
{
    // Under the letter case the file already has; what the user changes there is read at the
    // next restore.
    m_environment.shell->openInTextEditor(resolveCaseInsensitively(settingsFile()));
}

} // namespace orvanto
