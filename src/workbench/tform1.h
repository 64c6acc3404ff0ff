#pragma once

#include "platform/files/known_bytes.h"
#include "platform/text/text_encoding.h"
#include "workbench/environment.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QSystemTrayIcon;
class QToolBar;
class QToolButton;

namespace orvanto {

class CaptionPanel;
class CheckListBox;
class CommandDispatcher;
class DropTarget;
class EditBox;
class FileDialogObject;
class FileListBox;
class FocusExitTracker;
class KeyValueGrid;
class Memo;
class PageControl;
class RichTextEditor;
class StatusBar;
class TabSet;
class TabSheet;
class TriStateCheckBox;
struct CommandMap;

// The program's folders.
struct TDIR
{
    QString root;   // the program folder, ending with its delimiter
    QString actif;  // the active folder: the program folder
    QString sauve;  // the backup folder: root followed by "SAUVE" and a delimiter
};

// The main window. It holds the components and wires them to the handlers; the handlers are
// defined in one file per area (configuration, dictionaries, translation, pages, grid editing,
// questions, scripts, file list, loading, grouping, tools), and the work that needs no window
// lives in free functions in rules/.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(const WorkbenchEnvironment &environment, QWidget *parent = nullptr);
    ~TForm1() override;

    using Handler = void (TForm1::*)();

    // ---- Components, by the names the commands know them by ----------------------------
    CaptionPanel *panel_Fichiers = nullptr;
    TabSet *TabSet1 = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *Label1 = nullptr;
    EditBox *Edit_MASK = nullptr;
    QWidget *Panel3 = nullptr;
    QToolButton *Button1 = nullptr;
    TabSet *TabSet2 = nullptr;
    FileListBox *JvFileListBox1 = nullptr;

    QWidget *PANEL_MAIN = nullptr;
    QSplitter *Splitter1 = nullptr;
    CaptionPanel *PANEL_HAUT = nullptr;
    CaptionPanel *JvCaptionPanel3 = nullptr;
    CheckListBox *JvCheckListBox_QUESTION = nullptr;
    QSplitter *Splitter2 = nullptr;
    Memo *Memo_QUESTIONS = nullptr;
    CaptionPanel *JvCaptionPanel1 = nullptr;
    PageControl *PageControl_DICOS = nullptr;
    TriStateCheckBox *AUTO_SAVE = nullptr;
    TabSheet *TabSheet_DIC_EXT = nullptr;
    TabSheet *TabSheet_DIC_INT = nullptr;
    TabSheet *TabSheet3 = nullptr;
    TabSheet *TabSheet1 = nullptr;
    KeyValueGrid *ValueListEditor_EXT = nullptr;
    KeyValueGrid *ValueListEditor_INT = nullptr;
    KeyValueGrid *ValueListEditor_FUSION = nullptr;
    KeyValueGrid *ValueListEditor_VELMORA = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QToolBar *ToolBar4 = nullptr;
    QToolBar *ToolBar6 = nullptr;

    CaptionPanel *PANEL_TEXTE = nullptr;
    PageControl *PageControl_SCRIPTS = nullptr;
    TriStateCheckBox *AUTO_TRAD = nullptr;
    TabSheet *TabSheet_TRA_EXT = nullptr;
    TabSheet *TabSheet_TRA_INT = nullptr;
    TabSheet *TabSheet_TRA_UNI = nullptr;
    RichTextEditor *TRAMEL_EXT = nullptr;
    RichTextEditor *TRAMEL_INT = nullptr;
    RichTextEditor *TRAMEL_ORVANTO = nullptr;
    QToolBar *ToolBar2 = nullptr;
    QToolBar *ToolBar3 = nullptr;
    QToolBar *ToolBar5 = nullptr;
    StatusBar *StatusBar1 = nullptr;

    QSystemTrayIcon *TrayIcon1 = nullptr;
    DropTarget *JvDragDrop1 = nullptr;
    std::unique_ptr<FileDialogObject> SaveDialog1;
    std::unique_ptr<FileDialogObject> OpenDialog1;

    // Menus; every menu item and action is also reachable by its name (findChild).
    QMenu *TRA1 = nullptr;
    QAction *chk_StayOnTop = nullptr;
    QAction *TRA_EXT_PLAIN = nullptr;
    QAction *check_TexteBrut1 = nullptr;
    QMenu *Pop_QUESTIONS = nullptr;
    QMenu *Pop_MemoQuestions = nullptr;
    QMenu *Pop_DICext = nullptr;
    QMenu *Pop_DIint = nullptr;
    QMenu *Pop_FUSION = nullptr;
    QMenu *Pop_VELMORA = nullptr;
    QMenu *Pop_MemoExt = nullptr;
    QMenu *Pop_MemoInt = nullptr;
    QMenu *Pop_UNIVERSEL = nullptr;
    QMenu *Popup_LISTE = nullptr;

    // ---- State held by the window ------------------------------------------------------
    // The cell the external, internal or Velmora grid reported last. The row commands and the
    // double clicks act on the row their own grid was pointed at instead (pointedRow()): one
    // row shared by three grids could name a row of another grid.
    int EditRow = 0;
    int EditCol = 0;
    QString FileTypeWord;     // the file list's type word, part of its mask
    TDIR DIR;

    // ---- Services ----------------------------------------------------------------------
    const WorkbenchEnvironment &environment() const { return m_environment; }
    CommandDispatcher &dispatcher() const { return *m_dispatcher; }
    QString settingsFile() const;   // the INI file beside the executable
    // What a dictionary grid, a script editor or the question list last loaded from a file or
    // wrote to one. Its loads and saves go through it, so that no save replaces bytes it never
    // showed without keeping them as NAME.bak (known_bytes.h); each copy kept is told in the
    // window's notice.
    KnownBytes &knownBytes(const QObject *holder);
    // What a copy the program makes knows of the file it replaces: nothing. A file it replaces
    // is kept, and told in the notice.
    KnownBytes bytesOfACopy();
    QString programFolder() const;  // the executable's folder, with a trailing delimiter
    // The control that holds the window's focus, also while one of its menus is open.
    QWidget *focusedControl() const;

    // Runs a command the way the user's menus and keys do: through the dispatcher, with the
    // failure shown in the error box. True when it ran to its end.
    bool runCommand(const QString &handlerName, Handler handler);
    // Runs a command's handler inside a command already running (or hands its name to the probe).
    void executeCommand(const QString &handlerName, Handler handler);
    // Tests replace what the command map runs, to check where each item leads.
    void setCommandProbe(std::function<void(const QString &)> probe) { m_commandProbe = std::move(probe); }

    // The height of the scripts pane below the splitter.
    int scriptsPaneHeight() const;
    void setScriptsPaneHeight(int height);

    // ---- The platform's standard actions: close the window, copy and paste in the focused
    // text control (main_window.cpp)
    void standardExit();
    void standardCopy();
    void standardPaste();

    // ---- Window: start, show, close (main_window.cpp, configuration.cpp) ----------------
    void FormCreate();
    void FormShow();
    void chk_StayOnTopClick();
    void FormClose();
    void INI_GETExecute();
    void INI_SAVEExecute();
    void Editerlaconfiguration1Click();

private:
    // The section of the settings file that holds the placement: the executable's name.
    QString programName() const;
    // The save at close; when it fails, whether the user closes anyway.
    bool closeAfterSaving();
    // Tells which file a save kept, under which name, and why (main_window.cpp).
    void tellKeptCopy(const QObject *holder, const KnownBytes::Kept &kept);
    std::map<const QObject *, KnownBytes> m_knownBytes; // node-based: a reference stays valid
    // The scripts pane's height, set before the window is shown and applied once it is.
    std::optional<int> m_pendingScriptsPaneHeight;
    bool m_restoringConfiguration = false;

public:

    // ---- Dictionary files, fusion, tidying (dictionaries.cpp, tidying.cpp) --------------
    void DICO_EXT_SAVEExecute();
    void DICO_EXT_SAVEASExecute();
    void DICO_EXT_LOADExecute();
    void DICO_INT_SAVEExecute();
    void DICO_INT_SAVEASExecute();
    void DICO_INT_LOADExecute();
    void DICO_FUSION_SAVEExecute();
    void DICO_FUSION_SAVESAExecute();
    void DICO_FUSION_LOADExecute();
    void DICO_FUSION_CREATEExecute();
    void DICO_VEL_LOADExecute();
    void DICO_VEL_SAVEExecute();
    void DICO_COMPRESSExecute();
    void DICO_COMPRESS_CONFIRMExecute();
    // Two dictionary pages never save to one file. Whether this label would give the external
    // (0) or internal (1) page the file another dictionary saves to; when it would, the user is
    // told so and nothing changes.
    bool refusesDictionaryLabel(int page, const QString &label);
    // The same for a file about to be loaded by its type, chosen in the file list or dropped.
    bool refusesDictionaryFile(const QString &file);
    // True while the configuration is restored: a dictionary file that the settings would give
    // to both pages goes to the external one only.
    bool restoringConfiguration() const { return m_restoringConfiguration; }

    // ---- Translation (translation.cpp) -------------------------------------------------
    void FUSION_ORVANTOExecute();
    void FUSION_EXT_INTExecute();
    void Memo_TradUniversel_INTExecute();
    void Memo_TradInt_ExtExecute();
    void ShowBalloon(const QString &title, const QString &text);

    // ---- Pages and labels (pages.cpp) ---------------------------------------------------
    void PageControl_DICOSChange();
    void PageControl_DICOSExit();
    // The page of the tab pressed, -1 for the blank part of the tab row.
    void DIC_RenommerEtiquette(Qt::MouseButton button, int page);
    void PageControl_SCRIPTSChange();
    void TRA_Renommer(Qt::MouseButton button, int page);
    void TabSet2Change(int newTab, bool &allowChange);
    void SetDefaultAuthor(KeyValueGrid *grid, const QString &label);
    void DICO_EXT_AddClesUNIVExecute();
    void ExtraireLigne11Click();

    // ---- Grid editing (grid_editing.cpp) ------------------------------------------------
    void ValueListEditor_EXTSetEditText(int col, int row, const QString &value);
    void ValueListEditor_INTSetEditText(int col, int row, const QString &value);
    void ValueListEditor_INTSelectCell(int col, int row, bool &canSelect);
    void ValueListEditor_EXTClick();
    void ValueListEditor_INTClick();
    void ValueListEditor_EXTDblClick();
    void ValueListEditor_INTDblClick();
    void ValueListEditor_EXTExit();
    void ValueListEditor_INTExit();
    void mnu_IN_ADDClick();
    void mnu_IN_DELClick();
    void MenuItem2Click();
    void Purgerlaliste1Click();
    void DICO_EXT_CLEARExecute();
    void DICO_INT_CLEARExecute();
    void Purgerlaliste2Click();
    void Ajouter1Click();
    void PANEL_HAUTButtonClick();
    void Rier1Click();
    void rierparValeur1Click();
    void RierparCl1Click();
    void RierparValeur2Click();
    void MenuItem8Click();
    void MenuItem9Click();
    void rierparcl2Click();
    void rierparvaleur3Click();

    // ---- Universal questions and their information files (questions.cpp, question_info.cpp)
    void mnu_QUESTION_ADDClick();
    void mnu_QUESTIOn_editClick();
    void mnu_QUESTION_DELClick();
    void Purger1Click();
    void Rier2Click();
    void DICO_QUESTIONS_SAVEExecute();
    void DICO_QUESTIONS_LOADExecute();
    void DICO_QUESTIONS_REBUILDExecute();
    void Complterleslistes1Click();
    void Ajouterlaslection1Click();
    void Ajoutertout1Click();
    void PlacerdanslescritpUniversel1Click();
    void JvCheckListBox_QUESTIONDblClick();
    void DICO_QUESTION_REBUILDClick();
    void ReconstituerlesQUESTIONSUniversellespartirdeVelmora1Click();
    void AjouterlacldansleDICIUNIVERSEL1Click();
    void JvCheckListBox_QUESTIONClick();
    void GetFile_QuestionInfo(QString &path, QString &key);
    void mnuQuestions_PROPClick();
    void Memo_QUESTIONSDblClick();
    // Replaces the question list by the lines of a ".DICU" file, all unticked, and remembers the
    // file's encoding for the next save. The load of a list chosen or dropped calls it too.
    void readQuestionList(const QString &path);

private:
    // The selected question's index, -1 when none is selected.
    int selectedQuestion() const;
    QString questionsWorkingCopy() const;
    void rebuildQuestionsFromExternal(const QString &warning);
    // The encoding the list was last read in or written with; Windows-1252 until then.
    TextEncoding m_questionsEncoding = TextEncoding::Ansi;

public:

    // ---- Scripts: working files, stamp, editing (scripts.cpp, script_stamp.cpp, script_editing.cpp)
    void TRA_EXT_LOADExecute();
    void TRA_INT_LOADExecute();
    void TRA_UNI_LOADExecute();
    void TRA_EXT_SAVEASExecute();
    void TRA_INT_SAVEASExecute();
    void TRA_UNI_SAVEASExecute();
    void TRA_EXT_OpenExecute();
    void TRA_INT_OPENExecute();
    void TRA_INT_EDITExecute();
    void TRA_UNI_OPENExecute();
    void TRA_EXT_L1Execute();
    void TRA_INT_L1Execute();
    void TRA_UNI_L1Execute();
    void WriteScriptStamp(RichTextEditor *editor, bool force);
    void TRA_COMMENTExecute();
    void TRA1Click();
    void Baliser1Click();
    void Insrer1Click();
    void TRA_EXT_PASTEExecute();
    void Coller3Click();
    void Coller4Click();
    void Coller5Click();
    void Copier1Click();
    void TRA_INT_COPYExecute();
    void TRA_EXT_CLEARExecute();
    void TRA_INT_CLEARExecute();
    void TRA_UNI_CLEARExecute();
    void TRA_EXT_PLAINClick();
    void check_TexteBrut1Click();
    void TRAMEL_extDblClick();
    void TRAMEL_INTDblClick();
    void TRAMEL_EXTKeyPress(QChar &key);
    void TRAMEL_INTKeyPress(QChar &key);
    void TRAMEL_ORVANTOKeyPress(QChar &key);
    void TRAMEL_EXTChange();
    void TRAMEL_EXTClick();
    void CopyCleanSelection(const QString &text);
    void Effacer1Click();
    void Commenter1Click();
    void Timer1Timer();
    // The working copy of a script editor: its fixed file in the program folder, under the
    // letter case that file already has there.
    QString scriptWorkingCopy(const RichTextEditor *editor) const;
    // Writes a script editor to a file in the editor's mode. When a plain-text write had to put
    // "?" for characters the code page cannot hold, a warning box then names them and the file.
    // Every script write goes through it, the working copies written at close included.
    void writeScriptFile(RichTextEditor *editor, const QString &path);

    // ---- File list panel (file_list.cpp) ------------------------------------------------
    void TabSet1Change(int newTab, bool &allowChange);
    void Edit_MASKChange();
    void Edit_MASKDblClick();
    void KeyPressESC(QChar &key);
    void JvFileListBox1DblClick();
    void Button1Click();
    void RAffraichir1Click();
    void mnu_FICHIER_ReadClick();
    void Renommer1Click();
    void Supprimer1Click();
    void Explorer1Click();

    // ---- Loading by type and dropped files (loading.cpp) --------------------------------
    void LoadFileByType(const QString &file);
    void JvFileListBox1Click();
    void ChargerDictionnaireExecute();
    void JvDragDrop1Drop(const QStringList &value);
private:
    // Copies a dropped file over the listed folder's file of that name, which is kept first
    // when this run never loaded it.
    void copyDroppedFile(const QString &dropped, const QString &destination);
public:

    // ---- Grouping, script tool, revisions, backup (grouping.cpp, tools.cpp) -------------
    void DICOS_JOINExecute();
    void OuvrirTramel1Click();
    void Rvisions1Click();
    void BACKUPExecute();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildComponents();
    void buildFilePanel();
    void buildDictionaryPane();
    void buildScriptsPane();
    void buildCommands();
    void wireEvents();
    void applyStayOnTop(bool onTop);

    WorkbenchEnvironment m_environment;
    std::unique_ptr<CommandDispatcher> m_dispatcher;
    FocusExitTracker *m_focusTracker = nullptr;
    std::function<void(const QString &)> m_commandProbe;
    bool m_applyingStayOnTop = false;

};

} // namespace orvanto
