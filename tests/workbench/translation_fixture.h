#pragma once

// A main window for the translation tests: triggers actions by name, fills the grids and reads
// the notifications shown.

#include "window_fixture.h"

#include "platform/widgets/key_value_grid.h"

#include <QAction>

namespace orvanto::test {

class TranslationFixture : public WindowFixture
{
protected:
    void trigger(const QString &action)
    {
        QAction *item = window().findChild<QAction *>(action);
        ASSERT_NE(item, nullptr) << action.toStdString();
        item->trigger();
    }

    static void setLines(KeyValueGrid *grid, const QStringList &lines) { grid->strings().replaceAll(lines); }

    // The notifications shown, as "title|text".
    QStringList balloons() const
    {
        QStringList shown;
        for (const auto &record : dialogs.records()) {
            if (record.call == ScriptedDialogs::Call::Balloon)
                shown.append(record.caption + u'|' + record.text);
        }
        return shown;
    }
};

} // namespace orvanto::test
