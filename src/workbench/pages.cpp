// Keeping the dictionary pages, the script pages and the file list in step; page labels.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

namespace orvanto {

void TForm1::PageControl_DICOSChange()
{
    pendingEvent("PageControl_DICOSChange");
}

void TForm1::PageControl_DICOSExit()
{
    pendingEvent("PageControl_DICOSExit");
}

void TForm1::DIC_RenommerEtiquette(Qt::MouseButton)
{
    pendingEvent("DIC_RenommerEtiquette");
}

void TForm1::PageControl_SCRIPTSChange()
{
    pendingEvent("PageControl_SCRIPTSChange");
}

void TForm1::TRA_Renommer(Qt::MouseButton)
{
    pendingEvent("TRA_Renommer");
}

void TForm1::TabSet2Change(int, bool &)
{
    pendingEvent("TabSet2Change");
}

void TForm1::SetDefaultAuthor(KeyValueGrid *, const QString &)
{
    notBuilt("SetDefaultAuthor");
}

void TForm1::DICO_EXT_AddClesUNIVExecute()
{
    notBuilt("DICO_EXT_AddClesUNIVExecute");
}

void TForm1::ExtraireLigne11Click()
{
    notBuilt("ExtraireLigne11Click");
}

} // namespace orvanto
