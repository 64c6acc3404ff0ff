// The universal and the direct translation, and the notification that reports them.

#include "workbench/tform1.h"

#include "platform/host/dialogs.h"
#include "platform/host/screen_cursor.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tab_set.h"
#include "utility/editor_replace_batch.h"
#include "utility/pattern_presence.h"
#include "workbench/rules/messages.h"
#include "workbench/rules/translation_report.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// One dictionary row as a translation takes it: the row's key and the value of that key (the
// first line carrying it, letter case ignored).
struct DictionaryRow
{
    QString key;
    QString value;

    // Rows without a key or a value, and header entries, take no part in a translation.
    bool applicable() const { return !key.isEmpty() && !isHeaderKey(key) && !value.isEmpty(); }
};

DictionaryRow rowOf(const KeyValueStrings &lines, qsizetype row)
{
    if (row < 1 || row > lines.count())
        return {};
    DictionaryRow result;
    result.key = lines.key(row - 1);
    result.value = lines.value(result.key);
    return result;
}

void showScriptPage(TForm1 &window, int page)
{
    if (window.PageControl_SCRIPTS->activePageIndex() != page)
        window.PageControl_SCRIPTS->setActivePageIndex(page);
}

// The target editor takes the focus before anything reads a dictionary. Leaving the control the
// user was in runs its exit, and a grid's exit saves, tidies and re-sorts every dictionary: run
// at the first replacement, it would reorder the rows under the walk. A failing exit abandons
// the translation here, before anything is copied.
void focusTarget(TForm1 &window, int page, RichTextEditor &target)
{
    showScriptPage(window, page);
    target.takeFocus();
}

} // namespace

void TForm1::FUSION_ORVANTOExecute()
{
    if (TRAMEL_EXT->isEmpty()) {
        m_environment.dialogs->showMessage(MessageKind::Plain, universalTranslationEmptySourceText());
        showScriptPage(*this, 0);
        return;
    }
    focusTarget(*this, 2, *TRAMEL_ORVANTO);

    // The occurrence test looks at the source, which the translation never changes: every value
    // of the dictionary is looked for in one pass before the walk.
    const KeyValueStrings &external = ValueListEditor_EXT->strings();
    QStringList values;
    values.reserve(external.count());
    for (qsizetype i = 0; i < external.count(); ++i)
        values.append(normalizeLineBreaks(external.valueAt(i)));
    PatternPresence source(TRAMEL_EXT->documentText(), values);

    TranslationReport report;
    const qsizetype rows = external.count();
    // The source copied into the universal editor, then the walk's replace-alls on it.
    EditorReplaceBatch::runOnCopy(*TRAMEL_EXT, *TRAMEL_ORVANTO, [&](EditorReplaceBatch &target) {
        for (qsizetype row = 1; row <= rows; ++row) {
            const DictionaryRow entry = rowOf(external, row);
            if (!entry.applicable() || !source.occurs(normalizeLineBreaks(entry.value)))
                continue;
            report.add(entry.key, entry.value);
            target.replaceAll(entry.value, entry.key);
        }
    });

    if (report.count() > 0)
        ShowBalloon(replacementCountTitle(report.count()), report.pairList());
    else
        ShowBalloon(universalNoReplacementTitle(), QString());
    showScriptPage(*this, 2);
}

void TForm1::FUSION_EXT_INTExecute()
{
    if (TRAMEL_EXT->isEmpty()) {
        m_environment.dialogs->showMessage(MessageKind::Plain, directTranslationEmptySourceText());
        showScriptPage(*this, 0);
        return;
    }
    setScreenCursor(CursorShape::Hourglass);
    const auto defaultCursor = qScopeGuard([] { setScreenCursor(CursorShape::Default); });

    focusTarget(*this, 1, *TRAMEL_INT);
    executeCommand(u"DICO_FUSION_CREATEExecute"_s, &TForm1::DICO_FUSION_CREATEExecute);

    // The first two fusion lines are never applied: normally the author and the title pairs.
    const KeyValueStrings &fusion = ValueListEditor_FUSION->strings();
    const qsizetype rows = fusion.count();
    TranslationReport report;
    // The source copied into the internal editor, then the walk's replace-alls on it.
    EditorReplaceBatch::runOnCopy(*TRAMEL_EXT, *TRAMEL_INT, [&](EditorReplaceBatch &target) {
        for (qsizetype row = 3; row <= rows; ++row) {
            const DictionaryRow entry = rowOf(fusion, row);
            // Looked for in the target as the earlier rows have left it.
            if (!entry.applicable() || !target.contains(entry.key))
                continue;
            report.add(entry.key, entry.value);
            target.replaceAll(entry.key, entry.value);
        }
    });

    if (report.count() > 0)
        ShowBalloon(replacementCountTitle(report.count()), report.pairList());
    else
        ShowBalloon(directNoReplacementTitle(), directNoReplacementText());
    TabSet1->setTabIndex(0);
}

void TForm1::Memo_TradUniversel_INTExecute()
{
    if (TRAMEL_ORVANTO->isEmpty()) {
        m_environment.dialogs->showMessage(MessageKind::Plain, u"Rien à traduire"_s);
        return;
    }
    // Every key of the internal dictionary, header entries included, by its value.
    const KeyValueStrings &internal = ValueListEditor_INT->strings();
    QList<std::pair<QString, QString>> pairs;
    for (qsizetype i = 0; i < internal.count(); ++i)
        pairs.append({internal.key(i), internal.valueAt(i)});
    TRAMEL_INT->setText(replaceEachExactly(TRAMEL_ORVANTO->text(), pairs));
    showScriptPage(*this, 1);
}

void TForm1::Memo_TradInt_ExtExecute()
{
    const QString text = TRAMEL_EXT->isEmpty() ? TRAMEL_INT->text() : TRAMEL_EXT->text();
    // Back from internal expressions to external ones: each fusion value by its key.
    const KeyValueStrings &fusion = ValueListEditor_FUSION->strings();
    QList<std::pair<QString, QString>> pairs;
    for (qsizetype i = 0; i < fusion.count(); ++i)
        pairs.append({fusion.valueAt(i), fusion.key(i)});
    TRAMEL_EXT->setText(replaceEachExactly(text, pairs));
    showScriptPage(*this, 0);
}

void TForm1::ShowBalloon(const QString &title, const QString &text)
{
    m_environment.dialogs->balloon(title, text);
}

} // namespace orvanto
