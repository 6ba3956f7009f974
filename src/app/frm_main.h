#pragma once

#include "app/app_state.h"
#include "app/drawing_host.h"
#include "app/main_actions.h"
#include "app/main_commands.h"
#include "app/table_history.h"
#include "dialogs/entry_fields.h"
#include "document/document_io.h"

#include <QMainWindow>
#include <QPointer>
#include <QSizeF>

#include <functional>
#include <memory>

class FunctionPanel;
class PictureView;
class TracingMode;
class QLabel;
class QToolBar;
class frmHelp;
struct WindowSettings;

// frmMain: the menu bar, the toolbar, the function panel on the left, the drawing surface
// picFunc filling the rest and the status bar. It connects the commands to the document,
// list, view and picture operations; its drawing host runs the drawings.
class frmMain : public QMainWindow, public entry::EntryHost, public DocumentEvents {
public:
    explicit frmMain(AppState& state, QWidget* parent = nullptr);
    ~frmMain() override;

    // The drawing host's Init and DrawFunc.
    void Init() { m_drawing->Init(); }
    void DrawFunc(int first, int last) { m_drawing->DrawFunc(first, last); }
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
    Renderer& renderer() { return m_drawing->renderer(); }
    QString statusText() const { return m_drawing->statusText(); }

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
    void mnHelpContents_Click();

    // EntryHost
    void drawSlotAlone(int slot) override;
    void redrawAll() override;
    void appendListLine(const QString& line) override;
    void replaceListLine(int index, const QString& line) override;
    void selectListLine(int index) override;
    void setHideCaption(const QString& caption) override;
    // DocumentEvents
    void addRecentFile(const QString& path) override { AddRecentFile(path); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the entry dialog of a kind and records what it stored as one command.
    void openEntryDialog(int kind);
    // Open and the recent files: the save-before prompt, then the chosen path read as the
    // document. A failed save ends the command, after showing whenSaveFails if it is set.
    void openDocument(const std::function<QString()>& choosePath, const QString& whenSaveFails);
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
    void onFirstPictureShown();
    QPointF pixelToWorld(QPointF pixel) const;

    AppState& m_state;
    TableHistory m_history;
    QToolBar* m_toolbar = nullptr;
    MainActions m_actions;
    QWidget* m_central = nullptr;
    FunctionPanel* m_panel = nullptr;
    PictureView* picFunc = nullptr;
    QLabel* m_statusPanel1 = nullptr;
    QLabel* m_statusPanel2 = nullptr;
    std::unique_ptr<DrawingHost> m_drawing;
    std::unique_ptr<TracingMode> m_tracing;
    RecentFileList m_recent;
    bool m_arranging = false;
    bool m_closeConfirmed = false;
    bool m_activationQueued = false;
    bool m_firstPictureShown = false;
    QPointer<frmHelp> m_help;  // the manual's window, once opened
};
