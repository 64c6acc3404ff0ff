#pragma once

#include <QString>

class QApplication;

namespace orvanto {

class Dialogs;

// The visual style the workbench starts in.
inline const QString kVisualStyleName = QStringLiteral("Metropolis UI Blue");

// Selects a visual style held among the program's resources: the Fusion look with the style's
// palette and style sheet. When the style cannot be found, the error box "Style '%s' non
// trouvé" is shown and the program keeps the default look. True when the style was applied.
bool selectVisualStyle(QApplication &app, const QString &styleName, Dialogs &dialogs);

} // namespace orvanto

namespace orvanto {

// The program: application object, visual style, main window, message loop.
int runWorkbench(int argc, char **argv);

} // namespace orvanto
