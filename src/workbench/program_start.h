#pragma once

#include <QString>

class QApplication;
class QCoreApplication;
class QTranslator;

namespace orvanto {

class Dialogs;

// The visual style the workbench starts in.
inline const QString kVisualStyleName = QStringLiteral("Metropolis UI Blue");

// Selects a visual style held among the program's resources: the Fusion look with the style's
// palette and style sheet. When the style cannot be found, the error box "Style '%s' non
// trouvé" is shown and the program keeps the default look. True when the style was applied.
bool selectVisualStyle(QApplication &app, const QString &styleName, Dialogs &dialogs);

// Puts Qt's own texts (file dialogs, context menus, standard buttons) in French: the catalogue
// embedded in the program, else the one installed with Qt. The translator belongs to the
// application; nullptr when no catalogue was found, and Qt's texts then stay in English.
QTranslator *installQtFrenchTranslation(QCoreApplication &app);

} // namespace orvanto

namespace orvanto {

// The program: application object, visual style, main window, message loop.
int runWorkbench(int argc, char **argv);

} // namespace orvanto
