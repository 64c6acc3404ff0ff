#pragma once

#include <QRect>
#include <QString>

#include <functional>

namespace orvanto {

class Clock;
class Dialogs;
class Registry;
class Shell;

// What the main window takes from the machine. The program passes the real services; tests
// pass a temporary program folder and doubles.
struct WorkbenchEnvironment
{
    QString executablePath;  // decides the program folder and the settings file
    QString currentFolder;   // the folder the file list shows first
    Dialogs *dialogs = nullptr;
    Shell *shell = nullptr;
    Registry *registry = nullptr;
    Clock *clock = nullptr;
    std::function<QRect()> workArea; // the primary screen's room for windows
};

} // namespace orvanto
