#include "core/error_table.h"
#include "core/string_table.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(ErrorTable, EveryEntryHasItsTextAnExampleAndAUniqueNumberAndName) {
    QSet<int> numbers;
    QSet<QString> names;
    for (const ErrorEntry& entry : ErrorTable) {
        SCOPED_TRACE(entry.number);
        EXPECT_FALSE(StringTableText(entry.number).isEmpty());
        EXPECT_FALSE(entry.example.empty());
        EXPECT_FALSE(numbers.contains(entry.number));
        const QString name = QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        numbers.insert(entry.number);
        names.insert(name);
        EXPECT_EQ(FindError(entry.number), &entry);
    }
}

// Code refers to string-table numbers through the table only, so a number the string table
// holds but the table lacks has no name to be used by.
TEST(ErrorTable, HoldsEveryNumberOfTheStringTable) {
    const QList<int> strings = StringTableNumbers();
    ASSERT_FALSE(strings.isEmpty());
    for (int number : strings)
        EXPECT_NE(FindError(number), nullptr) << number;
    EXPECT_EQ(FindError(0), nullptr);
    EXPECT_EQ(StringTableText(ErrorNumber::NotCurvistaFile), QStringLiteral("非Curvista文件!"));
}

}  // namespace
