/*
 * Implements the dialogs double. Each call first appends a Record describing the box. Questions
 * then take the next queued answer through nextAnswer, which throws std::logic_error when no
 * answer is queued. A cancelled input, save or open answer returns nullopt. notices(), messages()
 * and last() read back the records in order.
 */
#include "support/scripted_dialogs.h"

#include <stdexcept>

namespace orvanto::test {

ScriptedDialogs::Answer ScriptedDialogs::nextAnswer(const QString &question)
{
    // The question text only names the unexpected box in the error message.
    if (m_answers.isEmpty())
        throw std::logic_error("ScriptedDialogs: no answer queued for: " + question.toStdString());
    return m_answers.dequeue();
}

void ScriptedDialogs::showMessage(MessageKind kind, const QString &text)
{
    m_records.append({Call::Message, kind, text, {}, {}, {}});
}

bool ScriptedDialogs::askOkCancel(MessageKind kind, const QString &text, DefaultAnswer byDefault)
{
    // Recorded before the answer is taken, so a question with no queued answer still appears in
    // records().
    m_records.append({Call::Ask, kind, text, {}, {}, {}, byDefault});
    return nextAnswer(text).ok;
}

std::optional<QString> ScriptedDialogs::inputQuery(const QString &caption, const QString &prompt,
                                                   const QString &initialText)
{
    m_records.append({Call::Input, MessageKind::Plain, prompt, caption, initialText, {}});
    // The caption, not the prompt, names the question if no answer is queued.
    const Answer answer = nextAnswer(caption);
    if (!answer.ok)
        return std::nullopt;
    // Input answers are cut to 255 characters, so a queued answer of 300 characters returns its
    // first 255.
    return answer.text.left(255);
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogRequest &request)
{
    // The whole request is kept, so tests can check the title and other fields that were asked
    // for.
    m_records.append({Call::Save, MessageKind::Plain, {}, request.title, {}, request});
    const Answer answer = nextAnswer(request.title);
    if (!answer.ok)
        return std::nullopt;
    return answer.text;
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest &request)
{
    m_records.append({Call::Open, MessageKind::Plain, {}, request.title, {}, request});
    const Answer answer = nextAnswer(request.title);
    if (!answer.ok)
        return std::nullopt;
    return answer.text;
}

void ScriptedDialogs::balloon(const QString &title, const QString &text)
{
    m_records.append({Call::Balloon, MessageKind::Information, text, title, {}, {}});
}

void ScriptedDialogs::notice(const QString &title, const QString &text)
{
    m_records.append({Call::Notice, MessageKind::Information, text, title, {}, {}});
}

QStringList ScriptedDialogs::notices() const
{
    QStringList texts;
    for (const Record &record : m_records) {
        // Only notices count here. Balloons are recorded with the same kind but are left out.
        if (record.call == Call::Notice)
            texts.append(record.text);
    }
    return texts;
}

QStringList ScriptedDialogs::messages(MessageKind kind) const
{
    QStringList texts;
    for (const Record &record : m_records) {
        if (record.call == Call::Message && record.kind == kind)
            texts.append(record.text);
    }
    return texts;
}

const ScriptedDialogs::Record &ScriptedDialogs::last() const
{
    // Throws instead of reading the last element of an empty list.
    if (m_records.isEmpty())
        throw std::logic_error("ScriptedDialogs: no box was shown");
    return m_records.last();
}

} // namespace orvanto::test
