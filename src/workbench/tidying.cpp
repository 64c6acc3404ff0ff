// Tidying the four dictionaries.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

namespace orvanto {

void TForm1::DICO_COMPRESSExecute()
{
    notBuilt("DICO_COMPRESSExecute");
}

void TForm1::DICO_COMPRESS_CONFIRMExecute()
{
    notBuilt("DICO_COMPRESS_CONFIRMExecute");
}

} // namespace orvanto
