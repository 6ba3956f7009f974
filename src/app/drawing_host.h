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
// window events through) makes the running one start again instead of nesting inside it;
// the progress is shown about thirty times a second, the status texts in status panel 1,
// and the hourglass once a drawing or a print job has run long enough to be noticed.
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
    PictureView& m_picture;
    QLabel& m_statusPanel;
    std::unique_ptr<Renderer> m_renderer;
    int m_drawingDepth = 0;  // Init or DrawFunc running
    bool m_redrawRequested = false;
    bool m_markersShown = false;
    QElapsedTimer m_waitingSince;    // valid while a drawing or a print job runs
    bool m_waitCursorShown = false;  // and the hourglass stands for it
    QElapsedTimer m_progressShown;   // when a drawing in progress was last shown
};
