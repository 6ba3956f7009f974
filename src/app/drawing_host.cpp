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
// How long the screen keeps a drawing in progress before it is shown again.
constexpr qint64 ProgressIntervalMs = 33;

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
    // Progress is first shown once the drawing has run a while: at its start the picture
    // is merely cleared, and showing it would cost as much as painting a few curves.
    m_progressShown.start();
    do {
        m_redrawRequested = false;
        m_picture.syncSurfaceSize();
        m_renderer->Init();
    } while (m_redrawRequested);
    --m_drawingDepth;
    m_picture.update();
}

void DrawingHost::DrawFunc(int first, int last) {
    // Markers stay only until the table changes: drawing one function over them would not.
    if (m_drawingDepth > 0 || m_markersShown) {
        Init();
        return;
    }
    ++m_drawingDepth;
    m_renderer->DrawFunc(first, last);
    --m_drawingDepth;
    if (m_redrawRequested) Init();
    m_picture.update();
}

QString DrawingHost::statusText() const {
    return m_statusPanel.text();
}

void DrawingHost::showStatus(const QString& text) {
    m_statusPanel.setText(text);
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
    // Show what is drawn so far, then let the user act; a command run from here that
    // redraws makes the running drawing stop. Copying the whole picture to the screen after
    // every function costs more than drawing it, hence the interval.
    if (!m_progressShown.isValid() || m_progressShown.elapsed() >= ProgressIntervalMs) {
        m_picture.update();
        m_progressShown.start();
    }
    if (m_waitingSince.isValid() && m_waitingSince.elapsed() >= WaitCursorDelayMs) showWaitCursor();
    QCoreApplication::processEvents();
}
