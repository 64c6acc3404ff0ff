// The universal question list.

#include "workbench/tform1.h"

#include "platform/files/file_io.h"
#include "platform/host/dialogs.h"
#include "platform/text/text_file.h"
#include "platform/widgets/check_list_box.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "utility/grid_sort.h"
#include "workbench/rules/messages.h"
#include "workbench/rules/question_list.h"
#include "workbench/rules/universal_key.h"

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The dictionary and script pages the question commands show.
constexpr int kExternalDictionaryPage = 0;
// Index 3 of PageControl_DICOS, beyond the three dictionary pages that have a matching script
// page.
constexpr int kVelmoraDictionaryPage = 3;
// The page of PageControl_SCRIPTS that PlacerdanslescritpUniversel1Click requires before it
// inserts anything.
constexpr int kUniversalScriptPage = 2;

const QString kQuestionLabel = u"QUESTION"_s;

} // namespace

int TForm1::selectedQuestion() const
{
    return JvCheckListBox_QUESTION->itemIndex();
}

QString TForm1::questionsWorkingCopy() const
{
    // The working-copy name is looked up in the program folder whatever its letter case, so an
    // existing file whose name differs only in case is reused.
    return resolveCaseInsensitively(programFolder() + QString::fromUtf16(kQuestionsWorkingCopyName));
}

void TForm1::readQuestionList(const QString &path)
{
    // The encoding found on reading is kept so that DICO_QUESTIONS_SAVEExecute writes the list
    // back in the same encoding.
    const TextLines read = loadTextLines(path, knownBytes(JvCheckListBox_QUESTION));
    JvCheckListBox_QUESTION->setItems(read.lines);
    m_questionsEncoding = read.encoding;
}

void TForm1::mnu_QUESTION_ADDClick()
{
    const std::optional<QString> answer =
        m_environment.dialogs->inputQuery(u"Ajouter une Question Universelle"_s, kQuestionLabel, QString());
    if (!answer)
        return;
    // Cancelling adds nothing; the typed text is normalised as a universal key before it is
    // appended.
    JvCheckListBox_QUESTION->addItem(normaliseUniversalKey(*answer));
}

void TForm1::mnu_QUESTIOn_editClick()
{
    const int index = selectedQuestion();
    if (index < 0)
        return;
    const std::optional<QString> answer = m_environment.dialogs->inputQuery(
        u"Modification"_s, kQuestionLabel, JvCheckListBox_QUESTION->itemText(index));
    if (!answer)
        return;
    JvCheckListBox_QUESTION->setItemText(index, normaliseUniversalKey(*answer));
}

void TForm1::mnu_QUESTION_DELClick()
{
    const int index = selectedQuestion();
    if (index < 0)
        return;
    JvCheckListBox_QUESTION->deleteItem(index);
    // The previous item becomes selected, or the first one when the first was deleted: deleting
    // index 0 of three selects the new index 0. An emptied list gets no selection.
    if (JvCheckListBox_QUESTION->count() > 0)
        JvCheckListBox_QUESTION->setItemIndex(qMax(index - 1, 0));
}

void TForm1::Purger1Click()
{
    JvCheckListBox_QUESTION->clearItems();
}

void TForm1::Rier2Click()
{
    CheckListBox *list = JvCheckListBox_QUESTION;
    const QStringList questions = list->items();
    // order[to] is the old index of the question that goes to position to: for ["<B>", "<A>"] it
    // is [1, 0].
    const QList<int> order = questionSortOrder(questions, dictionaryCollator());
    QList<bool> ticks;
    ticks.reserve(questions.size());
    for (int i = 0; i < questions.size(); ++i)
        ticks.append(list->checked(i));
    const int selected = selectedQuestion();

    QStringList sorted;
    sorted.reserve(questions.size());
    for (int from : order)
        sorted.append(questions.at(from));
    list->setItems(sorted);
    // Ticks, and the selection, stay with their questions.
    for (int to = 0; to < order.size(); ++to) {
        // Only ticks are set here; an item whose question was unticked is left as setItems leaves
        // it.
        if (ticks.at(order.at(to)))
            list->setChecked(to, true);
        if (order.at(to) == selected)
            list->setItemIndex(to);
    }
}

void TForm1::DICO_QUESTIONS_SAVEExecute()
{
    const QString path = questionsWorkingCopy();
    // writeTextLines returns the encoding it used, which is kept for the next save; the file list
    // is then refreshed so that it shows the file just written.
    m_questionsEncoding = writeTextLines(path, JvCheckListBox_QUESTION->items(), m_questionsEncoding,
                                         knownBytes(JvCheckListBox_QUESTION));
    JvFileListBox1->refresh();
}

void TForm1::DICO_QUESTIONS_LOADExecute()
{
    const QString path = questionsWorkingCopy();
    // Without a working copy, the list keeps its current items.
    if (!fileToReadExists(path))
        return;
    readQuestionList(path);
}

void TForm1::rebuildQuestionsFromExternal(const QString &warning)
{
    // Cancel leaves the list as it is; OK replaces every item with the external dictionary's keys.
    if (!m_environment.dialogs->askOkCancel(MessageKind::Warning, warning))
        return;
    JvCheckListBox_QUESTION->setItems(dictionaryKeys(ValueListEditor_EXT->strings()));
}

void TForm1::DICO_QUESTIONS_REBUILDExecute()
{
    // The key count shown in the warning is the number of lines in the external dictionary.
    rebuildQuestionsFromExternal(rebuildQuestionsWarningText(ValueListEditor_EXT->strings().count()));
}

void TForm1::DICO_QUESTION_REBUILDClick()
{
    rebuildQuestionsFromExternal(rebuildQuestionsShortWarningText());
}

void TForm1::ReconstituerlesQUESTIONSUniversellespartirdeVelmora1Click()
{
    const KeyValueStrings &velmora = ValueListEditor_VELMORA->strings();
    if (!m_environment.dialogs->askOkCancel(MessageKind::Warning,
                                            completeQuestionsFromVelmoraWarningText(velmora.count())))
        return;
    // The keys are appended after the current items instead of replacing them, unlike the rebuild
    // from the external dictionary.
    for (const QString &key : dictionaryKeys(velmora))
        JvCheckListBox_QUESTION->addItem(key);
}

void TForm1::Complterleslistes1Click()
{
    // Every listed question is offered to the external dictionary, whether ticked or not.
    appendMissingQuestions(ValueListEditor_EXT->strings(), JvCheckListBox_QUESTION->items());
}

void TForm1::Ajouterlaslection1Click()
{
    QStringList ticked;
    // Only ticked questions are offered here; Ajoutertout1Click ticks them all first.
    for (int i = 0; i < JvCheckListBox_QUESTION->count(); ++i) {
        if (JvCheckListBox_QUESTION->checked(i))
            ticked.append(JvCheckListBox_QUESTION->itemText(i));
    }
    appendMissingQuestions(ValueListEditor_EXT->strings(), ticked);
}

void TForm1::Ajoutertout1Click()
{
    // This only ticks every question; adding them to a dictionary is left to
    // Ajouterlaslection1Click.
    JvCheckListBox_QUESTION->checkAll();
}

void TForm1::PlacerdanslescritpUniversel1Click()
{
    // When another script page is shown, the user is told, that page is brought up and nothing is
    // inserted, so the command must be run again once the cursor is placed.
    if (PageControl_SCRIPTS->activePageIndex() != kUniversalScriptPage) {
        m_environment.dialogs->showMessage(
            MessageKind::Plain, u"Vous devez placer le curseur sur une sélection du TEXTE UNIVERSEL à compléter"_s);
        PageControl_SCRIPTS->setActivePageIndex(kUniversalScriptPage);
        return;
    }
    const int index = selectedQuestion();
    if (index < 0)
        return;
    // The selected question's text, as listed, replaces the selection in the script on that page.
    TRAMEL_ORVANTO->replaceSelection(JvCheckListBox_QUESTION->itemText(index));
}

void TForm1::JvCheckListBox_QUESTIONDblClick()
{
    const int index = selectedQuestion();
    if (index < 0)
        return;
    const QStringList question{JvCheckListBox_QUESTION->itemText(index)};
    // The external dictionary page is shown first; the question is then appended to the internal
    // and then the external dictionary where it is missing.
    PageControl_DICOS->setActivePageIndex(kExternalDictionaryPage);
    appendMissingQuestions(ValueListEditor_INT->strings(), question);
    appendMissingQuestions(ValueListEditor_EXT->strings(), question);
}

void TForm1::AjouterlacldansleDICIUNIVERSEL1Click()
{
    const int index = selectedQuestion();
    if (index < 0)
        return;
    // The dictionary at page index 3 is shown before the key is appended to it, where it is
    // missing.
    PageControl_DICOS->setActivePageIndex(kVelmoraDictionaryPage);
    appendMissingQuestions(ValueListEditor_VELMORA->strings(), {JvCheckListBox_QUESTION->itemText(index)});
}

} // namespace orvanto
