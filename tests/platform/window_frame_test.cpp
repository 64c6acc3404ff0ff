/*
 * Checks setWindowFrameGeometry and windowPlacement on Qt's offscreen platform. A placement made
 * before a window is shown must land on the window's outer frame once the frame is known. A
 * placement on a shown window applies at once, and the last of several placements wins.
 * windowPlacement reports the rectangle asked for until the window itself changes. shown() shows a
 * window and processes events, so every check runs after the frame is known.
 */
#include "platform/window_frame.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace orvanto {
namespace {

// Qt's offscreen platform draws a frame two pixels thick round every window, known from the
// moment the window is shown, and places a new window by its inside: enough to see a placement
// made before the frame is known.
std::unique_ptr<QWidget> shown(std::unique_ptr<QWidget> window)
{
    window->show();
    // Lets the show and the frame size arrive before the window is checked.
    QCoreApplication::processEvents();
    return window;
}

TEST(WindowFrame, PlacedBeforeItIsShownTheWindowsOuterFrameIsTheRectangleGiven)
{
    auto window = std::make_unique<QWidget>();
    // Starts at a size other than the one placed, so the placement has to override it.
    window->resize(876, 600);
    setWindowFrameGeometry(*window, QRect(100, 80, 800, 600));
    window = shown(std::move(window));
    // Without a visible frame, outer and inner rectangles match and the check below would prove
    // nothing.
    ASSERT_NE(window->frameGeometry().size(), window->geometry().size()) << "the platform draws no frame";
    EXPECT_EQ(window->frameGeometry(), QRect(100, 80, 800, 600));
}

// What a close stores is what the next start applies before showing the window.
TEST(WindowFrame, AWindowPutBackWhereItWasNeitherGrowsNorMovesFromOneStartToTheNext)
{
    QRect stored(140, 90, 1000, 700);
    for (int start = 0; start < 3; ++start) {
        auto window = std::make_unique<QWidget>();
        setWindowFrameGeometry(*window, stored);
        window = shown(std::move(window));
        EXPECT_EQ(window->frameGeometry(), stored) << "start " << start;
        // Feeds the result into the next start. If the frame were added each time, 1000 wide would
        // become 1004 and then 1008 over the three starts.
        stored = window->frameGeometry();
    }
}

TEST(WindowFrame, OnAShownWindowThePlacementAppliesAtOnce)
{
    auto window = shown(std::make_unique<QWidget>());
    setWindowFrameGeometry(*window, QRect(30, 40, 500, 400));
    EXPECT_EQ(window->frameGeometry(), QRect(30, 40, 500, 400));
}

TEST(WindowFrame, TheLastPlacementBeforeTheFrameIsKnownIsTheOneThatHolds)
{
    auto window = std::make_unique<QWidget>();
    setWindowFrameGeometry(*window, QRect(10, 10, 300, 200));
    setWindowFrameGeometry(*window, QRect(200, 150, 640, 480));
    window = shown(std::move(window));
    EXPECT_EQ(window->frameGeometry(), QRect(200, 150, 640, 480));
}

TEST(WindowFrame, APlacementTheWindowCannotTakeWholeIsKnownAsAskedUntilTheWindowChanges)
{
    auto window = std::make_unique<QWidget>();
    // A minimum of 640 by 480 is larger than the 300 by 200 placed, so the window cannot take the
    // placement whole.
    window->setMinimumSize(640, 480);
    setWindowFrameGeometry(*window, QRect(100, 80, 300, 200));
    window = shown(std::move(window));
    ASSERT_GE(window->width(), 640);
    EXPECT_EQ(windowPlacement(*window), QRect(100, 80, 300, 200));

    // A real change to the window drops the remembered request, and the placement then follows the
    // actual frame.
    window->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(windowPlacement(*window), window->frameGeometry());
    EXPECT_EQ(window->width(), 700);
}

TEST(WindowFrame, AWindowNeverPlacedIsKnownByItsFrame)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(30, 40, 500, 400);
    window = shown(std::move(window));
    EXPECT_EQ(windowPlacement(*window), window->frameGeometry());
}

TEST(WindowFrame, OnceFramedTheWindowGoesWhereverItIsMovedNext)
{
    auto window = std::make_unique<QWidget>();
    setWindowFrameGeometry(*window, QRect(100, 80, 800, 600));
    window = shown(std::move(window));
    window->setGeometry(300, 300, 500, 400);
    QCoreApplication::processEvents();
    // Hiding and showing again must not bring back the placement made before the first show.
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->geometry(), QRect(300, 300, 500, 400));
}

} // namespace
} // namespace orvanto
