// Test entry: widget tests need an application object; they run on Qt's offscreen platform.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The trash and the desktop's data belong to the test run, not to whoever runs it.
    QTemporaryDir dataHome;
    if (dataHome.isValid()) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        QDir(dataHome.path()).mkpath(QStringLiteral("Trash/files"));
        QDir(dataHome.path()).mkpath(QStringLiteral("Trash/info"));
    }
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
