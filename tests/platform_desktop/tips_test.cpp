/*
 * Checks ReadTipsFile and TipCycle. ReadTipsFile gives a list of tips split on line feeds, and
 * gives no value for a path it cannot read or for bytes it cannot decode. TipCycle keeps a current
 * number that is 0 before any step, counts tips from 1 after a step, and wraps at both ends.
 * readsTips writes each data row into the same file name in one temporary folder shared by the
 * whole object.
 */
#include "platform/tips.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TipsTest : public QObject {
    Q_OBJECT

private slots:
    void readsTips_data();
    void readsTips();
    void unreadableFilesGiveNothing();
    void stepsWrapAround_data();
    void stepsWrapAround();
    void emptyListDoesNotStep();

private:
    QTemporaryDir m_dir;
};

void TipsTest::readsTips_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("tips");
    QTest::newRow("lines") << QByteArray("one\ntwo\nthree") << QStringList{"one", "two", "three"};
    QTest::newRow("trailing line feed gives an empty last tip")
        << QByteArray("one\ntwo\n") << QStringList{"one", "two", ""};
    QTest::newRow("empty lines are tips too") << QByteArray("a\n\nb") << QStringList{"a", "", "b"};
    QTest::newRow("byte-order mark dropped, Chinese kept")
        << QByteArray("\xEF\xBB\xBF\xE5\x87\xBD\xE6\x95\xB0\nx")
        << QStringList{QStringLiteral("函数"), "x"};
    // Only the line feed splits, so the carriage return stays at the end of the first tip.
    QTest::newRow("only line feeds split") << QByteArray("a\r\nb") << QStringList{"a\r", "b"};
    // Zero bytes still give a value: one empty tip. A missing file, by contrast, gives no value at
    // all.
    QTest::newRow("empty file is one empty tip") << QByteArray() << QStringList{""};
}

void TipsTest::readsTips() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, tips);
    const QString path = m_dir.filePath(QStringLiteral("TIPOFDAY.TXT"));
    QFile file(path);
    // Every row writes to the same path, so the file is emptied before this row's bytes go in.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    const std::optional<QStringList> read = ReadTipsFile(path);
    QVERIFY(read.has_value());
    QCOMPARE(*read, tips);
}

void TipsTest::unreadableFilesGiveNothing() {
    QVERIFY(!ReadTipsFile(QString()).has_value());
    QVERIFY(!ReadTipsFile(m_dir.filePath(QStringLiteral("missing.txt"))).has_value());
    QVERIFY(!ReadTipsFile(m_dir.path()).has_value());  // a folder
    const QString path = m_dir.filePath(QStringLiteral("bad.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xFE not UTF-8");
    file.close();
    // Bytes that do not decode give no value at all, rather than a list with a damaged tip.
    QVERIFY(!ReadTipsFile(path).has_value());
}

void TipsTest::stepsWrapAround_data() {
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("forward past the last") << QList<int>{1, 1, 1, 1} << QList<int>{1, 2, 3, 1};
    QTest::newRow("back from the first") << QList<int>{1, -1, -1} << QList<int>{1, 3, 2};
    // Stepping back before any tip has been shown wraps to the last one. With three tips, -1 from
    // 0 gives 3.
    QTest::newRow("back before any tip") << QList<int>{-1} << QList<int>{3};
}

void TipsTest::stepsWrapAround() {
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, numbers);
    TipCycle tips;
    tips.append({"a", "b", "c"});
    // 0 means no tip has been shown yet, and the first +1 step makes it 1.
    QCOMPARE(tips.current(), 0);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        tips.step(steps[i]);
        QCOMPARE(tips.current(), numbers[i]);
        // Tip n is the letter n-1 places after a, so when numbers[i] is 3 this expects "c".
        QCOMPARE(tips.currentTip(), QString(QChar(u'a' + numbers[i] - 1)));
    }
}

void TipsTest::emptyListDoesNotStep() {
    TipCycle tips;
    tips.step(1);
    tips.step(-1);
    QCOMPARE(tips.current(), 0);
    // With no tips, current stays 0 and currentTip is an empty string, whatever the steps.
    QCOMPARE(tips.currentTip(), QString());
}

QTEST_GUILESS_MAIN(TipsTest)
#include "tips_test.moc"
