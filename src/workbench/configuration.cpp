// Configuration: restore at start, save at close, the settings file in the text editor.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

#include "utility/kx32_ini.h"

using namespace Qt::StringLiterals;

namespace orvanto {

void TForm1::FormCreate()
{
    // The configuration restore runs here once it is built.
    pendingEvent("INI_GETExecute");
    FileTypeWord = u"dico"_s;
    DIR.root = GetAppDir(m_environment.executablePath);
    DIR.actif = DIR.root;
    DIR.sauve = DIR.root + u"SAUVE"_s + PathRules::host().delimiter;
}

void TForm1::FormClose()
{
    // The configuration save runs here once it is built.
    pendingEvent("INI_SAVEExecute");
}

void TForm1::INI_GETExecute()
{
    notBuilt("INI_GETExecute");
}

void TForm1::INI_SAVEExecute()
{
    notBuilt("INI_SAVEExecute");
}

void TForm1::Editerlaconfiguration1Click()
{
    notBuilt("Editerlaconfiguration1Click");
}

} // namespace orvanto
