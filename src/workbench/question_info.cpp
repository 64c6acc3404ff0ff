// Information files of the universal questions.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

namespace orvanto {

void TForm1::JvCheckListBox_QUESTIONClick()
{
    pendingEvent("JvCheckListBox_QUESTIONClick");
}

void TForm1::GetFile_QuestionInfo(QString &, QString &)
{
    notBuilt("GetFile_QuestionInfo");
}

void TForm1::mnuQuestions_PROPClick()
{
    notBuilt("mnuQuestions_PROPClick");
}

void TForm1::Memo_QUESTIONSDblClick()
{
    pendingEvent("Memo_QUESTIONSDblClick");
}

} // namespace orvanto
