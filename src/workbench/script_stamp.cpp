// The stamp block written into a script.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

namespace orvanto {

void TForm1::TRA_EXT_L1Execute()
{
    notBuilt("TRA_EXT_L1Execute");
}

void TForm1::TRA_INT_L1Execute()
{
    notBuilt("TRA_INT_L1Execute");
}

void TForm1::TRA_UNI_L1Execute()
{
    notBuilt("TRA_UNI_L1Execute");
}

void TForm1::WriteScriptStamp(RichTextEditor *, bool)
{
    notBuilt("WriteScriptStamp");
}

} // namespace orvanto
