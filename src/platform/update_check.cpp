/*
 * Runs the update check. Server settings come from the per-user store through RegRead, and an
 * environment URL can override them. A raw HTTP/1.0 GET is sent on a QTcpSocket inside a local
 * event loop, which ends when the server closes, an error occurs, the reply grows too large or the
 * timer fires. The headers are stripped and the <update> element is read with mXMLParser. The
 * offered version is compared with the running one, and the user is asked whether to open the
 * download address.
 */
#include "platform/update_check.h"

#include "core/messages.h"
#include "core/number_text.h"
#include "core/shell_service.h"
#include "document/markup_parser.h"
#include "platform/program_info.h"
#include "settings/registry_access.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSysInfo>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

const QString kUpdateKey = QStringLiteral("HKCU\\Software\\VQSoft\\Curvista\\Update\\");
const QString kDefaultHost = QStringLiteral("update.curvista.org");
const QString kDefaultHomePage = QStringLiteral("https://curvista.org/");
// The answer is a few hundred bytes; anything far larger is not our server.
constexpr qsizetype kMaxResponse = 1 << 20;

// A ProgramError from RegRead and a blank stored value both give the fallback.
QString storedText(const QString& name, const QString& fallback) {
    try {
        const QString text = RegRead(kUpdateKey + name).toString().trimmed();
        return text.isEmpty() ? fallback : text;
    } catch (const ProgramError&) {
        return fallback;
    }
}

// StrictMode rejects malformed text. A host and an http or https scheme are also required.
bool isWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

// For example, "6.5.0-21-generic" gives "6.5", each part read through LeadingNumber. With fewer
// than two parts, the raw kernel text is returned.
QString kernelMajorMinor() {
    const QStringList parts = QSysInfo::kernelVersion().split(u'.');
    if (parts.size() < 2) return QSysInfo::kernelVersion();
    return QString::number(int(LeadingNumber(parts[0]))) + u'.' +
           QString::number(int(LeadingNumber(parts[1])));
}

}  // namespace

UpdateServer ConfiguredUpdateServer() {
    UpdateServer server;
    server.host = storedText(QStringLiteral("Host"), kDefaultHost);
    // A stored port that reads as 0, a negative number or anything above 65535 falls back to 80.
    const int port = int(LeadingNumber(storedText(QStringLiteral("Port"), QStringLiteral("80"))));
    server.port = port > 0 && port < 65536 ? port : 80;
    server.homePage = storedText(QStringLiteral("HomePage"), kDefaultHomePage);
    // The override replaces only host and port, using 80 when the URL names no port. The home page
    // stays as stored.
    const QUrl override(qEnvironmentVariable("CURVISTA_UPDATE_URL"));
    if (override.isValid() && !override.host().isEmpty()) {
        server.host = override.host();
        server.port = override.port(80);
    }
    return server;
}

QString UpdateRequestPath(const QString& programVersion) {
    const auto encoded = [](const QString& text) {
        // toPercentEncoding escapes every character except the unreserved ones, so a version such
        // as "1.2 beta" cannot break the query.
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    return QStringLiteral("/update.php?app=kr&appver=") + encoded(programVersion) +
           QStringLiteral("&os=linux&osver=") + encoded(kernelMajorMinor());
}

QByteArray UpdateRequest(const UpdateServer& server, const QString& programVersion) {
    // The Host header omits the port when it is 80.
    const QString hostHeader =
        server.port == 80 ? server.host : server.host + u':' + QString::number(server.port);
    const QString userAgent =
        QStringLiteral("VQUpdateClient ") + ProgramName() + u'/' + ProgramRevision();
    // HTTP/1.0 without keep-alive, so the server closes after answering. FetchUpdateBody treats
    // that close as the end of the body.
    return QStringLiteral("GET %1 HTTP/1.0\r\nHost: %2\r\nUser-Agent: %3\r\n\r\n")
        .arg(UpdateRequestPath(programVersion), hostHeader, userAgent)
        .toUtf8();
}

int CompareVersions(const QString& a, const QString& b) {
    const QStringList left = a.split(u'.');
    const QStringList right = b.split(u'.');
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        const double l = LeadingNumber(left[i]);
        const double r = LeadingNumber(right[i]);
        // For example, "1.10" against "1.9" compares 10 with 9 and gives 1. "1.2" against "1.2.0"
        // agrees on the common parts and gives -1, because the right side has more parts.
        if (l != r) return l < r ? -1 : 1;
    }
    if (left.size() == right.size()) return 0;
    return left.size() < right.size() ? -1 : 1;
}

UpdateAnswer ParseUpdateAnswer(const QString& body) {
    UpdateAnswer answer;
    // The later elements are searched only inside the update element's text.
    answer.update = mXMLParser::GetElement(body, u"update");
    answer.newVersion = mXMLParser::GetElement(answer.update, u"newver");
    answer.downloadUrl = mXMLParser::GetElement(answer.update, u"downurl");
    return answer;
}

std::optional<QString> FetchUpdateBody(const UpdateServer& server, const QString& programVersion,
                                       int timeoutMs) {
    QTcpSocket socket;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QByteArray response;
    bool failed = false;
    bool finished = false;
    // The first outcome wins. Later timeouts, errors or disconnects do not change failed.
    const auto finish = [&](bool failure) {
        if (finished) return;
        finished = true;
        failed = failure;
        loop.quit();
    };
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] { finish(true); });
    QObject::connect(&socket, &QTcpSocket::connected, &loop,
                     [&] { socket.write(UpdateRequest(server, programVersion)); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        response += socket.readAll();
        // Replies over kMaxResponse bytes (1 MiB) fail without waiting for the close.
        if (response.size() > kMaxResponse) finish(true);
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, [&] {
        response += socket.readAll();
        // Any bytes still buffered are drained before the normal end is reported.
        finish(false);
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop,
                     [&](QAbstractSocket::SocketError error) {
                         // A remote close is the expected end. The disconnected handler reports it
                         // as success.
                         if (error == QAbstractSocket::RemoteHostClosedError) return;
                         finish(true);
                     });
    // The timer starts before connecting, so it also bounds the host lookup.
    timer.start(timeoutMs);
    socket.connectToHost(server.host, quint16(server.port));
    // The window keeps repainting while the request runs; clicks and keys wait until it is
    // over, so the command cannot start a second time meanwhile.
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Disconnecting first keeps the signals that abort() may emit from reaching the lambdas, which
    // refer to locals of this call.
    QObject::disconnect(&socket, nullptr, &loop, nullptr);
    socket.abort();
    if (failed) return std::nullopt;

    const qsizetype headerEnd = response.indexOf("\r\n\r\n");
    // The status code is not checked. Any reply that starts with "HTTP/" and has a blank line
    // after its headers is accepted.
    if (!response.startsWith("HTTP/") || headerEnd < 0) return std::nullopt;
    // This platform's text encoding is UTF-8; the body is decoded whole so that no character
    // is cut at a read boundary.
    return QString::fromUtf8(response.mid(headerEnd + 4));
}

void CheckForUpdate(const QString& programVersion, const UpdateServer& server, int timeoutMs) {
    const std::optional<QString> body = FetchUpdateBody(server, programVersion, timeoutMs);
    // A failed fetch gives a default answer, so no parse runs on a missing body.
    const UpdateAnswer answer = body ? ParseUpdateAnswer(*body) : UpdateAnswer{};
    if (!body || answer.update == mXMLParser::NotFound) {
        ShowMessage(QCoreApplication::translate("Platform", "连接服务器出错"),
                    MessageFlags::IconExclamation);
        return;
    }
    const QString address =
        isWebAddress(answer.downloadUrl.trimmed()) ? answer.downloadUrl.trimmed() : server.homePage;
    if (CompareVersions(answer.newVersion, programVersion) > 0) {
        const int reply =
            ShowMessage(QCoreApplication::translate("Platform", "发现新版本 ") + answer.newVersion +
                            QCoreApplication::translate("Platform", ",是否下载?"),
                        MessageFlags::YesNo | MessageFlags::IconQuestion);
        // The home page is checked too, so an unusable stored value opens nothing.
        if (reply == MessageAnswer::Yes && isWebAddress(address)) ShellOpen(address);
    } else {
        ShowMessage(QCoreApplication::translate("Platform", "没有检测到新版本"),
                    MessageFlags::IconInformation);
    }
}

void CheckForUpdate() {
    // Uses DefaultUpdateTimeoutMs.
    CheckForUpdate(ProgramVersion(), ConfiguredUpdateServer());
}
