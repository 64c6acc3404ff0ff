// Dictionary files: working copies, save-as, loads, the fusion dictionary.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

namespace orvanto {

void TForm1::DICO_EXT_SAVEExecute()
{
    notBuilt("DICO_EXT_SAVEExecute");
}

void TForm1::DICO_EXT_SAVEASExecute()
{
    notBuilt("DICO_EXT_SAVEASExecute");
}

void TForm1::DICO_EXT_LOADExecute()
{
    notBuilt("DICO_EXT_LOADExecute");
}

void TForm1::DICO_INT_SAVEExecute()
{
    notBuilt("DICO_INT_SAVEExecute");
}

void TForm1::DICO_INT_SAVEASExecute()
{
    notBuilt("DICO_INT_SAVEASExecute");
}

void TForm1::DICO_INT_LOADExecute()
{
    notBuilt("DICO_INT_LOADExecute");
}

void TForm1::DICO_FUSION_SAVEExecute()
{
    notBuilt("DICO_FUSION_SAVEExecute");
}

void TForm1::DICO_FUSION_SAVESAExecute()
{
    notBuilt("DICO_FUSION_SAVESAExecute");
}

void TForm1::DICO_FUSION_LOADExecute()
{
    notBuilt("DICO_FUSION_LOADExecute");
}

void TForm1::DICO_FUSION_CREATEExecute()
{
    notBuilt("DICO_FUSION_CREATEExecute");
}

void TForm1::DICO_VEL_LOADExecute()
{
    notBuilt("DICO_VEL_LOADExecute");
}

void TForm1::DICO_VEL_SAVEExecute()
{
    notBuilt("DICO_VEL_SAVEExecute");
}

} // namespace orvanto
