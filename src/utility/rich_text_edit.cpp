/*
 * Thin wrappers over RichTextEditor: copying saves the source to a stream and loads it into the
 * destination, and replacing runs inside one EditorReplaceBatch.
 */
#include "utility/rich_text_edit.h"

#include "platform/widgets/rich_text_editor.h"
#include "utility/editor_replace_batch.h"

namespace orvanto {

void RTF_CopyContent(RichTextEditor *source, RichTextEditor *destination)
{
    destination->loadFromStream(source->saveToStream());
}

bool RTF_ReplaceAll(RichTextEditor *editor, const QString &search, const QString &replacement)
{
    EditorReplaceBatch::run(*editor, [&](EditorReplaceBatch &batch) { batch.replaceAll(search, replacement); });
    return false;
}

} // namespace orvanto
