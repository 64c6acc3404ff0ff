/*
 * Checks KeyValueGridModel, a two-column model over a KeyValueStrings list, under
 * QAbstractItemModelTester while the list changes through its own methods or through setData. An
 * empty list still shows one placeholder row, so the expected row count is the line count but
 * never less than one. The first line appended takes that row over through dataChanged instead of
 * rowsInserted. Other tests check which cells take typed text in editable and read-only mode, and
 * that setTitles changes the header texts.
 */
#include "platform/platform_error.h"
#include "platform/text/key_value_strings.h"
#include "platform/widgets/key_value_grid_model.h"

#include "support/case_names.h"
#include "support/qt_printers.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Collects what QAbstractItemModelTester reports, so a broken model contract fails the test
// that caused it instead of aborting the whole run.
class ModelTesterFailures
{
public:
    // s_current is set before the handler is installed, so a message logged at once already finds
    // this collector; the handler active before is kept so other messages can be passed on.
    ModelTesterFailures() { s_current = this, m_previous = qInstallMessageHandler(&handle); }
    // Puts back the handler saved at construction, so messages logged once this collector is gone
    // go where they went before.
    ~ModelTesterFailures() { qInstallMessageHandler(m_previous), s_current = nullptr; }
    const QStringList &messages() const { return m_messages; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // Only messages in the qt.modeltest category, the one QAbstractItemModelTester logs under
        // in Warning mode, are kept; other messages go to the handler saved at construction, if
        // there was one.
        if (s_current && context.category && QByteArrayView(context.category) == "qt.modeltest")
            s_current->m_messages.append(text);
        else if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, text);
    }
    // Static because a QtMessageHandler is a plain function pointer with no room for an object, so
    // handle can reach only the one collector made current.
    static inline ModelTesterFailures *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};

// Reads a cell's display text through index and data, the same path a view takes.
QString cell(const KeyValueGridModel &model, int row, int column)
{
    return model.index(row, column).data().toString();
}

struct ContractCase
{
    const char *label;
    QStringList start;
    // Runs after the model and the tester are in place; it may change the list directly or go
    // through the model's setData.
    std::function<void(KeyValueStrings &, KeyValueGridModel &)> change;
    QStringList after;
};

class KeyValueGridModelContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(KeyValueGridModelContract, HoldsUnderTheModelTester)
{
    const ContractCase &c = GetParam();
    KeyValueStrings strings;
    strings.replaceAll(c.start);
    KeyValueGridModel model(strings);
    // Built after the model but before the tester, so the checks the tester runs at its
    // construction are collected; the tester, declared last, is destroyed first while its messages
    // are still caught.
    ModelTesterFailures failures;
    // In Warning mode the tester logs each broken rule instead of aborting, so the collector can
    // turn it into a failure of this case.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    c.change(strings, model);

    EXPECT_EQ(strings.lines(), c.after);
    // The placeholder row keeps the count at one on an empty list: three removals down to no line
    // still leave rowCount 1.
    EXPECT_EQ(model.rowCount(), qMax<qsizetype>(1, strings.count()));
    EXPECT_TRUE(failures.messages().isEmpty()) << failures.messages().join(u'\n').toStdString();
}

const QStringList threeLines{u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s};

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueGridModelContract,
    ::testing::Values(
        ContractCase{"nominal: lines appended to an empty list", {},
                     [](KeyValueStrings &s, KeyValueGridModel &) {
                         s.append(u"<A>=1"_s);
                         s.append(u"<B>=2"_s);
                     },
                     {u"<A>=1"_s, u"<B>=2"_s}},
        ContractCase{"nominal: insertion in the middle and a rewritten value", threeLines,
                     [](KeyValueStrings &s, KeyValueGridModel &) {
                         s.insert(1, u"<Z>=0"_s);
                         // After the insertion the list is A, Z, B, C, so index 3 is the C line
                         // and only its value becomes 9.
                         s.setValueAt(3, u"9"_s);
                     },
                     {u"<A>=1"_s, u"<Z>=0"_s, u"<B>=2"_s, u"<C>=9"_s}},
        ContractCase{"nominal: removals down to the empty row", threeLines,
                     [](KeyValueStrings &s, KeyValueGridModel &) {
                         s.remove(1);
                         s.remove(0);
                         s.remove(0);
                     },
                     {}},
        ContractCase{"nominal: a clear, then a whole replacement", threeLines,
                     [](KeyValueStrings &s, KeyValueGridModel &) {
                         s.clear();
                         s.replaceAll({u"<X>=1"_s, u"<Y>=2"_s});
                     },
                     {u"<X>=1"_s, u"<Y>=2"_s}},
        ContractCase{"nominal: a sort and removals of one run and of scattered lines",
                     {u"<C>=3"_s, u"=x"_s, u"<A>=1"_s, u"=y"_s, u"<B>=2"_s, u"<D>=4"_s},
                     [](KeyValueStrings &s, KeyValueGridModel &) {
                         // A predicate that removes nothing must still leave the model's rows and
                         // signals consistent.
                         s.removeIf([](const KeyValueStrings &, qsizetype) { return false; });
                         // Drops the keyless lines =x and =y, leaving C, A, B, D for the sort to
                         // order as A, B, C, D.
                         s.removeIf([](const KeyValueStrings &l, qsizetype i) { return l.key(i).isEmpty(); });
                         s.sort([](const KeyValueStrings &l, qsizetype i, qsizetype j) {
                             return l.keyView(i).compare(l.keyView(j));
                         });
                         // After the sort, indexes 2 and up hold C and D, so only A and B remain.
                         s.removeIf([](const KeyValueStrings &, qsizetype i) { return i >= 2; });
                     },
                     {u"<A>=1"_s, u"<B>=2"_s}},
        ContractCase{"nominal: typing into the empty row creates a line", {},
                     [](KeyValueStrings &, KeyValueGridModel &m) {
                         // The first setData on the placeholder row creates the line =x; the
                         // second rewrites that same line, so one line =xy results.
                         EXPECT_TRUE(m.setData(m.index(0, KeyValueGridModel::ValueColumn), u"x"_s));
                         EXPECT_TRUE(m.setData(m.index(0, KeyValueGridModel::ValueColumn), u"xy"_s));
                     },
                     {u"=xy"_s}},
        ContractCase{"robustness: a replacement stopped by a repeated key", threeLines,
                     [](KeyValueStrings &s, KeyValueGridModel &) {
                         // X and x repeat once letter case is ignored; the expected lines show the
                         // old lines gone and the line placed before the repeat kept when the
                         // error is thrown.
                         EXPECT_THROW(s.replaceAll({u"<X>=1"_s, u"<x>=2"_s}), PlatformError);
                     },
                     {u"<X>=1"_s}},
        ContractCase{"nominal: single-line changes inside an update", threeLines,
                     [](KeyValueStrings &s, KeyValueGridModel &) {
                         // Trace inside one update: A, B, C; remove index 2 gives A, B; remove
                         // index 0 gives B; the new key gives Z=2; the insertion gives Y=0, Z=2.
                         KeyValueStrings::UpdateScope update(s);
                         s.remove(2);
                         s.remove(0);
                         s.setKeyAt(0, u"<Z>"_s);
                         s.insert(0, u"<Y>=0"_s);
                     },
                     {u"<Y>=0"_s, u"<Z>=2"_s}},
        ContractCase{"edge: a replacement by nothing", threeLines,
                     [](KeyValueStrings &s, KeyValueGridModel &) { s.replaceAll({}); }, {}}),
    test::LabelledCaseName());

TEST(KeyValueGridModel, AListWithoutLinesShowsOneEmptyRowThatIsNoLine)
{
    KeyValueStrings strings;
    KeyValueGridModel model(strings);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_TRUE(model.isPlaceholderRow(0));
    EXPECT_EQ(cell(model, 0, 0), QString());
    EXPECT_EQ(cell(model, 0, 1), QString());

    // The first line takes the place of the empty row: the row changes, no row is added.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    strings.append(u"<NOM>=Dupont"_s);
    EXPECT_EQ(inserted.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    // The first argument of dataChanged is the top-left index of the change, here row 0, the row
    // the placeholder held.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(model.isPlaceholderRow(0));
    EXPECT_EQ(cell(model, 0, 0), u"<NOM>"_s);
    EXPECT_EQ(cell(model, 0, 1), u"Dupont"_s);
}

struct EditableCase
{
    const char *label;
    bool readOnly;
    int column;
    bool editable;
};

class KeyValueGridModelEditing : public ::testing::TestWithParam<EditableCase> {};

TEST_P(KeyValueGridModelEditing, OnlyValuesOfAnEditableGridTakeTypedText)
{
    const EditableCase &c = GetParam();
    KeyValueStrings strings;
    strings.replaceAll({u"<NOM>=Dupont"_s});
    KeyValueGridModel model(strings);
    model.setReadOnly(c.readOnly);
    const QModelIndex index = model.index(0, c.column);

    // The editable flag and setData's answer must agree: both hold only for the value column of a
    // grid that is not read-only.
    EXPECT_EQ(bool(model.flags(index) & Qt::ItemIsEditable), c.editable);
    EXPECT_EQ(model.setData(index, u"typed"_s), c.editable);
    // A refused setData leaves the line as it was loaded.
    EXPECT_EQ(strings.line(0), c.editable ? u"<NOM>=typed"_s : u"<NOM>=Dupont"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueGridModelEditing,
    ::testing::Values(EditableCase{"nominal: the value column of an editable grid", false, 1, true},
                      EditableCase{"robustness: the key column is never edited", false, 0, false},
                      EditableCase{"robustness: a read-only grid edits no value", true, 1, false},
                      EditableCase{"robustness: a read-only grid edits no key", true, 0, false}),
    test::LabelledCaseName());

TEST(KeyValueGridModel, ShowsTheTitlesSetForItsGrid)
{
    KeyValueStrings strings;
    KeyValueGridModel model(strings);
    // These are the titles shown before any setTitles call.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), u"Clé"_s);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), u"Valeur"_s);

    QSignalSpy titles(&model, &QAbstractItemModel::headerDataChanged);
    model.setTitles(u"Chercher"_s, u"Remplacer"_s);
    // Both titles change with one headerDataChanged signal, not one per column.
    EXPECT_EQ(titles.count(), 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), u"Chercher"_s);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), u"Remplacer"_s);
}

} // namespace
} // namespace orvanto
