// Which handler each component event runs.

#include "workbench/tform1.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/commands/drop_target.h"
#include "platform/commands/focus_exit_tracker.h"
#include "platform/widgets/caption_panel.h"
#include "platform/widgets/check_list_box.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tab_set.h"

#include <QToolButton>

namespace orvanto {

void TForm1::wireEvents()
{
    // Runs after buildComponents and after the focus tracker and drop target exist, since it
    // writes into all of them; each component callback just calls its handler.
    PANEL_HAUT->onButtonClick = [this] { PANEL_HAUTButtonClick(); };

    JvCheckListBox_QUESTION->onClick = [this] { JvCheckListBox_QUESTIONClick(); };
    JvCheckListBox_QUESTION->onDblClick = [this] { JvCheckListBox_QUESTIONDblClick(); };
    Memo_QUESTIONS->onDblClick = [this] { Memo_QUESTIONSDblClick(); };

    PageControl_DICOS->onChange = [this] { PageControl_DICOSChange(); };
    // The page control passes the mouse button and the index of the tab under the press.
    PageControl_DICOS->onMouseDown = [this](Qt::MouseButton button, int tab) {
        DIC_RenommerEtiquette(button, tab);
    };
    // Exit handlers are registered with the focus tracker, not set on the control itself.
    m_focusTracker->setExitHandler(PageControl_DICOS, [this] { PageControl_DICOSExit(); });

    ValueListEditor_EXT->onClick = [this] { ValueListEditor_EXTClick(); };
    ValueListEditor_EXT->onDblClick = [this] { ValueListEditor_EXTDblClick(); };
    ValueListEditor_EXT->onSetEditText = [this](int col, int row, const QString &value) {
        ValueListEditor_EXTSetEditText(col, row, value);
    };
    m_focusTracker->setExitHandler(ValueListEditor_EXT, [this] { ValueListEditor_EXTExit(); });

    ValueListEditor_INT->onClick = [this] { ValueListEditor_INTClick(); };
    ValueListEditor_INT->onDblClick = [this] { ValueListEditor_INTDblClick(); };
    ValueListEditor_INT->onSetEditText = [this](int col, int row, const QString &value) {
        ValueListEditor_INTSetEditText(col, row, value);
    };
    m_focusTracker->setExitHandler(ValueListEditor_INT, [this] { ValueListEditor_INTExit(); });

    // The Velmora grid shares the internal grid's report.
    ValueListEditor_VELMORA->onSetEditText = [this](int col, int row, const QString &value) {
        ValueListEditor_INTSetEditText(col, row, value);
    };

    PageControl_SCRIPTS->onChange = [this] { PageControl_SCRIPTSChange(); };
    PageControl_SCRIPTS->onMouseDown = [this](Qt::MouseButton button, int tab) { TRA_Renommer(button, tab); };

    TRAMEL_EXT->onChange = [this] { TRAMEL_EXTChange(); };
    TRAMEL_EXT->onClick = [this] { TRAMEL_EXTClick(); };
    TRAMEL_EXT->onDblClick = [this] { TRAMEL_extDblClick(); };
    // Key handlers take the character by reference, so a handler can change or clear the key.
    TRAMEL_EXT->onKeyPress = [this](QChar &key) { TRAMEL_EXTKeyPress(key); };
    TRAMEL_INT->onDblClick = [this] { TRAMEL_INTDblClick(); };
    TRAMEL_INT->onKeyPress = [this](QChar &key) { TRAMEL_INTKeyPress(key); };
    TRAMEL_ORVANTO->onKeyPress = [this](QChar &key) { TRAMEL_ORVANTOKeyPress(key); };

    // The handler can set allow to refuse the tab change.
    TabSet1->onChange = [this](int newTab, bool &allow) { TabSet1Change(newTab, allow); };
    TabSet2->onChange = [this](int newTab, bool &allow) { TabSet2Change(newTab, allow); };

    Edit_MASK->onChange = [this] { Edit_MASKChange(); };
    Edit_MASK->onDblClick = [this] { Edit_MASKDblClick(); };
    Edit_MASK->onKeyPress = [this](QChar &key) { KeyPressESC(key); };

    // Button1 is a plain QToolButton with no callback member, so it is connected by signal and its
    // handler is run through the dispatcher here.
    connect(Button1, &QToolButton::clicked, this, [this] { m_dispatcher->run([this] { Button1Click(); }); });

    JvFileListBox1->onClick = [this] { JvFileListBox1Click(); };
    JvFileListBox1->onDblClick = [this] { JvFileListBox1DblClick(); };
    JvFileListBox1->onKeyPress = [this](int key) {
        // The file list reports a key code, not a character: Escape becomes character 27 and any
        // other key a null character, the form KeyPressESC also gets from Edit_MASK.
        QChar typed = key == Qt::Key_Escape ? QChar(27) : QChar();
        KeyPressESC(typed);
    };

    // Receives every dropped path; JvDragDrop1Drop uses only the first.
    JvDragDrop1->onDrop = [this](const QStringList &paths) { JvDragDrop1Drop(paths); };
}

} // namespace orvanto
