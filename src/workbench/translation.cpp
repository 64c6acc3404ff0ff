// The universal and the direct translation, and the notification that reports them.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

namespace orvanto {

void TForm1::FUSION_ORVANTOExecute()
{
    notBuilt("FUSION_ORVANTOExecute");
}

void TForm1::FUSION_EXT_INTExecute()
{
    notBuilt("FUSION_EXT_INTExecute");
}

void TForm1::Memo_TradUniversel_INTExecute()
{
    notBuilt("Memo_TradUniversel_INTExecute");
}

void TForm1::Memo_TradInt_ExtExecute()
{
    notBuilt("Memo_TradInt_ExtExecute");
}

void TForm1::ShowBalloon(const QString &, const QString &)
{
    notBuilt("ShowBalloon");
}

} // namespace orvanto
