#pragma once

#include "platform/host/dialogs.h"

#include <QPointer>

class QSystemTrayIcon;
class QWidget;

namespace orvanto {

class WindowNotice;

// The boxes as the user sees them, drawn by Qt. The notification goes to the system tray
// where there is one, and otherwise to a notice inside the window that goes by itself.
class QtDialogs : public Dialogs
{
public:
    void setWindow(QWidget *window) { m_window = window; }
    void setTrayIcon(QSystemTrayIcon *trayIcon) { m_trayIcon = trayIcon; }

    void showMessage(MessageKind kind, const QString &text) override;
    bool askOkCancel(MessageKind kind, const QString &text, DefaultAnswer byDefault = DefaultAnswer::Ok) override;
    std::optional<QString> inputQuery(const QString &caption, const QString &prompt,
                                      const QString &initialText) override;
    std::optional<QString> saveFile(const FileDialogRequest &request) override;
    std::optional<QString> openFile(const FileDialogRequest &request) override;
    void balloon(const QString &title, const QString &text) override;
    void notice(const QString &title, const QString &text) override;

private:
    WindowNotice *windowNotice();

    std::optional<QString> runFileDialog(const FileDialogRequest &request, bool save);

    QPointer<QWidget> m_window;
    QPointer<QSystemTrayIcon> m_trayIcon;
    QPointer<WindowNotice> m_notice;
};

// A box wraps its text at blanks only, so a long path or a long name without blanks would run
// past its edge and be cut. A run of over 60 characters without a blank gets invisible break
// points (zero-width spaces) after each folder separator, and after every 40 characters that
// have none; the box then shows it whole over several lines. Shorter runs stay as they are.
// The boxes keep these points to themselves: what the user copies from a box is the text given.
QString breakableText(const QString &text);

// Where a tray balloon cannot show, these limits still hold: a title of at most 63 characters
// and a text of at most 255. A longer text keeps its whole lines that fit and ends with a line
// holding "…".
QString balloonTitle(const QString &title);
QString balloonText(const QString &text);

} // namespace orvanto
