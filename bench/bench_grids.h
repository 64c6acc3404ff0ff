#pragma once

// What the grid benchmarks share: a dictionary grid on screen (offscreen platform), as the
// window holds it, and dictionary lines of the usual shape.

#include "platform/commands/command_dispatcher.h"
#include "platform/widgets/key_value_grid.h"
#include "support/scripted_dialogs.h"

#include <QCoreApplication>
#include <QStringList>

namespace orvanto::bench {

struct ShownGrid
{
    ShownGrid()
    {
        grid.resize(600, 400);
        grid.show();
        QCoreApplication::processEvents();
    }
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher{dialogs};
    KeyValueGrid grid{dispatcher};
};

// "<QUESTION_i>=£[SG : valeur numéro n-i]#" for i from 0 to count - 1.
inline QStringList dictionaryLines(int count)
{
    using namespace Qt::StringLiterals;
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(u"<QUESTION_%1>=£[SG : valeur numéro %2]#"_s.arg(i).arg(count - i));
    return lines;
}

} // namespace orvanto::bench
