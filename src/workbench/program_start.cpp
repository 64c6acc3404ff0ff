#include "workbench/program_start.h"

#include "platform/dialogs.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The palette is stored beside the style sheet as "role=#rrggbb" lines.
QPalette readPalette(const QString &resourcePath, QPalette palette)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return palette;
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

bool selectVisualStyle(QApplication &app, const QString &styleName, Dialogs &dialogs)
{
    const QString base = u":/styles/"_s + styleName;
    QFile sheet(base + u".qss"_s);
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        dialogs.showMessage(MessageKind::Error, u"Style '%1' non trouvé"_s.arg(styleName));
        return false;
    }
    if (QStyle *fusion = QStyleFactory::create(u"Fusion"_s))
        app.setStyle(fusion);
    app.setPalette(readPalette(base + u".palette"_s, app.style()->standardPalette()));
    app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

} // namespace orvanto

namespace orvanto {

int runWorkbench(int argc, char **argv)
{
    QApplication app(argc, argv);
    return app.exec();
}

} // namespace orvanto
