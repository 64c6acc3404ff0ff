// Keeping the dictionary pages, the script pages and the file list in step; page labels.

#include "workbench/tform1.h"

#include "platform/host/dialogs.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tab_set.h"
#include "platform/widgets/tri_state_check_box.h"
#include "workbench/rules/file_label.h"
#include "workbench/rules/messages.h"
#include "workbench/rules/missing_keys.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The dictionary and script pages that correspond: external, internal, fusion / universal.
constexpr int kExternalPage = 0;
constexpr int kInternalPage = 1;
constexpr int kFusionPage = 2;
constexpr int kScriptPageCount = 3;

constexpr int kDictionaryFileTab = 0; // TabSet1 "DIC"
constexpr int kScriptFileTab = 1;     // TabSet1 "TRA"

const QString kAuthorKey = u"<_AUTEUR>"_s;

QString renameCaption(int page)
{
    return u"Renommer l'étiquette de la page %1"_s.arg(page + 1);
}

// The label typed into the one-line prompt; nothing when the user cancels. A line break pasted
// into it becomes a blank, as in every label.
std::optional<QString> askLabel(const TForm1 &form, int page, const QString &prompt, const QString &initialText)
{
    const std::optional<QString> answer = form.environment().dialogs->inputQuery(renameCaption(page), prompt,
                                                                                initialText);
    if (!answer)
        return std::nullopt;
    return oneLineLabel(*answer);
}

} // namespace

void TForm1::PageControl_DICOSChange()
{
    const int page = PageControl_DICOS->activePageIndex();

    // Set from here, the script page runs none of its own change steps.
    if (page < kScriptPageCount && PageControl_SCRIPTS->activePageIndex() != page)
        PageControl_SCRIPTS->setActivePageIndex(page);
    TabSet1->setTabIndex(kDictionaryFileTab);
    // TabSet2's handler shows the dictionary page already shown: nothing more follows.
    if ((page == kExternalPage || page == kInternalPage) && TabSet2->tabIndex() != page)
        TabSet2->setTabIndex(page);

    switch (page) {
    case kExternalPage:
        TabSheet_TRA_EXT->setCaption(TabSheet_DIC_EXT->caption());
        SetDefaultAuthor(ValueListEditor_EXT, TabSheet_DIC_EXT->caption());
        break;
    case kInternalPage:
        TabSheet_TRA_INT->setCaption(TabSheet_DIC_INT->caption());
        SetDefaultAuthor(ValueListEditor_INT, TabSheet_DIC_INT->caption());
        // The internal dictionary takes the external code and title when it has none; a
        // missing line is added even when the external value is empty.
        for (const QString &key : {u"<_CODE>"_s, u"<_TITRE>"_s}) {
            if (ValueListEditor_INT->value(key).isEmpty())
                ValueListEditor_INT->setValue(key, ValueListEditor_EXT->value(key));
        }
        executeCommand(u"DICO_EXT_AddClesUNIVExecute"_s, &TForm1::DICO_EXT_AddClesUNIVExecute);
        break;
    case kFusionPage:
        executeCommand(u"DICO_FUSION_CREATEExecute"_s, &TForm1::DICO_FUSION_CREATEExecute);
        break;
    default:
        break;
    }
}

void TForm1::PageControl_DICOSExit()
{
    if (AUTO_SAVE->ticked())
        executeCommand(u"DICO_VEL_SAVEExecute"_s, &TForm1::DICO_VEL_SAVEExecute);
}

// A right press on a tab renames the page of that tab, shown or not: the user pointed at it.
// The blank part of the row beyond the last tab (-1) points at no page.
void TForm1::DIC_RenommerEtiquette(Qt::MouseButton button, int page)
{
    if (button != Qt::RightButton)
        return;
    KeyValueGrid *grid = nullptr;
    TabSheet *sheet = nullptr;
    QString prompt;
    if (page == kExternalPage) {
        grid = ValueListEditor_EXT;
        sheet = TabSheet_DIC_EXT;
        prompt = u"DIC EXTERNE"_s;
    } else if (page == kInternalPage) {
        grid = ValueListEditor_INT;
        sheet = TabSheet_DIC_INT;
        prompt = u"DIC INTERNE"_s;
    } else {
        return;
    }
    const std::optional<QString> label = askLabel(*this, page, prompt, sheet->caption());
    if (!label || refusesDictionaryLabel(page, *label))
        return;
    sheet->setCaption(*label);
    SetDefaultAuthor(grid, *label);
}

void TForm1::PageControl_SCRIPTSChange()
{
    const int page = PageControl_SCRIPTS->activePageIndex();
    TabSet1->setTabIndex(kScriptFileTab);
    switch (page) {
    case kExternalPage:
        executeCommand(u"DICO_FUSION_CREATEExecute"_s, &TForm1::DICO_FUSION_CREATEExecute);
        break;
    case kInternalPage:
        if (TRAMEL_INT->isEmpty()) {
            executeCommand(u"DICO_FUSION_CREATEExecute"_s, &TForm1::DICO_FUSION_CREATEExecute);
            if (AUTO_TRAD->ticked())
                executeCommand(u"FUSION_EXT_INTExecute"_s, &TForm1::FUSION_EXT_INTExecute);
        }
        break;
    case kFusionPage:
        if (TRAMEL_ORVANTO->isEmpty() && AUTO_TRAD->ticked())
            executeCommand(u"FUSION_ORVANTOExecute"_s, &TForm1::FUSION_ORVANTOExecute);
        break;
    default:
        break;
    }
}

void TForm1::TRA_Renommer(Qt::MouseButton button, int page)
{
    if (button != Qt::RightButton)
        return;
    // The prompt starts from the dictionary page's label: the script is usually named after
    // the dictionary it was written with.
    if (page == kExternalPage) {
        const std::optional<QString> label = askLabel(*this, page, u"TRA EXTERNE"_s, TabSheet_DIC_EXT->caption());
        if (!label)
            return;
        TabSheet_TRA_EXT->setCaption(*label);
        WriteScriptStamp(TRAMEL_EXT, false);
    } else if (page == kInternalPage) {
        const std::optional<QString> label = askLabel(*this, page, u"TRA INTERNE"_s, TabSheet_DIC_INT->caption());
        if (!label)
            return;
        TabSheet_TRA_INT->setCaption(*label);
    }
}

void TForm1::TabSet2Change(int newTab, bool &allowChange)
{
    // Set from here, the dictionary page runs none of its change steps.
    PageControl_DICOS->setActivePageIndex(newTab);
    allowChange = true;
}

void TForm1::SetDefaultAuthor(KeyValueGrid *grid, const QString &label)
{
    if (grid->value(kAuthorKey).isEmpty())
        grid->setValue(kAuthorKey, label);
}

void TForm1::DICO_EXT_AddClesUNIVExecute()
{
    const KeyValueStrings &external = ValueListEditor_EXT->strings();
    QStringList keys;
    keys.reserve(external.count());
    for (qsizetype i = 0; i < external.count(); ++i)
        keys.append(external.key(i));

    KeyValueStrings &internal = ValueListEditor_INT->strings();
    const QStringList missing = keysMissingFrom(keys, internal.lines());
    if (missing.isEmpty())
        return;
    // One reset for the shown grid. A key that differs from an internal key only in letter
    // case is refused there: the lines appended before it stay.
    KeyValueStrings::UpdateScope update(internal);
    for (const QString &key : missing)
        internal.append(key + u'=');
}

void TForm1::ExtraireLigne11Click()
{
    TabSheet_TRA_EXT->setCaption(TabSheet_DIC_EXT->caption());
}

} // namespace orvanto
