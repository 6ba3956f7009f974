#pragma once

#include "app/app_state.h"
#include "app/curve_tracer.h"
#include "app/main_actions.h"
#include "app/main_commands.h"
#include "app/table_history.h"
#include "calc/curve_analysis.h"
#include "dialogs/entry_fields.h"
#include "document/document_io.h"
#include "render/status_sink.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QSizeF>

#include <functional>
#include <memory>
#include <vector>

class FunctionPanel;
class PictureView;
class QLabel;
class QToolBar;
class Renderer;
class frmHelp;
struct WindowSettings;

// frmMain: the menu bar, the toolbar, the function panel on the left, the drawing surface
// picFunc filling the rest and the status bar. It connects the commands to the document,
// list, view and picture operations and hosts the drawing: it shows the drawing's status
// texts and lets window events through while a drawing runs.
class frmMain : public QMainWindow,
                public entry::EntryHost,
                public StatusSink,
                public DocumentEvents {
public:
    explicit frmMain(AppState& state, QWidget* parent = nullptr);
    ~frmMain() override;

    // Init: the view from the surface, frame and every function; DrawFunc: slots
    // first..last over the current picture.
    void Init();
    void DrawFunc(int first, int last);
    // Layout of toolbar, status bar, panel and picFunc from the three toggles, then Init.
    void ReArrange();
    // ReArrange without the redraw.
    void layOut();
    void LoadFuncList();
    void AddRecentFile(const QString& path);
    // The check mark of mnUseCus, status panel 2 (DocumentPath) and the title (the document's
    // file name, marked while there are unsaved changes) from the program state. Runs after every
    // command and every document read.
    void showDocumentState();
    // The undo history of the functions and the embedded module.
    TableHistory& history() { return m_history; }

    // The drawing surface's size in twips.
    QSizeF surfaceTwips() const;
    void applyWindowSettings(const WindowSettings& stored);
    void showOptionsDialog();
    // The context of ReadDocument / WriteDocument on the program state.
    DocumentContext documentContext();

    const MainActions& actions() const { return m_actions; }
    const RecentFileList& recentFiles() const { return m_recent; }
    FunctionPanel* panel() const { return m_panel; }
    PictureView* picture() const { return picFunc; }
    Renderer& renderer() { return *m_renderer; }
    QString statusText() const;

    // Run once, after the window is first shown (main sets it to the first activation).
    std::function<void()> firstActivation;
    // Runs once, queued, after the picture has first been painted with the activation done.
    std::function<void()> afterFirstPicture;

    // The commands, as the menus, the toolbar and the panel run them.
    void addKind(int kind);  // mnFuncAdd 1..7
    void cmdAdd_Click();     // the add menu at the pointer
    void cmdModify_Click();
    void cmdDelete_Click();
    void cmdHide_Click();
    void lstFunc_Click(int row);
    void mnClearAll_Click();
    void togglePanel();
    void mnFileNew_Click();
    void mnOpen_Click();
    void mnSave_Click();  // and mnFileSaveAs: both ask for the name
    void openRecent(int n);
    void mnExport_Click();
    void mnCopyToClipboard_Click();
    void mnPrint_Click();
    void mnPrinterSetup_Click();
    // 求零点, 求极值, 求交点 (AnalysisKind) for the selected y=f[x] curve over the visible x
    // range: the points are marked on the picture until the next drawing and listed in
    // frmResults. Intersections ask for the second curve among the other y=f[x] curves.
    void analyseSelectedCurve(int kind);
    void mnHelpContents_Click();

    // EntryHost
    void drawSlotAlone(int slot) override;
    void redrawAll() override;
    void appendListLine(const QString& line) override;
    void replaceListLine(int index, const QString& line) override;
    void selectListLine(int index) override;
    void setHideCaption(const QString& caption) override;
    // StatusSink
    void showStatus(const QString& text) override;
    void setWaitCursor(bool waiting) override;
    void processPendingEvents() override;
    // DocumentEvents
    void addRecentFile(const QString& path) override { AddRecentFile(path); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the entry dialog of a kind and records what it stored as one command.
    void openEntryDialog(int kind);
    void runEntryDialog(int kind);
    // The list line of the selected record; empty when none is selected.
    QString selectedLine() const;
    void connectActions();
    void connectPanel();
    void connectPicture();
    void followDocumentState();
    void showFormulaTip(int row);
    void afterDocumentRead();
    // The list, the selection and the picture after undo or redo wrote the functions back.
    void showRestoredTable();
    void updateRecentMenu();
    void writePlacement();
    void zoom(double factor);
    // The tracing mode: a click, a pointer move and the keys on the picture while it is on,
    // and the crosshair painted over the picture.
    bool traceClick(QPointF pixel);
    bool traceKey(QKeyEvent* event);
    void showTrace();
    void paintCrosshair(QPainter& painter);
    void runGuarded(const std::function<void()>& command, int flags);
    void showWaitCursor();
    void onFirstPictureShown();
    QPointF pixelToWorld(QPointF pixel) const;
    // The slot of the curve to intersect with, chosen from the other y=f[x] curves; 0 when
    // there is none or the choice was cancelled.
    int pickSecondCurve(int slot);
    // A small circle and the rounded coordinates at each point, over the current picture.
    void markPoints(const std::vector<calc::CurvePoint>& points);

    AppState& m_state;
    TableHistory m_history;
    CurveTracer m_tracer;
    QToolBar* m_toolbar = nullptr;
    MainActions m_actions;
    QWidget* m_central = nullptr;
    FunctionPanel* m_panel = nullptr;
    PictureView* picFunc = nullptr;
    QLabel* m_statusPanel1 = nullptr;
    QLabel* m_statusPanel2 = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    RecentFileList m_recent;
    int m_drawingDepth = 0;  // Init or DrawFunc running
    bool m_redrawRequested = false;
    bool m_markersShown = false;  // the picture shows analysis markers
    bool m_arranging = false;
    QElapsedTimer m_waitingSince;    // valid while a drawing or a print job runs
    bool m_waitCursorShown = false;  // and the hourglass stands for it
    bool m_closeConfirmed = false;
    bool m_activationQueued = false;
    bool m_firstPictureShown = false;
    QElapsedTimer m_progressShown;  // when a drawing in progress was last shown
    QPointer<frmHelp> m_help;       // the manual's window, once opened
};
