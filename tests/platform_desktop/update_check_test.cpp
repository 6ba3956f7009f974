/*
 * Tests the update check against a throwaway HTTP server on the loopback address. CheckForUpdate
 * fetches a body, compares its newver with the running version through CompareVersions, and shows
 * exactly one message through the scripted message service. When a Yes/No offer is answered Yes,
 * the download address or the home page goes to RecordingShell, which only records it. The other
 * tests pin down the request line and headers, the timeout on a silent server, the failure on a
 * closed port, and how ConfiguredUpdateServer picks host, port and home page.
 */
#include "platform/update_check.h"

#include "recording_shell.h"
#include "support/scripted_message_service.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kVersion = QStringLiteral("2.3.1");
const QString kHome = QStringLiteral("https://home.example/");
// Used where no answer can come, so those tests end in about this time rather than the 10000 ms
// the answering tests allow.
constexpr int kShortTimeoutMs = 1500;

// An HTTP server on 127.0.0.1 for one test: it answers every request with the body given
// (HTTP/1.0, then closes), or never answers at all when silent is set.
class LocalUpdateServer : public QObject {
public:
    explicit LocalUpdateServer(QByteArray body, bool silent = false)
        : m_body(std::move(body)), m_silent(silent) {
        // No port is given, so the system chooses a free one and server() reports it.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Parenting each socket to this object deletes the socket together with the server
                // at the end of the test.
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Bytes from every connection collect in this one public buffer, and the tests
                    // read it after the check returns.
                    request += socket->readAll();
                    // The reply waits for the blank line that ends the headers, so a request that
                    // arrives over several reads still gets its answer.
                    if (m_silent || !request.contains("\r\n\r\n")) return;
                    // The HTTP/1.0 reply has no Content-Length, so the body ends when the
                    // connection closes.
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + m_body);
                    socket->disconnectFromHost();
                });
            }
        });
    }

    UpdateServer server() const {
        // The home page is always kHome, which is what the rows expect to be opened when no usable
        // download address comes back.
        return UpdateServer{QStringLiteral("127.0.0.1"), m_server.serverPort(), kHome};
    }

    QByteArray request;

private:
    QTcpServer m_server;
    QByteArray m_body;
    bool m_silent;
};

}  // namespace

class UpdateCheckTest : public QObject {
    Q_OBJECT

private slots:
    void comparesVersions_data();
    void comparesVersions();
    void answers_data();
    void answers();
    void sendsTheFixedRequest();
    void silentServerTimesOut();
    void closedPortFails();
    void serverComesFromStoreAndEnvironment();
};

void UpdateCheckTest::comparesVersions_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("equal") << "2.3.1"
                           << "2.3.1" << 0;
    // Parts compare as numbers, so 10 beats 9 even though "2.10" sorts before "2.9" as text.
    QTest::newRow("numbers, not text") << "2.10"
                                       << "2.9" << 1;
    QTest::newRow("first difference decides") << "1.9.9"
                                              << "2.0" << -1;
    // When every shared part is equal, the version with more parts is newer. The next row shows
    // this holds even when the extra part is 0.
    QTest::newRow("more parts is newer") << "2.3.1.1"
                                         << "2.3.1" << 1;
    QTest::newRow("fewer parts is older") << "2.3"
                                          << "2.3.0" << -1;
    // A part counts only its leading digits, so "2.3b" reads as 2.3.
    QTest::newRow("parts read as leading numbers") << "2.3b"
                                                   << "2.3" << 0;
    // A part with no leading digits counts as 0, so this text equals "0".
    QTest::newRow("not a number is 0") << "^ERROR"
                                       << "0" << 0;
}

void UpdateCheckTest::comparesVersions() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(CompareVersions(a, b), order);
    // Each row is checked both ways, so swapping the arguments must negate the result.
    QCOMPARE(CompareVersions(b, a), -order);
}

void UpdateCheckTest::answers_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("answer");  // to a question, if one is asked
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("opened");

    // Only the download offer is a Yes/No question. The other outcomes only inform or warn, so
    // their rows carry answer 0 and queue nothing.
    const int question = MessageFlags::YesNo | MessageFlags::IconQuestion;
    const QString offer = QStringLiteral("发现新版本 2.4,是否下载?");
    const QString none = QStringLiteral("没有检测到新版本");
    const QString failed = QStringLiteral("连接服务器出错");
    // On Yes, the downurl is opened exactly as given. On No, the shell records nothing.
    QTest::newRow("newer, Yes opens the address")
        << QByteArray("<html><update><newver/2.4><downurl/https://dl.example/c.deb></update>")
        << MessageAnswer::Yes << offer << question << QStringList{"https://dl.example/c.deb"};
    QTest::newRow("newer, No opens nothing")
        << QByteArray("<update><newver/2.4><downurl/http://dl.example/></update>")
        << MessageAnswer::No << offer << question << QStringList{};
    QTest::newRow("equal") << QByteArray("<update><newver/2.3.1><downurl/http://x/></update>") << 0
                           << none << MessageFlags::IconInformation << QStringList{};
    QTest::newRow("older") << QByteArray("<update><newver/2.2.9><downurl/http://x/></update>") << 0
                           << none << MessageFlags::IconInformation << QStringList{};
    QTest::newRow("longer version text is newer")
        << QByteArray("<update><newver/2.3.1.1><downurl/http://x.example/></update>")
        << MessageAnswer::Yes << QStringLiteral("发现新版本 2.3.1.1,是否下载?") << question
        << QStringList{"http://x.example/"};
    // A body with no update block gets the same warning as a failed connection.
    QTest::newRow("missing update") << QByteArray("<html>Not Found</html>") << 0 << failed
                                    << MessageFlags::IconExclamation << QStringList{};
    QTest::newRow("empty downurl opens the home page")
        << QByteArray("<update><newver/2.4><downurl/></update>") << MessageAnswer::Yes << offer
        << question << QStringList{kHome};
    QTest::newRow("missing downurl opens the home page")
        << QByteArray("<update><newver/2.4></update>") << MessageAnswer::Yes << offer << question
        << QStringList{kHome};
    // Neither a file: address nor a bare command line reaches the shell. The home page is opened
    // in its place.
    QTest::newRow("file address is not opened")
        << QByteArray("<update><newver/2.4><downurl/file:///etc/passwd></update>")
        << MessageAnswer::Yes << offer << question << QStringList{kHome};
    QTest::newRow("command is not opened")
        << QByteArray("<update><newver/2.4><downurl/xterm -e sh></update>") << MessageAnswer::Yes
        << offer << question << QStringList{kHome};
}

void UpdateCheckTest::answers() {
    QFETCH(QByteArray, body);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(int, flags);
    QFETCH(QStringList, opened);
    LocalUpdateServer local(body);
    ScriptedMessageService messages;
    RecordingShell shell;
    // Only rows that expect a question queue an answer, so rows with 0 leave the queue empty.
    if (answer) messages.queueAnswer(answer);
    // The checks follow directly, so the fetch and the message both happen within this call.
    CheckForUpdate(kVersion, local.server(), 10000);
    QCOMPARE(messages.texts(), QStringList{message});
    // first() relies on there being exactly one message, which the line above has just checked.
    QCOMPARE(messages.shown().first().flags, flags);
    QCOMPARE(shell.opened, opened);
}

void UpdateCheckTest::sendsTheFixedRequest() {
    LocalUpdateServer local("<update><newver/1.0></update>");
    ScriptedMessageService messages;
    CheckForUpdate(kVersion, local.server(), 10000);
    // Splitting on the line feed leaves each request line ending in \r.
    const QList<QByteArray> lines = local.request.split('\n');
    QVERIFY(lines.size() >= 3);
    // The app id, the version from kVersion and the operating system are fixed. Only osver depends
    // on the machine.
    const QByteArray start = "GET /update.php?app=kr&appver=2.3.1&os=linux&osver=";
    QVERIFY2(lines[0].startsWith(start), lines[0].constData());
    QVERIFY2(lines[0].endsWith(" HTTP/1.0\r"), lines[0].constData());
    const QByteArray rest = lines[0].mid(start.size());
    // osver runs up to the space before HTTP/1.0 and must be exactly two dot-separated numbers.
    const QByteArray osver = rest.left(rest.indexOf(' '));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$"))
                 .match(QString::fromLatin1(osver))
                 .hasMatch(),
             osver.constData());
    QVERIFY(local.request.contains("\r\nUser-Agent: VQUpdateClient Curvista/"));
    QVERIFY(local.request.endsWith("\r\n\r\n"));
}

void UpdateCheckTest::silentServerTimesOut() {
    // Silent: the server accepts the connection and reads, but never replies, so only the timeout
    // can end the check.
    LocalUpdateServer local(QByteArray(), true);
    ScriptedMessageService messages;
    CheckForUpdate(kVersion, local.server(), kShortTimeoutMs);
    // A timeout shows the same warning text as a body without an update block.
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("连接服务器出错")});
    QVERIFY(local.request.startsWith("GET "));  // it did connect and ask
}

void UpdateCheckTest::closedPortFails() {
    UpdateServer server;
    {
        // Leaving this block destroys the QTcpServer and closes its port, while server keeps the
        // now-dead port number.
        LocalUpdateServer local("");
        server = local.server();
    }  // the port is closed again
    // FetchUpdateBody is the network step alone. A refused connection gives no value.
    QVERIFY(!FetchUpdateBody(server, kVersion, kShortTimeoutMs).has_value());
}

void UpdateCheckTest::serverComesFromStoreAndEnvironment() {
    QTemporaryDir config;
    // An empty config folder, so the defaults below are not affected by any stored file.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qunsetenv("CURVISTA_UPDATE_URL");
    const UpdateServer defaults = ConfiguredUpdateServer();
    QVERIFY(!defaults.host.isEmpty());
    QCOMPARE(defaults.port, 80);
    QVERIFY(defaults.homePage.startsWith(QStringLiteral("https://")));

    // The environment address replaces host and port only. homePage stays the default.
    qputenv("CURVISTA_UPDATE_URL", "http://127.0.0.1:8123");
    const UpdateServer overridden = ConfiguredUpdateServer();
    QCOMPARE(overridden.host, QStringLiteral("127.0.0.1"));
    QCOMPARE(overridden.port, 8123);
    QCOMPARE(overridden.homePage, defaults.homePage);
    // Unset again so that later code in this process sees the defaults.
    qunsetenv("CURVISTA_UPDATE_URL");
}

QTEST_GUILESS_MAIN(UpdateCheckTest)
#include "update_check_test.moc"
