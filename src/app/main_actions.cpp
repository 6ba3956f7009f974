/*
 * Creates the window's menus, the popup menu and the toolbar in one pass and returns pointers to
 * their actions in a MainActions value; no action is connected to a handler here. Items appear on
 * screen in the order they are added. Commands that repeat by number (add kinds 1..7, recent slots
 * 0..9, the three analyses) carry that number in data(), so one handler can serve a whole group.
 * Toolbar buttons reuse the menu actions, except the seven add buttons, which are separate actions
 * with the same data() values.
 */
#include "app/main_actions.h"

#include "app/toolbar_icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {

// The captions of the add menu, in kind order.
QStringList AddCaptions() {
    // Index kind − 1 gives the caption of kind n; each caption begins with the three characters
    // "&n.", which the toolbar tips strip.
    return {
        QCoreApplication::translate("frmMain", "&1.一般函数 y=f[x]..."),
        QCoreApplication::translate("frmMain", "&2.一般函数 x=f[y]..."),
        QCoreApplication::translate("frmMain", "&3.多边形..."),
        QCoreApplication::translate("frmMain", "&4.圆锥曲线(二次曲线,包括一次)..."),
        QCoreApplication::translate("frmMain", "&5.参数方程..."),
        QCoreApplication::translate("frmMain", "&6.极坐标函数 ρ=f[θ]..."),
        QCoreApplication::translate("frmMain", "&7.极坐标函数 θ=f[ρ]..."),
    };
}

// The analysis items of a menu, named prefix + Zeros / Extrema / Intersections.
std::array<QAction*, 3> analysisItems(QMenu* menu, const QString& prefix) {
    // Both tables are indexed by AnalysisKind, so FindZeros..FindIntersections must stay 0, 1, 2
    // and contiguous.
    static const char* const names[] = {"Zeros", "Extrema", "Intersections"};
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the translate call in the loop does
    // the lookup at run time.
    static const char* const captions[] = {QT_TRANSLATE_NOOP("frmMain", "求零点(&Z)..."),
                                           QT_TRANSLATE_NOOP("frmMain", "求极值(&E)..."),
                                           QT_TRANSLATE_NOOP("frmMain", "求交点(&I)...")};
    std::array<QAction*, 3> actions{};
    // kind is used as the array index, the table index and the action's data.
    for (int kind = FindZeros; kind <= FindIntersections; ++kind) {
        QAction* action = menu->addAction(QCoreApplication::translate("frmMain", captions[kind]));
        // For example, prefix "mnFind" with "Zeros" gives "mnFindZeros"; prefix "mnPopupFind"
        // gives "mnPopupFindIntersections".
        action->setObjectName(prefix + QString::fromLatin1(names[kind]));
        action->setData(kind);
        actions[kind] = action;
    }
    return actions;
}

// QMenu::addAction(text) creates the action owned by the menu; the object name lets it be found by
// its menu item's name.
QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The parent only owns the menu; the caller still has to add it to a bar or menu for it to appear.
QMenu* submenu(QWidget* parent, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// A toolbar button for an action, named by its key.
void button(QToolBar* toolbar, QAction* action, const QString& key, const QString& tip) {
    // The icon is looked up by the same key that names the button.
    action->setIcon(ToolbarIcon(key));
    toolbar->addAction(action);
    // widgetForAction returns null when the action has no widget in the toolbar, hence the guard.
    if (QWidget* widget = toolbar->widgetForAction(action)) {
        // The tool button gets the key as its name while the action keeps its menu name: the
        // mnOpen action's button is named "Open".
        widget->setObjectName(key);
        widget->setToolTip(tip);
    }
}

}  // namespace

MainActions BuildMainActions(QMainWindow* window, QToolBar* toolbar, QUndoStack& history) {
    // Value-initialization leaves every pointer null until it is assigned below.
    MainActions a{};
    QMenuBar* bar = window->menuBar();

    QMenu* file = submenu(bar, "mnFile", QCoreApplication::translate("frmMain", "文件(&F)"));
    bar->addMenu(file);
    a.file.mnFileNew = item(file, "mnFileNew", QCoreApplication::translate("frmMain", "新建(&N)"));
    a.file.mnOpen = item(file, "mnOpen", QCoreApplication::translate("frmMain", "打开函数(&O)..."));
    a.file.recentMenu =
        submenu(file, "mnReopen", QCoreApplication::translate("frmMain", "重新打开(&R)"));
    file->addMenu(a.file.recentMenu);
    // Ten recent slots are created up front; only slot 0 starts visible, the other nine stay
    // hidden until something fills them.
    for (int i = 0; i < 10; ++i) {
        QAction* entry = a.file.recentMenu->addAction(QString());
        entry->setObjectName(QStringLiteral("mnFileMRU%1").arg(i));
        // data() holds the slot index, so one handler can tell which entry was chosen.
        entry->setData(i);
        entry->setVisible(i == 0);
        a.file.mnFileMRU[i] = entry;
    }
    // Slot 0 is a disabled heading, not a file.
    a.file.mnFileMRU[0]->setText(QCoreApplication::translate("frmMain", "最近的文件"));
    a.file.mnFileMRU[0]->setEnabled(false);
    a.file.mnSave = item(file, "mnSave", QCoreApplication::translate("frmMain", "保存函数(&S)..."));
    a.file.mnFileSaveAs =
        item(file, "mnFileSaveAs", QCoreApplication::translate("frmMain", "另存为(&A)..."));
    file->addSeparator();
    a.file.mnPrinterSetup =
        item(file, "mnPrinterSetup", QCoreApplication::translate("frmMain", "打印设置(&U)..."));
    a.file.mnPrint = item(file, "mnPrint", QCoreApplication::translate("frmMain", "打印(&P)"));
    file->addSeparator();
    a.file.mnExit =
        item(file, "mnExit", QCoreApplication::translate("frmMain", "退出(&X)\tAlt+F4"));
    a.file.mnFileNew->setShortcut(QKeySequence::New);
    a.file.mnOpen->setShortcut(QKeySequence::Open);
    a.file.mnSave->setShortcut(QKeySequence::Save);
    // Not every key scheme has one for Save As (Windows has none).
    a.file.mnFileSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    a.file.mnPrint->setShortcut(QKeySequence::Print);
    // The caption names Alt+F4, which then works without a window manager too.
    QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    quit.append(QKeySequence(Qt::ALT | Qt::Key_F4));
    a.file.mnExit->setShortcuts(quit);

    QMenu* edit = submenu(bar, "mnEdit", QCoreApplication::translate("frmMain", "编辑(&E)"));
    bar->addMenu(edit);
    // QUndoStack makes the caption the prefix followed by the current command's text, and keeps
    // the action enabled only while there is something to undo; the action is parented to the
    // window.
    a.edit.mnEditUndo =
        history.createUndoAction(window, QCoreApplication::translate("frmMain", "撤销"));
    a.edit.mnEditUndo->setObjectName(QStringLiteral("mnEditUndo"));
    // Ctrl+Z is bound directly rather than through the platform's standard Undo binding.
    a.edit.mnEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    a.edit.mnEditRedo =
        history.createRedoAction(window, QCoreApplication::translate("frmMain", "重做"));
    a.edit.mnEditRedo->setObjectName(QStringLiteral("mnEditRedo"));
    // Both common redo keys are bound, so either works on any platform.
    a.edit.mnEditRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(a.edit.mnEditUndo);
    edit->addAction(a.edit.mnEditRedo);

    QMenu* functions = submenu(bar, "mnFunc", QCoreApplication::translate("frmMain", "函数(&U)"));
    bar->addMenu(functions);
    // The shortcut texts of the panel toggle and the view commands only name the keys that
    // the drawing surface handles itself; binding them would take Space, + and - away from
    // every text box.
    a.functions.mnShowPanel =
        item(functions, "mnShowPanel",
             QCoreApplication::translate("frmMain", "显示函数面板(&M)\tSpace"));
    // The panel toggle starts checked.
    a.functions.mnShowPanel->setCheckable(true);
    a.functions.mnShowPanel->setChecked(true);
    functions->addSeparator();
    a.functions.mnClearAll =
        item(functions, "mnClearAll", QCoreApplication::translate("frmMain", "全部清除(&C)"));
    a.functions.mnAddItem =
        submenu(functions, "mnAddItem", QCoreApplication::translate("frmMain", "添加(&A)"));
    functions->addMenu(a.functions.mnAddItem);
    // The action for kind n is stored at index n − 1 and carries n in data(), the kind that
    // addKind expects (1..7).
    for (int n = 1; n <= 7; ++n) {
        QAction* add = a.functions.mnAddItem->addAction(AddCaptions()[n - 1]);
        add->setObjectName(QStringLiteral("mnFuncAdd%1").arg(n));
        add->setData(n);
        a.functions.mnFuncAdd[n - 1] = add;
    }
    functions->addSeparator();
    a.functions.mnFunCus =
        item(functions, "mnFunCus", QCoreApplication::translate("frmMain", "自定义函数(&Z)..."));
    a.functions.mnUseCus =
        item(functions, "mnUseCus",
             QCoreApplication::translate("frmMain", "使用外部自定义函数文件(&U)"));
    // Checkable but left unchecked here; its check mark is set later from the program state.
    a.functions.mnUseCus->setCheckable(true);

    QMenu* picture = submenu(bar, "mnPicture", QCoreApplication::translate("frmMain", "图像(&P)"));
    bar->addMenu(picture);
    a.picture.mnCopyToClipboard =
        item(picture, "mnCopyToClipboard",
             QCoreApplication::translate("frmMain", "复制图像到剪贴板(&C)"));
    a.picture.mnExport =
        item(picture, "mnExport", QCoreApplication::translate("frmMain", "导出图像(&E)..."));

    QMenu* view = submenu(bar, "mnView", QCoreApplication::translate("frmMain", "视图(&V)"));
    bar->addMenu(view);
    a.view.mnViewZoomIn =
        item(view, "mnViewZoomIn", QCoreApplication::translate("frmMain", "放大图像(&I)\t+ ="));
    a.view.mnViewZoomOut =
        item(view, "mnViewZoomOut", QCoreApplication::translate("frmMain", "缩小图像(&O)\t-"));
    a.view.mnViewSwitchAxes =
        item(view, "mnViewSwitchAxes", QCoreApplication::translate("frmMain", "切换坐标系(&A)"));
    a.view.mnViewReset =
        item(view, "mnViewReset", QCoreApplication::translate("frmMain", "坐标平面复位(&R)\t0"));
    a.view.mnTrace =
        item(view, "mnTrace", QCoreApplication::translate("frmMain", "跟踪曲线(&C)\tT"));
    // The trace item is a checked/unchecked state, not a one-shot command.
    a.view.mnTrace->setCheckable(true);
    view->addSeparator();
    a.view.mnViewToolbar =
        item(view, "mnViewToolbar", QCoreApplication::translate("frmMain", "工具栏(&T)"));
    a.view.mnViewStatusbar =
        item(view, "mnViewStatusbar", QCoreApplication::translate("frmMain", "状态栏(&S)"));
    // The toolbar and status bar toggles start checked.
    for (QAction* toggle : {a.view.mnViewToolbar, a.view.mnViewStatusbar}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }

    QMenu* tools = submenu(bar, "mnTools", QCoreApplication::translate("frmMain", "工具(&T)"));
    bar->addMenu(tools);
    a.tools.mnCalc =
        item(tools, "mnCalc", QCoreApplication::translate("frmMain", "普通计算器(&C)..."));
    a.tools.mnFuncCalc =
        item(tools, "mnFuncCalc", QCoreApplication::translate("frmMain", "函数计算器(&D)..."));
    a.tools.mnGeoLine = item(tools, "mnGeoLine",
                             QCoreApplication::translate("frmMain", "线性解析几何工具集(&G)..."));
    tools->addSeparator();
    // The tools menu gets its own three analysis actions, named with the prefix "mnFind".
    a.tools.mnAnalysis = analysisItems(tools, QStringLiteral("mnFind"));
    tools->addSeparator();
    a.tools.mnOptions =
        item(tools, "mnOptions", QCoreApplication::translate("frmMain", "综合设置(&S)..."));

    QMenu* help = submenu(bar, "mnHelp", QCoreApplication::translate("frmMain", "帮助(&H)"));
    bar->addMenu(help);
    a.help.mnHelpContents =
        item(help, "mnHelpContents", QCoreApplication::translate("frmMain", "内容(&C)..."));
    // F1 opens the help contents.
    a.help.mnHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
    a.help.mnHelpWhatsNew =
        item(help, "mnHelpWhatsNew", QCoreApplication::translate("frmMain", "更新日志(&N)..."));
    a.help.mnHelpTips =
        item(help, "mnHelpTips", QCoreApplication::translate("frmMain", "日积月累(&T)..."));
    help->addSeparator();
    a.help.mnCheckUpdate =
        item(help, "mnCheckUpdate", QCoreApplication::translate("frmMain", "检查更新(&U)"));
    a.help.mnAbout = item(help, "mnAbout", QCoreApplication::translate("frmMain", "关于(&A)..."));

    // The popup is parented to the window and is not added to the menu bar, so its empty title
    // never shows.
    a.popup.mnPopup = submenu(window, "mnPopup", QString());
    // The same undo and redo action objects sit in both menus, so their captions and enabled state
    // are shared.
    a.popup.mnPopup->addAction(a.edit.mnEditUndo);
    a.popup.mnPopup->addAction(a.edit.mnEditRedo);
    a.popup.mnPopup->addSeparator();
    QMenu* popupAdd = submenu(a.popup.mnPopup, "mnPopupAddItem",
                              QCoreApplication::translate("frmMain", "添加(&A)"));
    a.popup.mnPopup->addMenu(popupAdd);
    // These are separate actions from mnFuncAdd, but they carry the same data() values, so a
    // kind-based handler can serve both.
    for (int n = 1; n <= 7; ++n) {
        QAction* add = popupAdd->addAction(AddCaptions()[n - 1]);
        add->setObjectName(QStringLiteral("mnPopupAdd%1").arg(n));
        add->setData(n);
        a.popup.mnPopupAdd[n - 1] = add;
    }
    QMenu* popupTools = submenu(a.popup.mnPopup, "mnPopupTools",
                                QCoreApplication::translate("frmMain", "工具(&T)"));
    a.popup.mnPopup->addMenu(popupTools);
    a.popup.mnPopupCalc =
        item(popupTools, "mnPopupCalc", QCoreApplication::translate("frmMain", "计算器(&C)..."));
    a.popup.mnPopupGeoLine =
        item(popupTools, "mnPopupGeoLine",
             QCoreApplication::translate("frmMain", "线性解析几何工具集(&G)..."));
    a.popup.mnPopupOptions = item(popupTools, "mnPopupOptions",
                                  QCoreApplication::translate("frmMain", "综合设置(&S)..."));
    a.popup.mnPopup->addSeparator();
    // A second, independent set of analysis actions, named with the prefix "mnPopupFind"; the
    // data() values are the same.
    a.popup.mnPopupAnalysis = analysisItems(a.popup.mnPopup, QStringLiteral("mnPopupFind"));

    // The toolbar reuses the menu actions, so enabling, disabling or checking one also changes its
    // button.
    button(toolbar, a.file.mnOpen, QStringLiteral("Open"),
           QCoreApplication::translate("frmMain", "打开函数"));
    button(toolbar, a.file.mnSave, QStringLiteral("Save"),
           QCoreApplication::translate("frmMain", "保存函数"));
    button(toolbar, a.file.mnPrint, QStringLiteral("Print"),
           QCoreApplication::translate("frmMain", "打印"));
    toolbar->addSeparator();
    button(toolbar, a.picture.mnCopyToClipboard, QStringLiteral("Copy"),
           QCoreApplication::translate("frmMain", "复制图像到剪贴板"));
    button(toolbar, a.picture.mnExport, QStringLiteral("Export"),
           QCoreApplication::translate("frmMain", "导出图像"));
    toolbar->addSeparator();
    // mnShowPanel is checkable, so its toolbar button works as a toggle.
    button(toolbar, a.functions.mnShowPanel, QStringLiteral("ShowPanel"),
           QCoreApplication::translate("frmMain", "显示函数面板"));
    button(toolbar, a.functions.mnClearAll, QStringLiteral("DeleteAll"),
           QCoreApplication::translate("frmMain", "全部清除"));
    for (int n = 1; n <= 7; ++n) {
        // Parented to the toolbar and in no menu; these are the toolbarAdd actions.
        auto* add = new QAction(toolbar);
        add->setData(n);
        const QString key = QStringLiteral("Add%1").arg(n);
        add->setObjectName(QStringLiteral("tb") + key);
        // For example, "&3.多边形..." becomes "多边形..." after mid(3), and "多边形" once the "..." is
        // removed.
        QString tip = AddCaptions()[n - 1].mid(3);
        tip.remove(QStringLiteral("..."));
        // The tip joins the translated "添加" with the stripped caption, so kind 3 gets "添加多边形".
        button(toolbar, add, key, QCoreApplication::translate("frmMain", "添加") + tip);
        a.toolbarAdd[n - 1] = add;
    }
    toolbar->addSeparator();
    button(toolbar, a.view.mnViewZoomIn, QStringLiteral("ZoomIn"),
           QCoreApplication::translate("frmMain", "放大图像"));
    button(toolbar, a.view.mnViewZoomOut, QStringLiteral("ZoomOut"),
           QCoreApplication::translate("frmMain", "缩小图像"));
    button(toolbar, a.view.mnViewSwitchAxes, QStringLiteral("SwitchAxes"),
           QCoreApplication::translate("frmMain", "切换坐标系"));
    button(toolbar, a.view.mnViewReset, QStringLiteral("Reset"),
           QCoreApplication::translate("frmMain", "坐标平面复位"));
    button(toolbar, a.view.mnTrace, QStringLiteral("Trace"),
           QCoreApplication::translate("frmMain", "跟踪曲线"));
    toolbar->addSeparator();
    button(toolbar, a.tools.mnOptions, QStringLiteral("Options"),
           QCoreApplication::translate("frmMain", "综合设置"));
    button(toolbar, a.tools.mnCalc, QStringLiteral("Calc"),
           QCoreApplication::translate("frmMain", "普通计算器"));
    button(toolbar, a.tools.mnFuncCalc, QStringLiteral("FunCal"),
           QCoreApplication::translate("frmMain", "函数计算器"));
    button(toolbar, a.tools.mnGeoLine, QStringLiteral("GeoLine"),
           QCoreApplication::translate("frmMain", "线性解析几何工具集"));
    toolbar->addSeparator();
    button(toolbar, a.help.mnHelpContents, QStringLiteral("Help"),
           QCoreApplication::translate("frmMain", "帮助内容"));
    // Returned by value; the pointers inside stay owned by their menus, the toolbar or the window.
    return a;
}
