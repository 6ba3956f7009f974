#include "app/drawing_host.h"

#include "app/app_state.h"
#include "app/picture_view.h"
#include "render/renderer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>

namespace {

// How long a drawing runs before the hourglass shows.
constexpr qint64 WaitCursorDelayMs = 150;
// How long a drawing runs between two looks at the window: showing the picture so far and
// the status text, and letting the user act.
constexpr qint64 LookIntervalMs = 33;

}  // namespace

DrawingHost::DrawingHost(AppState& state, PictureView& picture, QLabel& statusPanel)
    : m_picture(picture),
      m_statusPanel(statusPanel),
      m_renderer(
          std::make_unique<Renderer>(state.settings, state.table, picture.surface(), *this)) {}

DrawingHost::~DrawingHost() {
    setWaitCursor(false);
}

void DrawingHost::Init() {
    if (m_drawingDepth > 0) {
        // Asked from inside a running drawing (it lets events through): an empty newer
        // drawing makes the running one stop at its next step, and the loop below draws
        // again. Nesting a whole drawing here instead would pile up one level per event
        // while a key is held.
        m_redrawRequested = true;
        m_renderer->DrawFunc(1, 0);
        return;
    }
    ++m_drawingDepth;
    m_markersShown = false;
    do {
        m_redrawRequested = false;
        m_lastLook.invalidate();
        m_picture.syncSurfaceSize();
        m_renderer->Init();
    } while (m_redrawRequested);
    --m_drawingDepth;
    finishDrawing();
}

void DrawingHost::DrawFunc(int first, int last) {
    // Markers stay only until the table changes: drawing one function over them would not.
    if (m_drawingDepth > 0 || m_markersShown) {
        Init();
        return;
    }
    ++m_drawingDepth;
    m_lastLook.invalidate();
    m_renderer->DrawFunc(first, last);
    --m_drawingDepth;
    if (m_redrawRequested) {
        Init();
        return;
    }
    finishDrawing();
}

void DrawingHost::finishDrawing() {
    m_statusPanel.setText(m_status);
    m_picture.update();
}

QString DrawingHost::statusText() const {
    return m_statusPanel.text();
}

void DrawingHost::showStatus(const QString& text) {
    m_status = text;
    // A drawing's texts wait for its next look at the window: laying out each of them
    // would cost more than drawing a simple curve.
    if (m_drawingDepth == 0) m_statusPanel.setText(text);
}

void DrawingHost::setWaitCursor(bool waiting) {
    if (waiting == m_waitingSince.isValid()) return;
    if (waiting) {
        // The hourglass comes once the wait is long enough to be seen (processPendingEvents):
        // most drawings end sooner, and the first would pay for loading the cursor theme.
        m_waitingSince.start();
        return;
    }
    m_waitingSince.invalidate();
    if (m_waitCursorShown) {
        m_waitCursorShown = false;
        QApplication::restoreOverrideCursor();
    }
}

void DrawingHost::showWaitCursor() {
    if (!m_waitingSince.isValid() || m_waitCursorShown) return;
    m_waitCursorShown = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void DrawingHost::processPendingEvents() {
    // At the first step of every drawing, then about thirty times a second: show the picture
    // so far and the latest status text, then let the user act; a command run from here that
    // redraws makes the running drawing stop. Each look costs about as much as drawing a
    // simple curve (the whole picture is copied to the screen), hence the interval.
    if (m_lastLook.isValid() && m_lastLook.elapsed() < LookIntervalMs) return;
    // At its start the picture is merely cleared: nothing to show yet.
    if (m_lastLook.isValid()) m_picture.update();
    m_lastLook.start();
    m_statusPanel.setText(m_status);
    if (m_waitingSince.isValid() && m_waitingSince.elapsed() >= WaitCursorDelayMs) showWaitCursor();
    QCoreApplication::processEvents();
}
