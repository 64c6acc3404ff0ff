// Velmora's script tool, the revision notes and the backup.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

namespace orvanto {

void TForm1::OuvrirTramel1Click()
{
    notBuilt("OuvrirTramel1Click");
}

void TForm1::Rvisions1Click()
{
    notBuilt("Rvisions1Click");
}

void TForm1::BACKUPExecute()
{
    notBuilt("BACKUPExecute");
}

} // namespace orvanto
