// Loading a file by its type: from the file list or dropped on the window.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

namespace orvanto {

void TForm1::LoadFileByType(const QString &)
{
    notBuilt("LoadFileByType");
}

void TForm1::JvFileListBox1Click()
{
    pendingEvent("JvFileListBox1Click");
}

void TForm1::ChargerDictionnaireExecute()
{
    notBuilt("ChargerDictionnaireExecute");
}

void TForm1::JvDragDrop1Drop(const QStringList &)
{
    notBuilt("JvDragDrop1Drop");
}

} // namespace orvanto
