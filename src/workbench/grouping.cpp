// Joining the dictionaries chosen in the file list.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

namespace orvanto {

void TForm1::DICOS_JOINExecute()
{
    notBuilt("DICOS_JOINExecute");
}

} // namespace orvanto
