#include "platform/host/file_dialog_object.h"

#include "support/case_names.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

struct ChosenNameCase
{
    const char *intent;
    FileDialogObject::Kind kind;
    QString chosen;        // in the test's folder
    bool chosenExists;
    QString expected;      // in the test's folder
};

void PrintTo(const ChosenNameCase &c, std::ostream *out)
{
    *out << c.intent;
}

class ChosenNameTable : public testing::TestWithParam<ChosenNameCase>
{
protected:
    test::TempFolder m_folder;
    test::ScriptedDialogs m_dialogs;
};

// The default extension goes onto a name typed without one; a program picked in an open dialog
// is the file it names, even without an extension.
TEST_P(ChosenNameTable, DefaultExtensionIsAddedOnlyWhereItNamesTheFileMeant)
{
    const ChosenNameCase &c = GetParam();
    if (c.chosenExists)
        m_folder.write(c.chosen, "#!/bin/sh\n");
    FileDialogObject dialog(m_dialogs, c.kind);
    dialog.defaultExt = u"EXE"_s;
    m_dialogs.answerPath(m_folder.file(c.chosen));

    ASSERT_TRUE(dialog.execute());
    EXPECT_EQ(dialog.fileName, m_folder.file(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ChosenNameTable,
    testing::Values(
        ChosenNameCase{"nominal: open keeps an existing program without extension", FileDialogObject::Kind::Open,
                       u"tramel"_s, true, u"tramel"_s},
        ChosenNameCase{"nominal: open adds the extension to a name that is not there", FileDialogObject::Kind::Open,
                       u"tramel"_s, false, u"tramel.EXE"_s},
        ChosenNameCase{"nominal: open keeps an extension given", FileDialogObject::Kind::Open, u"tramel.bin"_s, false,
                       u"tramel.bin"_s},
        ChosenNameCase{"nominal: save adds the extension even where a file of that name exists",
                       FileDialogObject::Kind::Save, u"tramel"_s, true, u"tramel.EXE"_s}),
    test::IntentName());

} // namespace
} // namespace orvanto
