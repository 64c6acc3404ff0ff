/*
 * Starts the workbench and applies its look. runWorkbench creates the QApplication, installs Qt's
 * French catalogue and applies the start-up style, then fills a WorkbenchEnvironment with the host
 * services before showing TForm1 and running the event loop. selectVisualStyle reads a style sheet
 * and a palette file from the resources and applies them over the Fusion style; readPalette parses
 * the palette file. The dialogs object is created before the style is applied, so that a missing
 * style can be reported, but it is given its window and tray icon only once the form exists. All
 * the services are locals of runWorkbench, so the environment's pointers are valid only while the
 * event loop runs.
 */
#include "workbench/program_start.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/qt_dialogs.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "workbench/environment.h"
#include "workbench/tform1.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QDir>
#include <QScreen>
#include <QFile>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The palette is stored beside the style sheet as "role=#rrggbb" lines.
QPalette readPalette(const QString &resourcePath, QPalette palette)
{
    QFile file(resourcePath);
    // An absent or unreadable palette file is not an error: the palette passed in, the style's
    // standard one, comes back unchanged.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return palette;
    // Keys are lowercase because each role name is lowercased before the look-up; the table is
    // built once, on the first call.
    static const QHash<QString, QPalette::ColorRole> roles = {
        {u"window"_s, QPalette::Window},         {u"windowtext"_s, QPalette::WindowText},
        {u"base"_s, QPalette::Base},             {u"alternatebase"_s, QPalette::AlternateBase},
        {u"text"_s, QPalette::Text},             {u"button"_s, QPalette::Button},
        {u"buttontext"_s, QPalette::ButtonText}, {u"highlight"_s, QPalette::Highlight},
        {u"highlightedtext"_s, QPalette::HighlightedText}, {u"tooltipbase"_s, QPalette::ToolTipBase},
        {u"tooltiptext"_s, QPalette::ToolTipText}, {u"light"_s, QPalette::Light},
        {u"mid"_s, QPalette::Mid},               {u"dark"_s, QPalette::Dark},
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype eq = line.indexOf(u'=');
        // Comment lines are skipped, as are lines without "=" or with "=" first. "Highlight =
        // #3070c0" sets the Highlight role; an unknown role or an invalid colour is ignored.
        if (line.startsWith(u'#') || eq <= 0)
            continue;
        const auto role = roles.constFind(line.left(eq).trimmed().toLower());
        const QColor color = QColor::fromString(line.mid(eq + 1).trimmed());
        if (role != roles.constEnd() && color.isValid())
            palette.setColor(*role, color);
    }
    return palette;
}

} // namespace

// Only the style sheet decides success; the palette file is optional.
bool selectVisualStyle(QApplication &app, const QString &styleName, Dialogs &dialogs)
{
    const QString base = u":/styles/"_s + styleName;
    QFile sheet(base + u".qss"_s);
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        dialogs.showMessage(MessageKind::Error, u"Style '%1' non trouvé"_s.arg(styleName));
        return false;
    }
    // If the factory returns null, the current style stays, and the palette below is then based on
    // that style.
    if (QStyle *fusion = QStyleFactory::create(u"Fusion"_s))
        app.setStyle(fusion);
    // The style is set first so that standardPalette() comes from Fusion; the style sheet is
    // applied last, over the palette.
    app.setPalette(readPalette(base + u".palette"_s, app.style()->standardPalette()));
    app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

QTranslator *installQtFrenchTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    // The embedded catalogue is tried before Qt's installed one; the first folder where the file
    // both loads and installs wins.
    for (const QString &folder : {u":/translations"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator->load(u"qtbase_fr.qm"_s, folder) && QCoreApplication::installTranslator(translator))
            return translator;
    }
    // Nothing was installed, so the translator is deleted rather than left as a child of the
    // application.
    delete translator;
    return nullptr;
}

} // namespace orvanto

namespace orvanto {

int runWorkbench(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Orvanto"_s);
    QApplication::setApplicationVersion(u"19.1.1"_s);

    // The result is not needed: without a catalogue, Qt's own texts simply stay in English.
    installQtFrenchTranslation(app);

    QtDialogs dialogs;
    // A missing style is reported inside the call and start-up goes on with the default look.
    selectVisualStyle(app, kVisualStyleName, dialogs);

    HostShell shell;
    HostRegistry registry;
    SystemClock clock;
    WorkbenchEnvironment environment;
    // The environment holds pointers to these locals, which outlive the window because the window
    // is declared after them.
    environment.executablePath = QCoreApplication::applicationFilePath();
    environment.currentFolder = QDir::currentPath();
    environment.dialogs = &dialogs;
    environment.shell = &shell;
    environment.registry = &registry;
    environment.clock = &clock;
    // The work area is measured on each call; with no primary screen it falls back to a 1024×768
    // rectangle at the origin.
    environment.workArea = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    };

    TForm1 window(environment);
    // Set only after the form exists, because the dialogs object was created before it.
    dialogs.setWindow(&window);
    dialogs.setTrayIcon(window.TrayIcon1);
    window.show();
    // The event loop's exit code becomes the program's result.
    return app.exec();
}

} // namespace orvanto
