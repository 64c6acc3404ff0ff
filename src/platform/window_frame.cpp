#include "platform/window_frame.h"

#include <QEvent>
#include <QLayout>
#include <QVariant>
#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The frame is known when the shown window's outer rectangle differs from its inside.
bool frameKnown(const QWidget &window)
{
    return window.isVisible() && window.frameGeometry() != window.geometry();
}

// What the last placement asked, and the frame the window took for it.
const char *const kAskedFrame = "orvanto_asked_frame";
const char *const kTakenFrame = "orvanto_taken_frame";

void applyFrame(QWidget &window, const QRect &frame)
{
    // The layout sets the least size the window can take; known before the resize, it keeps a
    // size below it from ever reaching the window manager, which may then size the window
    // after its own rules.
    window.ensurePolished();
    if (QLayout *layout = window.layout())
        layout->activate();
    const QSize thickness = window.frameGeometry().size() - window.geometry().size();
    // On a shown window whose frame is known, move() places the frame's corner.
    window.move(frame.topLeft());
    window.resize(frame.size() - thickness);
    window.setProperty(kAskedFrame, frame);
    window.setProperty(kTakenFrame, window.frameGeometry());
}

// Waits for the frame of a window placed before it had one, then places the window again.
// It watches the widget (shown, moved, resized) and, once it exists, the native window: under
// X11 a window created before it was placed gets its frame without being moved, and only an
// expose of the native window tells.
class PendingFrame : public QObject
{
public:
    static inline const QString kName = u"orvanto_pending_frame"_s;

    explicit PendingFrame(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        setObjectName(kName);
        window.installEventFilter(this);
        watchNativeWindow();
    }

    void setFrame(const QRect &frame) { m_frame = frame; }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            watchNativeWindow();
            finishWhenFramed();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
            finishWhenFramed();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void watchNativeWindow()
    {
        QWindow *native = m_window.windowHandle();
        if (native && native != m_native) {
            native->installEventFilter(this);
            m_native = native;
        }
    }

    void finishWhenFramed()
    {
        if (m_done || !frameKnown(m_window))
            return;
        m_done = true;
        // Out of reach of the next placement, which must not reuse a finished watch.
        setObjectName(QString());
        applyFrame(m_window, m_frame);
        deleteLater();
    }

    QWidget &m_window;
    QWindow *m_native = nullptr;
    QRect m_frame;
    bool m_done = false;
};

PendingFrame *pendingFrame(const QWidget &window)
{
    return static_cast<PendingFrame *>(window.findChild<QObject *>(PendingFrame::kName, Qt::FindDirectChildrenOnly));
}

} // namespace

void setWindowFrameGeometry(QWidget &window, const QRect &frame)
{
    PendingFrame *pending = pendingFrame(window);
    if (frameKnown(window)) {
        // An earlier placement still waiting must not come back over this one.
        delete pending;
        applyFrame(window, frame);
        return;
    }
    applyFrame(window, frame);
    if (!pending)
        pending = new PendingFrame(window);
    pending->setFrame(frame);
}

QRect windowPlacement(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QVariant taken = window.property(kTakenFrame);
    if (taken.isValid() && taken.toRect() == frame)
        return window.property(kAskedFrame).toRect();
    return frame;
}

} // namespace orvanto
