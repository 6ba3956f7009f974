#pragma once

#include "render/status_sink.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class PictureView;
class QLabel;
class Renderer;
struct AppState;

// The window's side of a drawing. A drawing asked for while one runs (the drawing lets
// window events through) makes the running one start again instead of nesting inside it.
// A drawing looks at the window at its first step and then about thirty times a second: it
// shows the picture so far and its latest status text (in status panel 1) and lets events
// through. The hourglass comes once a drawing or a print job has run long enough to be seen.
class DrawingHost : public StatusSink {
public:
    DrawingHost(AppState& state, PictureView& picture, QLabel& statusPanel);
    ~DrawingHost() override;

    // Init: the view from the surface, frame and every function; DrawFunc: slots
    // first..last over the current picture (everything again while markers stand on it).
    void Init();
    void DrawFunc(int first, int last);
    // Analysis markers were painted over the picture: the next drawing clears them.
    void markersPainted() { m_markersShown = true; }

    Renderer& renderer() { return *m_renderer; }
    QString statusText() const;

    // StatusSink
    void showStatus(const QString& text) override;
    void setWaitCursor(bool waiting) override;
    void processPendingEvents() override;
    // The hourglass now, for a wait that lets no events through (a print job).
    void showWaitCursor();

private:
    // The picture and the latest status text on screen.
    void finishDrawing();

    PictureView& m_picture;
    QLabel& m_statusPanel;
    std::unique_ptr<Renderer> m_renderer;
    int m_drawingDepth = 0;  // Init or DrawFunc running
    bool m_redrawRequested = false;
    bool m_markersShown = false;
    QElapsedTimer m_waitingSince;    // valid while a drawing or a print job runs
    bool m_waitCursorShown = false;  // and the hourglass stands for it
    QElapsedTimer m_lastLook;        // when the running drawing last showed its progress
    QString m_status;                // the latest status text
};
