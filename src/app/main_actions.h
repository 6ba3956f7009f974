#pragma once

#include <QList>

#include <array>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QUndoStack;

// The analyses of the selected y=f[x] curve, as their actions carry them in data().
enum AnalysisKind { FindZeros = 0, FindExtrema = 1, FindIntersections = 2 };

// Every command of the main window, grouped by the menu that holds it; each action's object
// name is its menu item's name (mnOpen, mnFuncAdd1, ...). Commands that differ only by a
// number (add kind n, recent file n) carry it in QAction::data().
struct MainActions {
    struct File {
        QAction* mnFileNew;
        QAction* mnOpen;
        QAction* mnSave;
        QAction* mnFileSaveAs;
        QMenu* recentMenu;  // "重新打开(&R)"
        // mnFileMRU0 is the placeholder "最近的文件"; 1..9 the entries.
        std::array<QAction*, 10> mnFileMRU;
        QAction* mnPrinterSetup;
        QAction* mnPrint;
        QAction* mnExit;
    } file;
    struct Edit {
        // Their captions name the command they undo or redo ("撤销 删除 y=sin[x]").
        QAction* mnEditUndo;
        QAction* mnEditRedo;
    } edit;
    struct Functions {
        QAction* mnShowPanel;
        QAction* mnClearAll;
        QMenu* mnAddItem;
        std::array<QAction*, 7> mnFuncAdd;  // kinds 1..7
        QAction* mnFunCus;
        QAction* mnUseCus;
    } functions;
    struct Picture {
        QAction* mnCopyToClipboard;
        QAction* mnExport;
    } picture;
    struct View {
        QAction* mnViewZoomIn;
        QAction* mnViewZoomOut;
        QAction* mnViewSwitchAxes;
        QAction* mnViewReset;
        QAction* mnTrace;  // checkable: the tracing mode of the picture
        QAction* mnViewToolbar;
        QAction* mnViewStatusbar;
    } view;
    struct Tools {
        QAction* mnCalc;
        QAction* mnFuncCalc;
        QAction* mnGeoLine;
        // mnFindZeros, mnFindExtrema, mnFindIntersections in AnalysisKind order.
        std::array<QAction*, 3> mnAnalysis;
        QAction* mnOptions;
    } tools;
    struct Help {
        QAction* mnHelpContents;
        QAction* mnHelpWhatsNew;
        QAction* mnHelpTips;
        QAction* mnCheckUpdate;
        QAction* mnAbout;
    } help;
    struct Popup {
        QMenu* mnPopup;
        std::array<QAction*, 7> mnPopupAdd;
        QAction* mnPopupCalc;
        QAction* mnPopupGeoLine;
        QAction* mnPopupOptions;
        // mnPopupFindZeros, mnPopupFindExtrema, mnPopupFindIntersections.
        std::array<QAction*, 3> mnPopupAnalysis;
    } popup;
    // The toolbar's own buttons for adding (keys Add1..Add7).
    std::array<QAction*, 7> toolbarAdd;
};

// Builds the menu bar, the popup menu and the toolbar of the window. Toolbar buttons are
// named by their keys ("Open", "ZoomIn", "Add3", ...) and show our own icons. The undo and
// redo items follow `history`.
MainActions BuildMainActions(QMainWindow* window, QToolBar* toolbar, QUndoStack& history);
