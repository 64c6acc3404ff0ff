/*
 * Implements the Dialogs interface with Qt widgets, in French, parented to the main window.
 * Message boxes show their text with invisible break points from breakableText() so that long
 * paths wrap, while copying gives back the text as it was given. Tray balloons and window notices
 * cut titles and texts to fixed lengths with balloonTitle() and balloonText(). File dialogs use
 * Qt's own widget and return native separators. The notice inside the window is created on first
 * use and then reused, which lets successive notices of one title stack.
 */
#include "platform/host/qt_dialogs.h"

#include "platform/host/window_notice.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// A Plain box is titled with the program's name.
QString titleFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return u"Information"_s;
    case MessageKind::Warning:
        return u"Avertissement"_s;
    case MessageKind::Confirmation:
        return u"Confirmation"_s;
    case MessageKind::Error:
        return u"Erreur"_s;
    case MessageKind::Plain:
        break;
    }
    return u"Orvanto"_s;
}

QMessageBox::Icon iconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

QStringList nameFilters(const QList<FileFilter> &filters)
{
    QStringList names;
    for (const FileFilter &filter : filters) {
        QString patterns = filter.pattern;
        // Qt's name filters separate patterns with blanks, so "*.a;*.b" becomes "Desc (*.a *.b)".
        patterns.replace(u';', u' ');
        names.append(u"%1 (%2)"_s.arg(filter.description, patterns));
    }
    return names;
}

// The box's text holds break points the user must never take away: pasted into a name, they
// would make a file whose name holds invisible characters. So the text cannot be selected, and
// copying (Ctrl+C, or "Copier" in the box's menu) gives the text as it was given.
void setCopyableText(QMessageBox &box, const QString &text)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(breakableText(text));
    // Blocking selection means the break points cannot be copied by hand; only the Copier action
    // copies.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    auto *copy = new QAction(u"Copier"_s, &box);
    copy->setShortcut(QKeySequence::Copy);
    // The lambda holds its own copy of the original text, so the caller's string need not outlive
    // the box.
    QObject::connect(copy, &QAction::triggered, &box, [text] { QGuiApplication::clipboard()->setText(text); });
    box.addAction(copy);
    // The box's actions, Copier among them, become its right-click menu.
    box.setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace

QString breakableText(const QString &text)
{
    // Runs of non-blank characters up to 60 long stay whole; a longer run gets a zero-width space
    // after each slash or backslash and after every 40 characters since the last break.
    constexpr qsizetype kLongestWholeRun = 60;
    constexpr qsizetype kPiece = 40;
    const QChar breakPoint(0x200B);
    QString result;
    // The reserve assumes about one break point per 40 characters.
    result.reserve(text.size() + text.size() / kPiece + 1);
    const auto appendRun = [&](QStringView run) {
        if (run.size() <= kLongestWholeRun) {
            result += run;
            return;
        }
        qsizetype sinceBreak = 0;
        for (qsizetype i = 0; i < run.size(); ++i) {
            const QChar c = run.at(i);
            result += c;
            ++sinceBreak;
            const bool last = i + 1 == run.size();
            // No break follows the last character of a run, since the next blank or the end
            // already allows one, and none splits a surrogate pair.
            if (last || c.isHighSurrogate())
                continue;
            // A 100-character run without slashes gets breaks after characters 40 and 80; at
            // character 100, the last one, none is added.
            if (c == u'/' || c == u'\\' || sinceBreak >= kPiece) {
                result += breakPoint;
                sinceBreak = 0;
            }
        }
    };
    qsizetype runStart = 0;
    // The index runs one past the end so the final run is flushed; each blank is copied as it is
    // and ends a run.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        appendRun(QStringView(text).sliced(runStart, i - runStart));
        if (i < text.size())
            result += text.at(i);
        runStart = i + 1;
    }
    return result;
}

QString balloonTitle(const QString &title)
{
    // Titles over 63 characters are cut with no marker.
    return title.left(63);
}

QString balloonText(const QString &text)
{
    constexpr qsizetype limit = 255;
    if (text.size() <= limit)
        return text;
    // The list goes on past what the notice holds: it stops after its last whole line, and "…"
    // on the line below says that more was left out.
    const QString more = u"…"_s;
    // The room leaves space for the "…", so the result never exceeds 255 units: 300 characters
    // with the last newline at index 200 give the first 201 characters plus "…".
    const QStringView room = QStringView(text).left(limit - more.size());
    const qsizetype lastBreak = room.lastIndexOf(u'\n');
    if (lastBreak >= 0)
        return room.left(lastBreak + 1).toString() + more;
    // One line longer than the notice: cut within it, never between the two halves of a
    // character.
    qsizetype cut = room.size();
    // Dropping a trailing high surrogate keeps a pair whole, so the result is 254 units instead of
    // 255.
    if (cut > 0 && room.at(cut - 1).isHighSurrogate())
        --cut;
    return room.left(cut).toString() + more;
}

void QtDialogs::showMessage(MessageKind kind, const QString &text)
{
    // The text starts empty and is set by setCopyableText(), so that it gets its break points and
    // the copy action.
    QMessageBox box(iconFor(kind), titleFor(kind), QString(), QMessageBox::Ok, m_window);
    setCopyableText(box, text);
    box.exec();
}

bool QtDialogs::askOkCancel(MessageKind kind, const QString &text, DefaultAnswer byDefault)
{
    QMessageBox box(iconFor(kind), titleFor(kind), QString(), QMessageBox::Ok | QMessageBox::Cancel, m_window);
    setCopyableText(box, text);
    // Only Cancel is renamed; OK keeps Qt's label.
    box.button(QMessageBox::Cancel)->setText(u"Annuler"_s);
    box.setDefaultButton(byDefault == DefaultAnswer::Cancel ? QMessageBox::Cancel : QMessageBox::Ok);
    // Esc maps to Cancel, so it returns false, as closing the box does.
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

std::optional<QString> QtDialogs::inputQuery(const QString &caption, const QString &prompt,
                                             const QString &initialText)
{
    QDialog dialog(m_window);
    dialog.setWindowTitle(caption);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    auto *edit = new QLineEdit(&dialog);
    // 255 matches the length that the interface promises for inputQuery().
    edit->setMaxLength(255);
    edit->setText(initialText);
    // With the proposed text selected, typing replaces it.
    edit->selectAll();
    edit->setMinimumWidth(320);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"Annuler"_s);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The edit is a child of the dialog on the stack, so it is still alive when its text is read
    // here.
    return edit->text();
}

std::optional<QString> QtDialogs::runFileDialog(const FileDialogRequest &request, bool save)
{
    QFileDialog dialog(m_window, request.title, request.initialFolder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog requires an existing file only when fileMustExist is set; a save dialog
    // always accepts new names.
    dialog.setFileMode(save || !request.fileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt's option turns confirmation off, hence the negation.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const QStringList filters = nameFilters(request.filters);
    dialog.setNameFilters(filters);
    // filterIndex is not consulted; the first filter is selected.
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    // Qt would add the suffix to every name without a dot, an existing program's too; for an
    // open dialog the file dialog object adds it only to a name that is not there.
    if (save)
        dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Qt returns "/" separators; the caller gets the host's own.
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

std::optional<QString> QtDialogs::saveFile(const FileDialogRequest &request)
{
    return runFileDialog(request, true);
}

std::optional<QString> QtDialogs::openFile(const FileDialogRequest &request)
{
    return runFileDialog(request, false);
}

void QtDialogs::balloon(const QString &title, const QString &text)
{
    // The tray balloon is used only when an icon exists and the platform has a tray that shows
    // messages; the icon is made visible first.
    if (m_trayIcon && QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages()) {
        m_trayIcon->setVisible(true);
        m_trayIcon->showMessage(balloonTitle(title), balloonText(text), QSystemTrayIcon::Information, 10000);
        return;
    }
    // Without tray support the notice inside the window is used instead, with the same trimming.
    if (WindowNotice *notice = windowNotice())
        notice->showNotice(balloonTitle(title), balloonText(text));
}

void QtDialogs::notice(const QString &title, const QString &text)
{
    WindowNotice *notice = windowNotice();
    if (!notice)
        return;
    // A notice still shown keeps what it said above the new text, up to a few notices.
    constexpr qsizetype kNoticesKept = 4;
    QStringList texts;
    // Texts stack only while a notice with the same title is visible; otherwise the new text
    // replaces the old one.
    if (notice->isVisible() && notice->title() == title)
        texts = notice->text().split(u"\n\n"_s);
    // Unlike balloon(), the text is not cut to 255 characters; it gets break points instead.
    texts.append(breakableText(text));
    // The oldest texts go first, so the four newest stay.
    while (texts.size() > kNoticesKept)
        texts.removeFirst();
    // Stays 20000 ms, twice as long as the tray balloon.
    notice->showNotice(title, texts.join(u"\n\n"_s), 20000);
}

WindowNotice *QtDialogs::windowNotice()
{
    if (!m_window)
        return nullptr;
    // Created with the window on first call, then reused by every later notice and balloon.
    if (!m_notice)
        m_notice = new WindowNotice(m_window);
    return m_notice;
}

} // namespace orvanto
