#include "utility/system_routines.h"

#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)

// Gives the test a home, a data folder (without a trash yet) and a current folder of its own,
// all on the file system of the entries it deletes, so the home trash is the one used.
class DeleteToRecycleBinTest : public testing::Test
{
protected:
    DeleteToRecycleBinTest()
        : m_savedCurrent(QDir::currentPath())
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        setDataHome(m_home.file(u".local/share"_s));
        QDir::setCurrent(m_current.path());
    }

    ~DeleteToRecycleBinTest() override
    {
        QDir::setCurrent(m_savedCurrent);
    }

    void setDataHome(const QString &path) { qputenv("XDG_DATA_HOME", QFile::encodeName(path)); }
    QString trashed(const QString &name) const { return m_home.file(u".local/share/Trash/files/"_s + name); }

    test::TempFolder m_home;
    test::TempFolder m_current;
    test::TempFolder m_work;

private:
    // Puts a variable back as it was, unset included.
    class SavedVariable
    {
    public:
        explicit SavedVariable(const char *name)
            : m_name(name)
            , m_wasSet(qEnvironmentVariableIsSet(name))
            , m_value(qgetenv(name))
        {
        }
        ~SavedVariable()
        {
            if (m_wasSet)
                qputenv(m_name, m_value);
            else
                qunsetenv(m_name);
        }

    private:
        const char *m_name;
        bool m_wasSet;
        QByteArray m_value;
    };

    SavedVariable m_savedHome{"HOME"};
    SavedVariable m_savedDataHome{"XDG_DATA_HOME"};
    QString m_savedCurrent;
};

TEST_F(DeleteToRecycleBinTest, FileGoesToTheTrashEvenWhenTheTrashDidNotExist)
{
    const QString file = m_work.write(u"ABC.DICO"_s, "<NOM>=nom");

    EXPECT_TRUE(DeleteToRecycleBin(file));

    EXPECT_FALSE(QFileInfo::exists(file));
    QFile inTrash(trashed(u"ABC.DICO"_s));
    ASSERT_TRUE(inTrash.open(QIODevice::ReadOnly));
    EXPECT_EQ(inTrash.readAll(), "<NOM>=nom");
    EXPECT_TRUE(QFileInfo::exists(m_home.file(u".local/share/Trash/info/ABC.DICO.trashinfo"_s)));
}

TEST_F(DeleteToRecycleBinTest, FolderGoesToTheTrashWithItsContent)
{
    m_work.write(u"dossier/a.dico"_s, "a");
    m_work.write(u"dossier/sous/b.dico"_s, "b");

    EXPECT_TRUE(DeleteToRecycleBin(m_work.file(u"dossier"_s)));

    EXPECT_FALSE(m_work.exists(u"dossier"_s));
    EXPECT_TRUE(QFileInfo::exists(trashed(u"dossier/sous/b.dico"_s)));
}

TEST_F(DeleteToRecycleBinTest, MissingOrEmptyPathIsAFailure)
{
    EXPECT_FALSE(DeleteToRecycleBin(m_work.file(u"missing.dico"_s)));
    EXPECT_FALSE(DeleteToRecycleBin(QString()));
}

TEST_F(DeleteToRecycleBinTest, NoUsableTrashIsAFailureAndTheFileStaysInPlace)
{
    // A data folder under a plain file can never be made, so there is no trash at all.
    setDataHome(m_home.write(u"not-a-folder"_s, "x") + u"/share"_s);
    const QString file = m_work.write(u"ABC.DICO"_s, "<NOM>=nom");

    EXPECT_FALSE(DeleteToRecycleBin(file));

    EXPECT_EQ(m_work.read(u"ABC.DICO"_s), "<NOM>=nom");
    EXPECT_FALSE(m_current.exists(u"files/ABC.DICO"_s)) << "nothing is left in the current folder";
}

#endif

} // namespace
} // namespace orvanto
