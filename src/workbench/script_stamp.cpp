// The stamp block written into a script.

#include "workbench/tform1.h"

#include "platform/host/clock.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "workbench/rules/script_stamp_text.h"

#include <QLocale>

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {

void TForm1::TRA_EXT_L1Execute()
{
    WriteScriptStamp(TRAMEL_EXT, true);
}

void TForm1::TRA_INT_L1Execute()
{
    WriteScriptStamp(TRAMEL_INT, false);
}

void TForm1::TRA_UNI_L1Execute()
{
    WriteScriptStamp(TRAMEL_ORVANTO, false);
}

void TForm1::WriteScriptStamp(RichTextEditor *editor, bool force)
{
    const QString text = editor->text();
    if (!force && text.contains(kStampStartMarker, Qt::CaseSensitive))
        return;

    // The header values come from the external dictionary whichever script is stamped.
    const ScriptStampFields fields{
        ValueListEditor_EXT->value(u"<_CODE>"_s),
        ValueListEditor_EXT->value(u"<_TITRE>"_s),
        ValueListEditor_EXT->value(u"<_AUTEUR>"_s),
        TabSheet_TRA_EXT->caption(),
        TabSheet_TRA_INT->caption(),
    };
    const QString block = scriptStampBlock(m_environment.clock->now(), QLocale(), fields);

    // The script goes back as plain text: a rich script loses its formatting. Setting the text
    // runs the external editor's change handling like any other change of its text.
    if (const std::optional<QString> stamped = placeScriptStamp(text, block, force))
        editor->setText(*stamped);
}

} // namespace orvanto
