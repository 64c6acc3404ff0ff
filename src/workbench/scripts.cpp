// Script working files: reloads, save-as, opening in the text editor.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

namespace orvanto {

void TForm1::TRA_EXT_LOADExecute()
{
    notBuilt("TRA_EXT_LOADExecute");
}

void TForm1::TRA_INT_LOADExecute()
{
    notBuilt("TRA_INT_LOADExecute");
}

void TForm1::TRA_UNI_LOADExecute()
{
    notBuilt("TRA_UNI_LOADExecute");
}

void TForm1::TRA_EXT_SAVEASExecute()
{
    notBuilt("TRA_EXT_SAVEASExecute");
}

void TForm1::TRA_INT_SAVEASExecute()
{
    notBuilt("TRA_INT_SAVEASExecute");
}

void TForm1::TRA_UNI_SAVEASExecute()
{
    notBuilt("TRA_UNI_SAVEASExecute");
}

void TForm1::TRA_EXT_OpenExecute()
{
    notBuilt("TRA_EXT_OpenExecute");
}

void TForm1::TRA_INT_OPENExecute()
{
    notBuilt("TRA_INT_OPENExecute");
}

void TForm1::TRA_INT_EDITExecute()
{
    notBuilt("TRA_INT_EDITExecute");
}

void TForm1::TRA_UNI_OPENExecute()
{
    notBuilt("TRA_UNI_OPENExecute");
}

} // namespace orvanto
