#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orvanto {

// The look of a message box; every box has an OK button, and askOkCancel adds Cancel.
enum class MessageKind {
    Plain,        // a bare message, no icon
    Information,
    Warning,
    Confirmation,
    Error,        // the platform's default error box
};

struct FileFilter
{
    QString description;
    QString pattern; // one or more patterns separated by ';'

    bool operator==(const FileFilter &) const = default;
};

// Everything a file dialog is told before it opens.
struct FileDialogRequest
{
    QString title;
    QString fileName;
    QString initialFolder;
    QList<FileFilter> filters;
    int filterIndex = 0;        // as the caller set it; the first filter is shown either way
    QString defaultExtension;   // without the dot
    bool overwritePrompt = false;
    bool pathMustExist = false;
    bool fileMustExist = false;
};

// The button of a question that Return presses.
enum class DefaultAnswer { Ok, Cancel };

// Every box the program shows to the user goes through this interface, so that any command
// runs headless in tests with a scripted double.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual void showMessage(MessageKind kind, const QString &text) = 0;
    // True when the user chose OK; Cancel, Esc and closing the box give false.
    virtual bool askOkCancel(MessageKind kind, const QString &text, DefaultAnswer byDefault = DefaultAnswer::Ok) = 0;
    // One-line prompt of at most 255 characters; nothing on Cancel.
    virtual std::optional<QString> inputQuery(const QString &caption, const QString &prompt,
                                              const QString &initialText) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> openFile(const FileDialogRequest &request) = 0;
    // The notification that reports a translation (the tray balloon, or a notice in the window).
    virtual void balloon(const QString &title, const QString &text) = 0;
    // A notice inside the window that asks nothing and goes by itself; one that comes while
    // another of the same title still shows is added under it.
    virtual void notice(const QString &title, const QString &text) = 0;
};

// Splits a filter text such as "TRAMEL|*.tramel|Tous|*.*" into its pairs. A trailing
// description without a pattern is dropped.
QList<FileFilter> parseFilterText(const QString &filterText);

} // namespace orvanto
