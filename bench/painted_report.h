#pragma once

// The line bench/startup waits for: "painted" on stdout, queued behind the first paint so
// that it runs once the painted picture has been flushed. Shared by the window program's
// start-up probe and the bare window that is its limit.

#include <QObject>

#include <cstdio>

inline void ReportPaintedWhenFlushed(QObject* context) {
    QMetaObject::invokeMethod(
        context,
        [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
        },
        Qt::QueuedConnection);
}
