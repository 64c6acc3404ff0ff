#pragma once

#include "platform/registry.h"
#include "support/fixed_clock.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "workbench/tform1.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace orvanto::test {

// A main window on its own temporary program folder, with scripted dialogs, a recording shell
// and a fixed clock. The executable "lives" in the folder, so the settings file and the working
// copies go there.
class WindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.executablePath = folder.file(QStringLiteral("orvanto"));
        environment.currentFolder = folder.path();
        environment.dialogs = &dialogs;
        environment.shell = &shell;
        environment.registry = &registry;
        environment.clock = &clock;
        environment.workArea = [] { return QRect(0, 0, 1920, 1040); };
    }

    TForm1 &window()
    {
        if (!m_window)
            m_window = std::make_unique<TForm1>(environment);
        return *m_window;
    }

    // Shows the window and makes it the active one, as the user sees it.
    TForm1 &shownWindow()
    {
        TForm1 &w = window();
        w.show();
        QApplication::setActiveWindow(&w);
        QCoreApplication::processEvents();
        return w;
    }

    // Closes the window the way the user does, and says whether it closed.
    static bool closeWindow(TForm1 &w)
    {
        w.close();
        QCoreApplication::processEvents();
        return !w.isVisible();
    }

    // The program's next run on the same folder, shown.
    std::unique_ptr<TForm1> nextRun()
    {
        auto w = std::make_unique<TForm1>(environment);
        w->show();
        QCoreApplication::processEvents();
        return w;
    }

    void TearDown() override { m_window.reset(); }

    TempFolder folder;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    HostRegistry registry;
    FixedClock clock;
    WorkbenchEnvironment environment;

private:
    std::unique_ptr<TForm1> m_window;
};

} // namespace orvanto::test
