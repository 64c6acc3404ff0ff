// The universal question list.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

namespace orvanto {

void TForm1::mnu_QUESTION_ADDClick()
{
    notBuilt("mnu_QUESTION_ADDClick");
}

void TForm1::mnu_QUESTIOn_editClick()
{
    notBuilt("mnu_QUESTIOn_editClick");
}

void TForm1::mnu_QUESTION_DELClick()
{
    notBuilt("mnu_QUESTION_DELClick");
}

void TForm1::Purger1Click()
{
    notBuilt("Purger1Click");
}

void TForm1::Rier2Click()
{
    notBuilt("Rier2Click");
}

void TForm1::DICO_QUESTIONS_SAVEExecute()
{
    notBuilt("DICO_QUESTIONS_SAVEExecute");
}

void TForm1::DICO_QUESTIONS_LOADExecute()
{
    notBuilt("DICO_QUESTIONS_LOADExecute");
}

void TForm1::DICO_QUESTIONS_REBUILDExecute()
{
    notBuilt("DICO_QUESTIONS_REBUILDExecute");
}

void TForm1::Complterleslistes1Click()
{
    notBuilt("Complterleslistes1Click");
}

void TForm1::Ajouterlaslection1Click()
{
    notBuilt("Ajouterlaslection1Click");
}

void TForm1::Ajoutertout1Click()
{
    notBuilt("Ajoutertout1Click");
}

void TForm1::PlacerdanslescritpUniversel1Click()
{
    notBuilt("PlacerdanslescritpUniversel1Click");
}

void TForm1::JvCheckListBox_QUESTIONDblClick()
{
    pendingEvent("JvCheckListBox_QUESTIONDblClick");
}

void TForm1::DICO_QUESTION_REBUILDClick()
{
    notBuilt("DICO_QUESTION_REBUILDClick");
}

void TForm1::ReconstituerlesQUESTIONSUniversellespartirdeVelmora1Click()
{
    notBuilt("ReconstituerlesQUESTIONSUniversellespartirdeVelmora1Click");
}

void TForm1::AjouterlacldansleDICIUNIVERSEL1Click()
{
    notBuilt("AjouterlacldansleDICIUNIVERSEL1Click");
}

} // namespace orvanto
