/*
 * Checks how CommandDispatcher runs a command and reports its failure. run returns false and puts
 * the error text in the scripted error box. A failure raised by a nested run is held until
 * rethrowPending or the end of the outermost command, and runStep reports its own failure at once
 * and lets the command go on. Each test builds its own ScriptedDialogs and dispatcher, so no held
 * failure or error list carries from one test to the next.
 */
#include "platform/commands/command_dispatcher.h"
#include "platform/host/screen_cursor.h"
#include "platform/platform_error.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

TEST(CommandDispatcher, FailureOfACommandIsShownInTheErrorBoxAndAbandonsIt)
{
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher(dialogs);
    bool after = false;
    // The throw ends the lambda, so the flag must stay false; run catches the PlatformError
    // instead of letting it out of the test.
    EXPECT_FALSE(dispatcher.run([&] {
        throw PlatformError(u"Une clé nommée \"<NOM>\" existe déjà"_s);
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_EQ(dialogs.errors(), QStringList{u"Une clé nommée \"<NOM>\" existe déjà"_s});
}

TEST(CommandDispatcher, CommandThatSucceedsShowsNothing)
{
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher(dialogs);
    EXPECT_TRUE(dispatcher.run([] {}));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST(CommandDispatcher, NestedFailureIsKeptForTheCommandThatCausedIt)
{
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher(dialogs);
    bool reachedAfterRethrow = false;
    dispatcher.run([&] {
        // As when Qt calls back into the program in the middle of a command.
        EXPECT_FALSE(dispatcher.run([] { throw PlatformError(u"sortie refusée"_s); }));
        // The nested failure is held, not shown: the error box stays empty until the outer command
        // takes it back.
        EXPECT_TRUE(dialogs.records().isEmpty());
        // rethrowPending throws the held failure into the outer command, so the flag after it is
        // never set and the error is shown once, by the outer run.
        dispatcher.rethrowPending();
        reachedAfterRethrow = true;
    });
    EXPECT_FALSE(reachedAfterRethrow);
    EXPECT_EQ(dialogs.errors(), QStringList{u"sortie refusée"_s});
}

TEST(CommandDispatcher, NestedFailureNobodyTookBackIsShownWhenTheCommandEnds)
{
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher(dialogs);
    // The outer body itself throws nothing, yet run returns false: the failure held from the
    // nested run fails it when it ends.
    EXPECT_FALSE(dispatcher.run([&] { dispatcher.run([] { throw PlatformError(u"perdue ?"_s); }); }));
    EXPECT_EQ(dialogs.errors(), QStringList{u"perdue ?"_s});
    // Nothing stays pending for the next command.
    EXPECT_TRUE(dispatcher.run([&] { dispatcher.rethrowPending(); }));
}

TEST(CommandDispatcher, AFailedStepIsShownAtOnceAndTheCommandGoesOn)
{
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher(dialogs);
    bool reachedTheEnd = false;
    EXPECT_TRUE(dispatcher.run([&] {
        EXPECT_FALSE(dispatcher.runStep([] { throw PlatformError(u"premier"_s); }));
        EXPECT_EQ(dialogs.errors(), QStringList{u"premier"_s});
        EXPECT_TRUE(dispatcher.runStep([] {}));
        EXPECT_FALSE(dispatcher.runStep([] { throw PlatformError(u"second"_s); }));
        reachedTheEnd = true;
    }));
    EXPECT_TRUE(reachedTheEnd);
    EXPECT_EQ(dialogs.errors(), (QStringList{u"premier"_s, u"second"_s}));
}

TEST(CommandDispatcher, AFailureKeptInsideAStepIsTheStepsAndOneKeptBeforeItStaysTheCommands)
{
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher(dialogs);
    EXPECT_FALSE(dispatcher.run([&] {
        dispatcher.run([] { throw PlatformError(u"avant"_s); });
        // The step's own nested failure is shown when runStep ends ("dedans" first), while
        // "avant", held before the step, stays pending for the command and is only shown once
        // rethrowPending abandons it.
        EXPECT_FALSE(dispatcher.runStep([&] { dispatcher.run([] { throw PlatformError(u"dedans"_s); }); }));
        EXPECT_EQ(dialogs.errors(), QStringList{u"dedans"_s});
        dispatcher.rethrowPending();
    }));
    EXPECT_EQ(dialogs.errors(), (QStringList{u"dedans"_s, u"avant"_s}));
}

TEST(CommandDispatcher, AbandonedCommandDoesNotLeaveTheHourglass)
{
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher(dialogs);
    dispatcher.run([] {
        // The command sets the hourglass and throws without resetting it; the dispatcher must put
        // the default cursor back when it abandons the command.
        setScreenCursor(CursorShape::Hourglass);
        throw PlatformError(u"x"_s);
    });
    EXPECT_EQ(screenCursor(), CursorShape::Default);
}

TEST(CommandDispatcher, ExceptionsOtherThanPlatformErrorsAreShownToo)
{
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher(dialogs);
    dispatcher.run([] { throw std::runtime_error("boom"); });
    // A std::exception shows its what() text; a thrown value of any other type shows the fixed
    // generic message.
    dispatcher.run([] { throw 42; });
    EXPECT_EQ(dialogs.errors(), (QStringList{u"boom"_s, u"Erreur inattendue."_s}));
}

} // namespace
} // namespace orvanto
