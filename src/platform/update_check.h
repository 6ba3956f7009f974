#pragma once

#include <QString>

#include <optional>

// The update check: one HTTP/1.0 GET to the update server, the answer read from the body's
// <update> element, and the user asked whether to download a newer version.

struct UpdateServer {
    QString host;
    int port = 80;
    QString homePage;  // opened when the answer names no usable download address
};

// The server from the per-user store (HKCU\Software\VQSoft\Curvista\Update\ Host, Port,
// HomePage; defaults for the missing ones). CURVISTA_UPDATE_URL ("http://host:port")
// overrides host and port.
UpdateServer ConfiguredUpdateServer();

// "/update.php?app=kr&appver=<version>&os=linux&osver=<kernel major.minor>".
QString UpdateRequestPath(const QString& programVersion);
// The whole request text, ending in the blank line.
QByteArray UpdateRequest(const UpdateServer& server, const QString& programVersion);

// Compares dotted versions part by part, each part read as a leading number; when the
// common parts agree the one with more parts is newer. <0, 0, >0 as a is older, equal, newer.
int CompareVersions(const QString& a, const QString& b);

// The answer elements; update is mXMLParser::NotFound when the body has no <update>.
struct UpdateAnswer {
    QString update;
    QString newVersion;
    QString downloadUrl;
};
UpdateAnswer ParseUpdateAnswer(const QString& body);

// Sends the request and waits for the server to close the connection, keeping the window's
// events flowing meanwhile. nullopt when connecting, sending or reading fails, the status
// line is not HTTP, or timeoutMs passes first.
std::optional<QString> FetchUpdateBody(const UpdateServer& server, const QString& programVersion,
                                       int timeoutMs);

inline constexpr int DefaultUpdateTimeoutMs = 8000;

// The menu command: fetch, then "连接服务器出错" (exclamation), "发现新版本 <v>,是否下载?"
// (question; Yes opens the address) or "没有检测到新版本" (information). Only http and
// https addresses are opened; any other counts as missing and the home page is opened.
void CheckForUpdate(const QString& programVersion, const UpdateServer& server,
                    int timeoutMs = DefaultUpdateTimeoutMs);
// The same for this program and the configured server.
void CheckForUpdate();
