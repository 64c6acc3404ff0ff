// The fast replace-all (matches found on a folded copy, the text set once, or the document
// edited in one block) against the step-by-step routine it stands for, run literally on an
// editor: find from 0 over the length taken once, select the match, replace the selection, find
// again just after the inserted text. Random small cases: an alphabet with case variants and
// surrogate pairs, empty replacements, replacements that hold the search text.

#include "platform/commands/command_dispatcher.h"
#include "platform/widgets/rich_text_editor.h"
#include "support/qt_printers.h"
#include "support/scripted_dialogs.h"
#include "utility/editor_replace_batch.h"

#include <QRandomGenerator>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

void literalReplaceAll(RichTextEditor &editor, const QString &search, const QString &replacement)
{
    const int length = int(editor.documentText().size());
    int position = editor.findText(search, 0, length);
    while (position != -1) {
        editor.setFocus();
        editor.setSelection(position, int(search.size()));
        editor.replaceSelection(replacement);
        position = editor.findText(search, position + int(replacement.size()), length);
    }
}

class RandomCases
{
public:
    explicit RandomCases(quint32 seed)
        : m_random(seed)
    {
    }

    QString text(int minTokens, int maxTokens)
    {
        // Letters with their case variants (ASCII and beyond), a pair with its own variant, a
        // line break, and a blank.
        static const QString tokens[] = {u"a"_s, u"A"_s, u"b"_s, u"B"_s, u"é"_s, u"É"_s,
                                         u"\U00010400"_s, u"\U00010428"_s, u"\n"_s, u" "_s};
        QString result;
        const int count = minTokens + int(m_random.bounded(maxTokens - minTokens + 1));
        for (int i = 0; i < count; ++i)
            result += tokens[m_random.bounded(int(std::size(tokens)))];
        return result;
    }

    QString replacementFor(const QString &search)
    {
        switch (m_random.bounded(5)) {
        case 0:
            return QString();
        case 1:
            return text(0, 1) + search + text(0, 1);  // holds the search text
        case 2:
            return search.toUpper();
        default:
            return text(0, 3);
        }
    }

    int bounded(int limit) { return int(m_random.bounded(limit)); }

private:
    QRandomGenerator m_random;
};

struct Row
{
    QString search;
    QString replacement;
};

class ReplaceAllDifferentialTest : public ::testing::Test
{
protected:
    ReplaceAllDifferentialTest()
        : dispatcher(dialogs)
        , literal(dispatcher)
        , fast(dispatcher)
    {
    }

    // Runs one case on both editors and says where they part, or nothing.
    std::string compare(const QString &text, const QList<Row> &rows, bool rich, RandomCases &random)
    {
        for (RichTextEditor *editor : {&literal, &fast}) {
            editor->setPlainTextMode(!rich);
            editor->clearLines();
            editor->setText(text);
        }
        const int length = int(literal.documentText().size());
        if (rich && length > 1) {
            const int start = random.bounded(length);
            const int end = start + 1 + random.bounded(length - start);
            for (RichTextEditor *editor : {&literal, &fast}) {
                QTextCursor cursor(editor->document());
                cursor.setPosition(start);
                cursor.setPosition(end, QTextCursor::KeepAnchor);
                QTextCharFormat italic;
                italic.setFontItalic(true);
                cursor.mergeCharFormat(italic);
            }
        }
        const int selectionStart = length > 0 ? random.bounded(length + 1) : 0;
        const int selectionLength = random.bounded(length - selectionStart + 1);
        literal.setSelection(selectionStart, selectionLength);
        fast.setSelection(selectionStart, selectionLength);

        for (const Row &row : rows)
            literalReplaceAll(literal, row.search, row.replacement);
        EditorReplaceBatch::run(fast, [&](EditorReplaceBatch &batch) {
            for (const Row &row : rows)
                batch.replaceAll(row.search, row.replacement);
        });

        if (fast.documentText() != literal.documentText())
            return "text: " + fast.documentText().toStdString() + " instead of " + literal.documentText().toStdString();
        if (fast.selStart() != literal.selStart() || fast.selLength() != literal.selLength()) {
            return "selection: " + std::to_string(fast.selStart()) + "+" + std::to_string(fast.selLength())
                   + " instead of " + std::to_string(literal.selStart()) + "+" + std::to_string(literal.selLength());
        }
        return {};
    }

    void runCases(bool rich, int count, quint32 seed)
    {
        RandomCases random(seed);
        for (int i = 0; i < count; ++i) {
            const QString text = random.text(0, 14);
            QList<Row> rows;
            const int rowCount = 1 + random.bounded(3);
            for (int r = 0; r < rowCount; ++r) {
                const QString search = random.text(1, 2);
                rows.append({search, random.replacementFor(search)});
            }
            const std::string difference = compare(text, rows, rich, random);
            if (!difference.empty()) {
                std::string description = "text " + text.toStdString();
                for (const Row &row : std::as_const(rows))
                    description += " | " + row.search.toStdString() + " -> " + row.replacement.toStdString();
                FAIL() << "case " << i << ": " << description << ": " << difference;
            }
        }
    }

    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    RichTextEditor literal;
    RichTextEditor fast;
};

TEST_F(ReplaceAllDifferentialTest, PlainModeGivesTheTextAndCaretOfTheStepByStepRoutine)
{
    runCases(false, 4000, 11);
}

TEST_F(ReplaceAllDifferentialTest, RichModeGivesTheTextAndCaretOfTheStepByStepRoutine)
{
    runCases(true, 1500, 12);
}

} // namespace
} // namespace orvanto
