// Information files of the universal questions.

#include "workbench/tform1.h"

#include "platform/files/file_io.h"
#include "platform/host/dialogs.h"
#include "platform/host/shell.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/check_list_box.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/rich_text_editor.h"
#include "workbench/rules/question_info_file.h"

using namespace Qt::StringLiterals;

namespace orvanto {

void TForm1::GetFile_QuestionInfo(QString &path, QString &key)
{
    const int index = JvCheckListBox_QUESTION->itemIndex();
    if (index < 0)
        return;
    try {
        key = questionInfoKey(JvCheckListBox_QUESTION->itemText(index));
        // The key becomes part of a path: one that would lead it out of the listed folder names
        // no file, and the path stays empty. Only the commands that ask for the file say so.
        // The file is found, and never doubled, whatever the letter case of its name or of
        // the question ("<nom>" finds "@NOM.TXT").
        if (questionInfoKeyNamesAFile(key))
            path = resolveCaseInsensitively(questionInfoPath(JvFileListBox1->folder(), key));
    } catch (const std::exception &error) {
        // The look-up reports its own failure; its callers go on with the outputs as they stand.
        m_environment.dialogs->showMessage(
            MessageKind::Plain, questionInfoLookupErrorText(QString::fromUtf8(error.what()), path, key));
    }
}

void TForm1::JvCheckListBox_QUESTIONClick()
{
    QString path;
    QString key;
    GetFile_QuestionInfo(path, key);
    if (path.isEmpty() || !fileToReadExists(path))
        return;
    const DecodedText read = decodeByMarkOrThrow(readWholeFile(path), path);
    Memo_QUESTIONS->setText(normalizeLineBreaks(read.text));
}

void TForm1::mnuQuestions_PROPClick()
{
    QString path;
    QString key;
    GetFile_QuestionInfo(path, key);
    // No question selected, or a key that names no file: nothing to create or open. The user
    // asked for this question's file, so a key that cannot name one is explained.
    if (path.isEmpty()) {
        if (!questionInfoKeyNamesAFile(key))
            m_environment.dialogs->showMessage(
                MessageKind::Plain, questionInfoLookupErrorText(questionInfoKeyRefusedText(key), path, key));
        return;
    }
    if (!fileToReadExists(path)) {
        // A new file: no page shows it.
        KnownBytes none;
        none.write(path, questionInfoTemplateBytes(key));
    }
    if (fileExists(path))
        m_environment.shell->openInTextEditor(path);
}

void TForm1::Memo_QUESTIONSDblClick()
{
    QString path;
    QString key;
    GetFile_QuestionInfo(path, key);
    if (!path.isEmpty() && fileExists(path))
        m_environment.shell->openInTextEditor(path);
}

} // namespace orvanto
