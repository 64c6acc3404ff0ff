// Tidying the four dictionaries.

#include "workbench/tform1.h"

#include "platform/host/dialogs.h"
#include "workbench/rules/dictionary_tidying.h"
#include "workbench/rules/messages.h"

using namespace Qt::StringLiterals;

namespace orvanto {

void TForm1::DICO_COMPRESSExecute()
{
    // The fusion keys are external values, which the cut leaves whole: only values are cut.
    CompressDictionary(*ValueListEditor_EXT, true);
    CompressDictionary(*ValueListEditor_INT, true);
    CompressDictionary(*ValueListEditor_FUSION, true);
    // Velmora's fixed questions keep their ":" parts.
    CompressDictionary(*ValueListEditor_VELMORA, false);
}

void TForm1::DICO_COMPRESS_CONFIRMExecute()
{
    if (m_environment.dialogs->askOkCancel(MessageKind::Confirmation, tidyAllDictionariesConfirmationText()))
        executeCommand(u"DICO_COMPRESSExecute"_s, &TForm1::DICO_COMPRESSExecute);
}

} // namespace orvanto
