// The window's components and their layout, outermost first.

#include "workbench/tform1.h"

#include "platform/widgets/caption_panel.h"
#include "platform/widgets/check_list_box.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/tab_set.h"
#include "platform/widgets/tri_state_check_box.h"
#include "workbench/file_type_icons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// Caption colours: pure blue for the three outer panels, olive and orange for the two inner ones.
const QColor kPureBlue(0, 0, 255);
const QColor kOlive(128, 128, 64);
const QColor kOrange(255, 128, 0);

// Sets the object name and returns the same pointer, so creation and naming fit in one expression.
template<typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QToolBar *verticalToolBar(const QString &name, QWidget *parent)
{
    auto *bar = named(new QToolBar(parent), name);
    bar->setOrientation(Qt::Vertical);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(16, 16));
    bar->setFloatable(false);
    bar->setMovable(false);
    return bar;
}

// A page holding one control that fills it and, at its right edge, an optional tool bar.
void fillPage(TabSheet *page, QWidget *content, QToolBar *toolBar)
{
    // The layout is installed on the page itself; the content takes stretch 1 so the tool bar
    // keeps only its own width.
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content, 1);
    if (toolBar)
        layout->addWidget(toolBar);
}

} // namespace

void TForm1::buildComponents()
{
    auto *central = named(new QWidget(this), u"Form1Client"_s);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PANEL_MAIN = named(new QWidget(central), u"PANEL_MAIN"_s);
    // PANEL_MAIN takes all spare width; the file panel, added after it, sits at its right at a
    // fixed width.
    layout->addWidget(PANEL_MAIN, 1);
    buildFilePanel();
    layout->addWidget(panel_Fichiers);

    auto *mainLayout = new QVBoxLayout(PANEL_MAIN);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    // Splits the dictionary pane above from the scripts pane below; neither can be dragged down to
    // nothing.
    Splitter1 = named(new QSplitter(Qt::Vertical, PANEL_MAIN), u"Splitter1"_s);
    Splitter1->setHandleWidth(8);
    Splitter1->setChildrenCollapsible(false);
    mainLayout->addWidget(Splitter1);
    // These two calls create PANEL_HAUT and PANEL_TEXTE, so they must run before the two are added
    // below.
    buildDictionaryPane();
    buildScriptsPane();
    Splitter1->addWidget(PANEL_HAUT);
    Splitter1->addWidget(PANEL_TEXTE);
    // Only the dictionary pane grows when the window is resized; the scripts pane keeps the height
    // setScriptsPaneHeight gives it.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);

    setCentralWidget(central);
}

void TForm1::buildFilePanel()
{
    panel_Fichiers = named(new CaptionPanel(*m_dispatcher, u"FICHIERS"_s, kPureBlue, true, this), u"panel_Fichiers"_s);
    panel_Fichiers->setFixedWidth(204);
    QVBoxLayout *body = panel_Fichiers->bodyLayout();

    TabSet1 = named(new TabSet(*m_dispatcher, panel_Fichiers->body()), u"TabSet1"_s);
    // Five tabs in this order; the drop handler selects one by its index, so the order is part of
    // the drop rules.
    for (const QString &tab : {u"DIC"_s, u"TRA"_s, u"RTF"_s, u"TXT"_s, u"*"_s})
        TabSet1->addTab(tab);
    body->addWidget(TabSet1);

    Panel2 = named(new QWidget(panel_Fichiers->body()), u"Panel2"_s);
    auto *filterRow = new QHBoxLayout(Panel2);
    filterRow->setContentsMargins(2, 2, 2, 2);
    Label1 = named(new QLabel(u"Filtre: "_s, Panel2), u"Label1"_s);
    Edit_MASK = named(new EditBox(*m_dispatcher, Panel2), u"Edit_MASK"_s);
    filterRow->addWidget(Label1);
    filterRow->addWidget(Edit_MASK, 1);
    body->addWidget(Panel2);

    Panel3 = named(new QWidget(panel_Fichiers->body()), u"Panel3"_s);
    auto *folderRow = new QHBoxLayout(Panel3);
    folderRow->setContentsMargins(2, 0, 2, 2);
    Button1 = named(new QToolButton(Panel3), u"Button1"_s);
    Button1->setFixedSize(25, 25);
    Button1->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogToParent));
    // Clicking it leaves the focus on the control that had it.
    Button1->setFocusPolicy(Qt::NoFocus);
    TabSet2 = named(new TabSet(*m_dispatcher, Panel3), u"TabSet2"_s);
    TabSet2->addTab(u"Dico.EXT"_s);
    TabSet2->addTab(u"Dico.INT"_s);
    QFont bold = TabSet2->font();
    bold.setBold(true);
    TabSet2->setFont(bold);
    TabSet2->setStyleSheet(u"QTabBar::tab { color: blue; }"_s);
    folderRow->addWidget(Button1);
    folderRow->addWidget(TabSet2, 1);
    body->addWidget(Panel3);

    // The list opens in the environment's current folder.
    JvFileListBox1 = named(new FileListBox(*m_dispatcher, m_environment.currentFolder, panel_Fichiers->body()),
                           u"JvFileListBox1"_s);
    JvFileListBox1->setToolTip(u"Liste des Fichiers Disponibles (Clic pour intégrer)"_s);
    JvFileListBox1->setTypeIcons(fileTypeIcons());
    body->addWidget(JvFileListBox1, 1);
}

void TForm1::buildDictionaryPane()
{
    PANEL_HAUT = named(new CaptionPanel(*m_dispatcher, u"DICTIONNAIRES (DICO)"_s, kPureBlue, true, PANEL_MAIN),
                       u"PANEL_HAUT"_s);
    // One row: the questions panel at a fixed width on the left, the dictionaries filling the
    // rest.
    auto *row = new QWidget(PANEL_HAUT->body());
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(2);
    PANEL_HAUT->bodyLayout()->addWidget(row);

    // Universal questions, at the left.
    JvCaptionPanel3 = named(new CaptionPanel(*m_dispatcher, u"Questions Universelles"_s, kOlive, false, row),
                            u"JvCaptionPanel3"_s);
    JvCaptionPanel3->setFixedWidth(193);
    Splitter2 = named(new QSplitter(Qt::Vertical, JvCaptionPanel3->body()), u"Splitter2"_s);
    Splitter2->setHandleWidth(3);
    Splitter2->setChildrenCollapsible(false);
    JvCheckListBox_QUESTION = named(new CheckListBox(*m_dispatcher, Splitter2), u"JvCheckListBox_QUESTION"_s);
    JvCheckListBox_QUESTION->setToolTip(u"Gestion des Questions Universelles"_s);
    // The same three keys the dictionary grids start with.
    JvCheckListBox_QUESTION->setItems({u"<_AUTEUR>"_s, u"<_TITRE>"_s, u"<_CODE>"_s});
    Memo_QUESTIONS = named(new Memo(*m_dispatcher, Splitter2), u"Memo_QUESTIONS"_s);
    // Read-only and always showing its scroll bar.
    Memo_QUESTIONS->setReadOnly(true);
    Memo_QUESTIONS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // In the tooltip's colours; a style sheet knows no tooltip role, so the colours are named.
    const QPalette palette = QApplication::palette();
    Memo_QUESTIONS->setStyleSheet(u"QPlainTextEdit { background: %1; color: %2; }"_s.arg(
        palette.color(QPalette::ToolTipBase).name(), palette.color(QPalette::ToolTipText).name()));
    Memo_QUESTIONS->setPlainText(QString());
    // Its scroll bar alone would ask for some 70 pixels; the memo is a 40-pixel strip.
    Memo_QUESTIONS->setMinimumHeight(20);
    Splitter2->addWidget(JvCheckListBox_QUESTION);
    Splitter2->addWidget(Memo_QUESTIONS);
    Splitter2->setStretchFactor(0, 1);
    // Starts at 200 and 40 pixels; afterwards only the check list grows.
    Splitter2->setSizes({200, 40});
    JvCaptionPanel3->bodyLayout()->addWidget(Splitter2);
    rowLayout->addWidget(JvCaptionPanel3);

    // The dictionaries, filling the rest.
    JvCaptionPanel1 = named(new CaptionPanel(*m_dispatcher, u"Gestion des Dictionnaires"_s, kOrange, false, row),
                            u"JvCaptionPanel1"_s);
    PageControl_DICOS = named(new PageControl(*m_dispatcher, JvCaptionPanel1->body()), u"PageControl_DICOS"_s);
    PageControl_DICOS->setToolTip(u"Traduction des Questions de l'Utilisateur en langage Universel"_s);
    // Sits in the page control's top right corner and starts ticked.
    AUTO_SAVE = named(new TriStateCheckBox(u"Sauvegarde Auto"_s, PageControl_DICOS), u"AUTO_SAVE"_s);
    AUTO_SAVE->setToolTip(u"Sauvegarde automatiquemenent le DICO au changement de page"_s);
    AUTO_SAVE->setTicked(true);
    PageControl_DICOS->setCornerWidget(AUTO_SAVE, Qt::TopRightCorner);
    JvCaptionPanel1->bodyLayout()->addWidget(PageControl_DICOS);
    rowLayout->addWidget(JvCaptionPanel1, 1);

    // References to the members it fills let one loop create each page, grid and tool bar; toolBar
    // is a pointer because one page has none.
    struct GridPage
    {
        TabSheet *&page;
        const char16_t *pageName;
        const char16_t *caption;
        KeyValueGrid *&grid;
        const char16_t *gridName;
        const char16_t *hint;
        QColor titleColor;
        QToolBar **toolBar;
        const char16_t *toolBarName;
    };
    // The order sets the page indexes: 0 external, 1 internal, 2 fusion, 3 the last one, which has
    // no tool bar and no hint.
    const GridPage pages[] = {
        {TabSheet_DIC_EXT, u"TabSheet_DIC_EXT", u"Externe", ValueListEditor_EXT, u"ValueListEditor_EXT",
         u"Dictionnaire EXTERNE/SOURCE (Correspondant)", QColor(0, 128, 64), &ToolBar1, u"ToolBar1"},
        {TabSheet_DIC_INT, u"TabSheet_DIC_INT", u"Interne", ValueListEditor_INT, u"ValueListEditor_INT",
         u"Dictionnaire CIBLE / INTERNE (Utilisateur)", QColor(128, 128, 255), &ToolBar4, u"ToolBar4"},
        {TabSheet3, u"TabSheet3", u"Fusion", ValueListEditor_FUSION, u"ValueListEditor_FUSION",
         u"Dictionnaire de FUSION Correspondant/Utilisateur", QColor(255, 128, 0), &ToolBar6, u"ToolBar6"},
        {TabSheet1, u"TabSheet1", u"Velmora", ValueListEditor_VELMORA, u"ValueListEditor_VELMORA", nullptr,
         QColor(255, 0, 0), nullptr, nullptr},
    };
    for (const GridPage &entry : pages) {
        entry.page = named(new TabSheet(QString::fromUtf16(entry.caption)), QString::fromUtf16(entry.pageName));
        entry.grid = named(new KeyValueGrid(*m_dispatcher, entry.page), QString::fromUtf16(entry.gridName));
        entry.grid->setTitleColor(entry.titleColor);
        if (entry.hint)
            entry.grid->setToolTip(QString::fromUtf16(entry.hint));
        QToolBar *bar = nullptr;
        // Only pages that name a member get a tool bar; the others pass null and fillPage adds
        // none.
        if (entry.toolBar) {
            bar = verticalToolBar(QString::fromUtf16(entry.toolBarName), entry.page);
            *entry.toolBar = bar;
        }
        fillPage(entry.page, entry.grid, bar);
        PageControl_DICOS->addPage(entry.page);
    }

    ValueListEditor_FUSION->setTitles(u"Chercher"_s, u"Remplacer"_s);
    // The fusion grid is shown only, with its own column titles.
    ValueListEditor_FUSION->setReadOnly(true);
    // The external and internal grids both start with the three header keys and empty values.
    const QStringList headerLines = {u"<_AUTEUR>="_s, u"<_TITRE>="_s, u"<_CODE>="_s};
    ValueListEditor_EXT->strings().replaceAll(headerLines);
    ValueListEditor_INT->strings().replaceAll(headerLines);
    // The last grid starts with its own header values and five preset entries.
    ValueListEditor_VELMORA->strings().replaceAll({
        u"<_AUTEUR>=VELMORA"_s,
        u"<_CODE>=0"_s,
        u"<_TITRE>=Questions FIXES DE VELMORA"_s,
        u"<AGE>=£[SG : age]#"_s,
        u"<CIVILITE>=£[SG : civilité]#"_s,
        u"<DDN>=SIGNAL(\"dn\")"_s,
        u"<NOM>=£[SG : nom]#"_s,
        u"<PRENOM>=£[SG : prénom]#"_s,
    });
    // Before the window is shown the last page is the one selected, as it was designed.
    PageControl_DICOS->setActivePageIndex(2);
}

void TForm1::buildScriptsPane()
{
    PANEL_TEXTE = named(new CaptionPanel(*m_dispatcher, u"SCRIPTS : (TRAMEL)"_s, kPureBlue, true, PANEL_MAIN),
                        u"PANEL_TEXTE"_s);
    PageControl_SCRIPTS = named(new PageControl(*m_dispatcher, PANEL_TEXTE->body()), u"PageControl_SCRIPTS"_s);
    AUTO_TRAD = named(new TriStateCheckBox(u"Traduction Auto"_s, PageControl_SCRIPTS), u"AUTO_TRAD"_s);
    AUTO_TRAD->setToolTip(u"Traduit automatiquemenent le SCRIPT au changement de page"_s);
    AUTO_TRAD->setTicked(true);
    PageControl_SCRIPTS->setCornerWidget(AUTO_TRAD, Qt::TopRightCorner);
    PANEL_TEXTE->bodyLayout()->addWidget(PageControl_SCRIPTS, 1);

    struct ScriptPage
    {
        TabSheet *&page;
        const char16_t *pageName;
        const char16_t *caption;
        RichTextEditor *&editor;
        const char16_t *editorName;
        const char16_t *hint;
        // A reference here, unlike GridPage, because every script page has a tool bar.
        QToolBar *&toolBar;
        const char16_t *toolBarName;
    };
    const ScriptPage pages[] = {
        {TabSheet_TRA_EXT, u"TabSheet_TRA_EXT", u"Externe", TRAMEL_EXT, u"TRAMEL_EXT",
         u"TRAMEL ou COURRIER EXTERNE/SOURCE (à traduire)", ToolBar2, u"ToolBar2"},
        // The internal editor's hint is never shown.
        {TabSheet_TRA_INT, u"TabSheet_TRA_INT", u"Interne", TRAMEL_INT, u"TRAMEL_INT", nullptr, ToolBar3,
         u"ToolBar3"},
        {TabSheet_TRA_UNI, u"TabSheet_TRA_UNI", u"Universel", TRAMEL_ORVANTO, u"TRAMEL_ORVANTO",
         u"TRAMEL ou COURRIER  en langage UNIVERSEL", ToolBar5, u"ToolBar5"},
    };
    for (const ScriptPage &entry : pages) {
        entry.page = named(new TabSheet(QString::fromUtf16(entry.caption)), QString::fromUtf16(entry.pageName));
        entry.editor = named(new RichTextEditor(*m_dispatcher, entry.page), QString::fromUtf16(entry.editorName));
        if (entry.hint)
            entry.editor->setToolTip(QString::fromUtf16(entry.hint));
        entry.toolBar = verticalToolBar(QString::fromUtf16(entry.toolBarName), entry.page);
        fillPage(entry.page, entry.editor, entry.toolBar);
        PageControl_SCRIPTS->addPage(entry.page);
    }
    // The third script page is active until FormShow selects the first.
    PageControl_SCRIPTS->setActivePageIndex(2);

    // Three sections: a captioned one of 80 pixels, a centred one of 400 and one of 50.
    StatusBar1 = named(new StatusBar({{u"Presse-Papier"_s, 80},
                                      {QString(), 400, Qt::AlignCenter},
                                      {QString(), 50}},
                                     PANEL_TEXTE->body()),
                       u"StatusBar1"_s);
    PANEL_TEXTE->bodyLayout()->addWidget(StatusBar1);
}

} // namespace orvanto
