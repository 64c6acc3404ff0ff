#pragma once

#include "platform/host/dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <optional>

namespace orvanto::test {

// A Dialogs double: every box is recorded, and every question is answered from a queue
// that the test fills beforehand. A question with no answer queued fails loudly, so a test
// never passes by accident on a box it did not expect.
class ScriptedDialogs : public Dialogs
{
public:
    enum class Call { Message, Ask, Input, Save, Open, Balloon, Notice };

    struct Record
    {
        Call call;
        MessageKind kind = MessageKind::Plain;
        QString text;              // message text, input prompt, balloon text
        QString caption;           // input caption, balloon title
        QString initialText;       // input initial text
        FileDialogRequest request; // save and open dialogs
        DefaultAnswer byDefault = DefaultAnswer::Ok; // questions: the button Return presses
    };

    void showMessage(MessageKind kind, const QString &text) override;
    bool askOkCancel(MessageKind kind, const QString &text, DefaultAnswer byDefault = DefaultAnswer::Ok) override;
    std::optional<QString> inputQuery(const QString &caption, const QString &prompt,
                                      const QString &initialText) override;
    std::optional<QString> saveFile(const FileDialogRequest &request) override;
    std::optional<QString> openFile(const FileDialogRequest &request) override;
    void balloon(const QString &title, const QString &text) override;
    void notice(const QString &title, const QString &text) override;

    // Answers, taken in order by the questions of any kind.
    void answerOk() { m_answers.enqueue(Answer{true, {}}); }
    void answerCancel() { m_answers.enqueue(Answer{false, {}}); }
    void answerText(const QString &text) { m_answers.enqueue(Answer{true, text}); }
    void answerPath(const QString &path) { answerText(path); }
    int pendingAnswers() const { return int(m_answers.size()); }

    const QList<Record> &records() const { return m_records; }
    void clear() { m_records.clear(); }
    // Texts of the message boxes of one kind, in order.
    QStringList messages(MessageKind kind) const;
    QStringList errors() const { return messages(MessageKind::Error); }
    // Texts of the notices shown in the window, in order.
    QStringList notices() const;
    // The last record, for tests that expect exactly one box.
    const Record &last() const;

private:
    struct Answer
    {
        bool ok;
        QString text;
    };
    Answer nextAnswer(const QString &question);

    QQueue<Answer> m_answers;
    QList<Record> m_records;
};

} // namespace orvanto::test
