/*
 * Builds the main window and carries its commands, settings paths and window state. The
 * constructor creates the two file dialogs, the components, the focus tracker, the drop target and
 * the tray icon. After buildCommandMap it looks up menus and actions by object name and wires the
 * events, then runs FormCreate through the dispatcher. Each KnownBytes record reports a kept copy
 * to tellKeptCopy, which chooses the notice from its holder. The scripts pane height is held in
 * m_pendingScriptsPaneHeight until the splitter is visible, and showEvent then applies it and runs
 * FormShow.
 */
#include "workbench/tform1.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/commands/drop_target.h"
#include "platform/commands/focus_exit_tracker.h"
#include "platform/commands/menu_key.h"
#include "platform/host/dialogs.h"
#include "platform/host/file_dialog_object.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "utility/kx32_ini.h"
#include "workbench/command_map.h"
#include "workbench/rules/messages.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSplitter>
#include <QSystemTrayIcon>
#include <QTextEdit>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace orvanto {

TForm1::TForm1(const WorkbenchEnvironment &environment, QWidget *parent)
    : QMainWindow(parent)
    , m_environment(environment)
    , m_dispatcher(std::make_unique<CommandDispatcher>(*environment.dialogs))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Orvanto : ***{:- 19.1.1"_s);
    setFont(QFont(u"Tahoma"_s, 8));
    setWindowIcon(QIcon(u":/icons/orvanto.png"_s));

    SaveDialog1 = std::make_unique<FileDialogObject>(*environment.dialogs, FileDialogObject::Kind::Save);
    SaveDialog1->defaultExt = u"TRAMEL"_s;
    // Filters are given as description|pattern pairs, three of them here.
    SaveDialog1->filter = u"TRAMEL|*.tramel|DICO|*.dico|TXT|*.txt"_s;
    SaveDialog1->options = FileDialogObject::OverwritePrompt | FileDialogObject::HideReadOnly
                           | FileDialogObject::PathMustExist | FileDialogObject::EnableSizing;
    OpenDialog1 = std::make_unique<FileDialogObject>(*environment.dialogs, FileDialogObject::Kind::Open);
    OpenDialog1->options = FileDialogObject::HideReadOnly | FileDialogObject::EnableSizing;

    // The components come first: the focus tracker, the drop target and wireEvents all work on
    // widgets this call creates.
    buildComponents();
    // Created before wireEvents, which registers exit handlers on it, and deleted by hand in the
    // destructor.
    m_focusTracker = new FocusExitTracker(this, *m_dispatcher);
    addShiftF10MenuKey(this);
    // wireEvents sets its onDrop, so it must exist before that call.
    JvDragDrop1 = new DropTarget(this, *m_dispatcher);
    JvDragDrop1->setObjectName(u"JvDragDrop1"_s);

    TrayIcon1 = new QSystemTrayIcon(windowIcon(), this);
    TrayIcon1->setObjectName(u"TrayIcon1"_s);
    TrayIcon1->setToolTip(windowTitle());
    // Shown only where the desktop offers a tray; the icon object exists either way.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        TrayIcon1->setVisible(true);

    buildCommandMap(*this);
    // Looked up by object name after buildCommandMap; a name that matches no child leaves the
    // member null.
    TRA1 = findChild<QMenu *>(u"TRA1"_s);
    chk_StayOnTop = findChild<QAction *>(u"chk_StayOnTop"_s);
    TRA_EXT_PLAIN = findChild<QAction *>(u"TRA_EXT_PLAIN"_s);
    check_TexteBrut1 = findChild<QAction *>(u"check_TexteBrut1"_s);
    Pop_QUESTIONS = findChild<QMenu *>(u"Pop_QUESTIONS"_s);
    Pop_MemoQuestions = findChild<QMenu *>(u"Pop_MemoQuestions"_s);
    Pop_DICext = findChild<QMenu *>(u"Pop_DICext"_s);
    Pop_DIint = findChild<QMenu *>(u"Pop_DIint"_s);
    Pop_FUSION = findChild<QMenu *>(u"Pop_FUSION"_s);
    Pop_VELMORA = findChild<QMenu *>(u"Pop_VELMORA"_s);
    Pop_MemoExt = findChild<QMenu *>(u"Pop_MemoExt"_s);
    Pop_MemoInt = findChild<QMenu *>(u"Pop_MemoInt"_s);
    Pop_UNIVERSEL = findChild<QMenu *>(u"Pop_UNIVERSEL"_s);
    Popup_LISTE = findChild<QMenu *>(u"Popup_LISTE"_s);

    wireEvents();

    // The client area the window was designed with, before any stored placement applies.
    resize(876, 585 + menuBar()->sizeHint().height());
    // The window is not shown yet, so this only stores 296 as the pending height for showEvent to
    // apply.
    setScriptsPaneHeight(296);

    m_dispatcher->run([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    // It watches the whole application and asks the dispatcher, which goes before the window's
    // children do.
    delete std::exchange(m_focusTracker, nullptr);
}

QString TForm1::settingsFile() const
{
    return GetIniFileName(m_environment.executablePath);
}

QString TForm1::programFolder() const
{
    return GetAppDir(m_environment.executablePath);
}

KnownBytes &TForm1::knownBytes(const QObject *holder)
{
    // try_emplace leaves an existing entry untouched, so the onKept callback is set once per
    // holder, on the first request, and captures that holder for tellKeptCopy.
    const auto [known, added] = m_knownBytes.try_emplace(holder);
    if (added)
        known->second.onKept = [this, holder](const KnownBytes::Kept &kept) { tellKeptCopy(holder, kept); };
    return known->second;
}

KnownBytes TForm1::bytesOfACopy()
{
    // A fresh record that belongs to no holder: its report reaches tellKeptCopy with a null
    // holder, so lost text always reads as lost characters.
    KnownBytes none;
    none.onKept = [this](const KnownBytes::Kept &kept) { tellKeptCopy(nullptr, kept); };
    return none;
}

void TForm1::tellKeptCopy(const QObject *holder, const KnownBytes::Kept &kept)
{
    QString text;
    // Nothing lost gives the plain kept-copy notice; lost text from a KeyValueGrid holder reads as
    // cut values; any other holder, or none, reads as lost characters.
    if (kept.lost.isEmpty())
        text = keptCopyNoticeText(kept.file, kept.backup);
    else if (qobject_cast<const KeyValueGrid *>(holder))
        text = cutValuesKeptNoticeText(kept.file, kept.backup, kept.lost);
    else
        text = lostCharactersKeptNoticeText(kept.file, kept.backup, kept.lost);
    m_environment.dialogs->notice(keptCopyNoticeTitle(), text);
}

QWidget *TForm1::focusedControl() const
{
    return m_focusTracker->focusedControl();
}

void TForm1::executeCommand(const QString &handlerName, Handler handler)
{
    // With a probe set, a command only reports its handler name and the handler never runs.
    if (m_commandProbe) {
        m_commandProbe(handlerName);
        return;
    }
    (this->*handler)();
}

bool TForm1::runCommand(const QString &handlerName, Handler handler)
{
    return m_dispatcher->run([&] { executeCommand(handlerName, handler); });
}

int TForm1::scriptsPaneHeight() const
{
    // A pending height reads back unchanged before the window is shown; otherwise the answer is
    // the lower section, or 0 unless the splitter holds exactly two.
    if (m_pendingScriptsPaneHeight)
        return *m_pendingScriptsPaneHeight;
    const QList<int> sizes = Splitter1->sizes();
    return sizes.size() == 2 ? sizes.at(1) : 0;
}

void TForm1::setScriptsPaneHeight(int height)
{
    // Before the window is shown the splitter has no real size, and the sizes given to it then
    // do not survive its first layout: keep the height until the window is shown.
    if (!Splitter1->isVisible()) {
        m_pendingScriptsPaneHeight = height;
        return;
    }
    m_pendingScriptsPaneHeight.reset();
    const QList<int> sizes = Splitter1->sizes();
    // Sizes 400 and 200 give a total of 600: a height of 900 clamps to 600 and leaves the top pane
    // qMax(0, 1) = 1, and -5 clamps to 0.
    const int total = sizes.size() == 2 ? sizes.at(0) + sizes.at(1) : 0;
    // The height may come from the settings file as any 32-bit number: the pane takes what the
    // splitter holds at most, and nothing at least.
    const int pane = std::clamp(height, 0, total);
    Splitter1->setSizes({qMax(total - pane, 1), pane});
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The layout has given the splitter its size: the pane height kept until now can apply.
    if (m_pendingScriptsPaneHeight)
        setScriptsPaneHeight(*m_pendingScriptsPaneHeight);
    // Coming back from a minimised state, or re-showing the window to change its stay-on-top
    // style, is not a new show.
    if (event->spontaneous() || m_applyingStayOnTop)
        return;
    // FormShow calls applyStayOnTop itself, and the re-show that causes is screened out above, so
    // FormShow does not run twice.
    m_dispatcher->run([this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The window closes only when closeAfterSaving returns true; otherwise it stays open.
    event->setAccepted(closeAfterSaving());
}

void TForm1::FormShow()
{
    applyStayOnTop(chk_StayOnTop->isChecked());
    // Each show selects the first page of both page controls, whatever was active before.
    PageControl_DICOS->setActivePageIndex(0);
    PageControl_SCRIPTS->setActivePageIndex(0);
}

void TForm1::chk_StayOnTopClick()
{
    applyStayOnTop(chk_StayOnTop->isChecked());
}

void TForm1::applyStayOnTop(bool onTop)
{
    // A flag that already matches changes nothing, so the window is neither hidden nor shown
    // again.
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Qt hides a window whose flags change; showing it again is not a show of the window.
    const QScopedValueRollback guard(m_applyingStayOnTop, true);
    // Read before the flag changes, since the change hides the window; a window that was never
    // shown stays hidden.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible)
        show();
}

void TForm1::standardExit()
{
    close();
}

void TForm1::standardCopy()
{
    // Uses the control the focus tracker reports, and tries three editor kinds in turn; any other
    // control copies nothing.
    QWidget *focused = focusedControl();
    if (auto *line = qobject_cast<QLineEdit *>(focused))
        line->copy();
    else if (auto *text = qobject_cast<QTextEdit *>(focused))
        text->copy();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focused))
        plain->copy();
}

void TForm1::standardPaste()
{
    // The same three editor kinds as standardCopy; any other focused control receives nothing.
    QWidget *focused = focusedControl();
    if (auto *line = qobject_cast<QLineEdit *>(focused))
        line->paste();
    else if (auto *text = qobject_cast<QTextEdit *>(focused))
        text->paste();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focused))
        plain->paste();
}

} // namespace orvanto
