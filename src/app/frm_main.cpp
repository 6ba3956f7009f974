/*
 * The main window. It builds the toolbar, the central area with the function panel and picture,
 * and the status bar, then hands drawing to a DrawingHost and cursor picking to TracingMode.
 * Commands come from actions, panel buttons, the list and picture callbacks. They change m_state's
 * table, settings or document, record an undo step against the snapshot taken before the change,
 * patch the list and hide caption, and redraw through Init. Connections made last refresh the
 * title, path panel and modified mark after every command. Resizes of the central area lay the
 * panel and picture out again once StartupState is nonzero.
 */
#include "app/frm_main.h"

#include "app/analysis_commands.h"
#include "app/formula_tip.h"
#include "app/function_panel.h"
#include "app/navigation.h"
#include "app/picture_commands.h"
#include "app/picture_view.h"
#include "app/tracing_mode.h"
#include "core/dialog_service.h"
#include "core/messages.h"
#include "core/program_error.h"
#include "dialogs/controls.h"
#include "dialogs/document_outcome_boxes.h"
#include "document/curve_kinds.h"
#include "document/function_list.h"
#include "render/renderer.h"
#include "render/settings_letters.h"
#include "settings/recent_files_store.h"
#include "settings/window_settings.h"

#include "dialogs/about_box.h"
#include "dialogs/frm_fun_cal.h"
#include "dialogs/frm_fun_cus.h"
#include "dialogs/frm_func_add_func.h"
#include "dialogs/frm_func_add_param.h"
#include "dialogs/frm_func_add_poly.h"
#include "dialogs/frm_func_add_quad.h"
#include "dialogs/frm_geo_line.h"
#include "dialogs/frm_help.h"
#include "dialogs/frm_options.h"
#include "dialogs/frm_tip.h"
#include "platform/help_files.h"
#include "platform/program_info.h"
#include "platform/update_check.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

namespace {

// The designed size of the window before any stored placement applies.
constexpr QSize DesignedSize(960, 680);

}  // namespace

frmMain::frmMain(AppState& state, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_history(state, [this] { showRestoredTable(); }) {
    setObjectName(QStringLiteral("frmMain"));
    // A right click on the menu or toolbar would otherwise offer Qt's own toggles, which
    // bypass the layout and the stored check marks.
    setContextMenuPolicy(Qt::NoContextMenu);

    m_toolbar = new QToolBar(QCoreApplication::translate("frmMain", "工具栏"), this);
    m_toolbar->setObjectName(QStringLiteral("tbToolBar"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    // Every connect* call below wires these actions through m_actions, so they must exist first;
    // the history's stack is handed over for the undo and redo actions.
    m_actions = BuildMainActions(this, m_toolbar, m_history.stack());

    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("fraClient"));
    setCentralWidget(m_central);
    m_panel = new FunctionPanel(m_central);
    picFunc = new PictureView(m_central);
    // The central widget's resizes lay the window out again, and the picture's first paint
    // finishes startup; the list gets the same filter in connectPanel for its Delete key.
    m_central->installEventFilter(this);
    picFunc->installEventFilter(this);

    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    m_statusPanel1 = MakeControl<QLabel>(statusBar(), "sbPanel1", StatusText(ReadyText));
    m_statusPanel2 = MakeControl<QLabel>(statusBar(), "sbPanel2");
    statusBar()->addWidget(m_statusPanel1, 1);
    statusBar()->addPermanentWidget(m_statusPanel2);

    // Status texts of a drawing go to panel 1. TracingMode takes the drawing host by reference, so
    // the host is built first.
    m_drawing = std::make_unique<DrawingHost>(m_state, *picFunc, *m_statusPanel1);
    m_tracing =
        std::make_unique<TracingMode>(m_state, *picFunc, *m_drawing, *m_actions.view.mnTrace);
    // Only a starting size: applyWindowSettings may replace it with the stored geometry.
    resize(DesignedSize);

    connectActions();
    connectPanel();
    connectPicture();
    // Qt runs the slots of one signal in the order they were connected, so the document-state
    // slots connected here follow each command's own slot.
    followDocumentState();
    showDocumentState();
}

frmMain::~frmMain() = default;

void frmMain::layOut() {
    // Showing or hiding the bars resizes the central widget; m_arranging makes eventFilter skip
    // that resize instead of starting a nested ReArrange.
    m_arranging = true;
    m_toolbar->setVisible(m_actions.view.mnViewToolbar->isChecked());
    statusBar()->setVisible(m_actions.view.mnViewStatusbar->isChecked());
    // The central widget takes the room the bars leave before the panel is placed.
    if (layout()) layout()->activate();
    m_arranging = false;
    // A hidden panel leaves width 0, so the picture starts at x=0 and takes the whole width; the
    // picture keeps at least 1 pixel even when the panel is wider than the central area.
    const int panelWidth =
        m_actions.functions.mnShowPanel->isChecked() ? TwipsToPixels(FunctionPanel::WidthTwips) : 0;
    const QSize inner = m_central->size();
    m_panel->setVisible(panelWidth > 0);
    m_panel->setGeometry(0, 0, panelWidth, inner.height());
    picFunc->setGeometry(panelWidth, 0, std::max(inner.width() - panelWidth, 1), inner.height());
    // The drawing surface follows the picture's new pixel size before any drawing uses it.
    picFunc->syncSurfaceSize();
}

void frmMain::ReArrange() {
    layOut();
    Init();
}

void frmMain::LoadFuncList() {
    QListWidget* list = m_panel->lstFunc;
    {
        // Without the blocker, clearing and refilling would emit currentRowChanged and
        // lstFunc_Click would overwrite the table's SelectedIndex.
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItems(::LoadFuncList(m_state.table, LettersOf(m_state.settings)));
        // List row r shows table slot r+1, which is the slot showFormulaTip reads.
        for (int row = 0; row < list->count(); ++row)
            showFormulaTip(row);
    }
    m_panel->cmdHide->setText(HideCaption(m_state.table));
}

void frmMain::AddRecentFile(const QString& path) {
    m_recent.add(path, m_state.modules);
    updateRecentMenu();
}

void frmMain::updateRecentMenu() {
    const QStringList& paths = m_recent.paths();
    // Menu entry n shows paths[n-1]: with two paths, entries 1 and 2 are visible and the rest are
    // hidden.
    for (int n = 1; n <= RecentFileList::MaxEntries; ++n) {
        QAction* entry = m_actions.file.mnFileMRU[n];
        const bool used = n <= paths.size();
        entry->setVisible(used);
        if (used) entry->setText(RecentFileCaption(n, paths[n - 1]));
    }
    // Entry 0 stands in the menu only while the list is empty.
    m_actions.file.mnFileMRU[0]->setVisible(paths.isEmpty());
}

QSizeF frmMain::surfaceTwips() const {
    const QSize pixels = picFunc->size();
    // The picture's pixel size converted to the twips the options dialog works in.
    return QSizeF(pixels.width() * Surface::TwipsPerPixel,
                  pixels.height() * Surface::TwipsPerPixel);
}

void frmMain::applyWindowSettings(const WindowSettings& stored) {
    // Geometry is applied only when all four values were stored, and it never goes below 200 by
    // 150 pixels.
    if (stored.MainLeft && stored.MainTop && stored.MainWidth && stored.MainHeight) {
        const auto px = [](float twips) {
            return int(std::lround(twips / Surface::TwipsPerPixel));
        };
        setGeometry(px(*stored.MainLeft), px(*stored.MainTop), std::max(px(*stored.MainWidth), 200),
                    std::max(px(*stored.MainHeight), 150));
    }
    // A stored state of 2 maximizes the window over the placement just set.
    if (stored.MainState && *stored.MainState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
    const auto setCheck = [](QAction* action, const std::optional<bool>& value) {
        if (!value) return;
        // Blocked so the toggled signal does not run ReArrange here; the bars and panel follow
        // these marks at the next layOut.
        const QSignalBlocker blocker(action);
        action->setChecked(*value);
    };
    setCheck(m_actions.view.mnViewToolbar, stored.ShowToolbar);
    setCheck(m_actions.view.mnViewStatusbar, stored.ShowStatusbar);
    setCheck(m_actions.functions.mnShowPanel, stored.ShowPanel);
}

void frmMain::showOptionsDialog() {
    // The snapshot is taken before the dialog, so one undo step covers every change the dialog
    // applies; its callback reloads the list and redraws while it is open.
    const TableSnapshot before = m_history.current();
    ShowOptionsDialogModal(
        m_state.settings, m_state.table, surfaceTwips(),
        [this] {
            LoadFuncList();
            Init();
        },
        this);
    m_history.record(QCoreApplication::translate("frmMain", "更改字母"), before);
}

DocumentContext frmMain::documentContext() {
    // Bundles what the document commands need: the table, the modules, the display letters and
    // this window as parent.
    return DocumentContext(m_state.table, m_state.modules, LettersOf(m_state.settings), this);
}

// --- Function commands -------------------------------------------------------------------

void frmMain::addKind(int kind) {
    // Only kinds 1 to 7 are accepted; a refused BeginAdd is reported by ShowDocumentOutcome and
    // opens nothing.
    if (kind < 1 || kind > 7) return;
    if (!ShowDocumentOutcome(BeginAdd(m_state.table))) return;
    openEntryDialog(kind);
}

void frmMain::openEntryDialog(int kind) {
    const TableSnapshot before = m_history.current();
    // Read before the dialog runs, so the undo label says add or modify according to the mode the
    // dialog was opened in.
    const bool adding = m_state.table.EditMode == 1;
    runEntryDialog(kind);
    // The label is built from the slot the dialog wrote, after it closes.
    const FunctionRecord& written = m_state.table[m_state.table.EditSlot];
    m_history.record((adding ? QCoreApplication::translate("frmMain", "添加")
                             : QCoreApplication::translate("frmMain", "修改")) +
                         u' ' + ListLine(written, LettersOf(m_state.settings)),
                     before);
}

void frmMain::runEntryDialog(int kind) {
    const entry::EntryContext context{m_state.table, m_state.settings, &m_state.modules, this, 0.0};
    // Kinds 3, 4 and 5 have dialogs of their own; every other kind goes to frmFuncAddFunc, which
    // learns the kind through Init.
    switch (kind) {
        case 3: {
            frmFuncAddPoly dialog(context, this);
            dialog.exec();
            break;
        }
        case 4: {
            frmFuncAddQuad dialog(context, this);
            dialog.exec();
            break;
        }
        case 5: {
            frmFuncAddParam dialog(context, this);
            dialog.exec();
            break;
        }
        default: {
            frmFuncAddFunc dialog(context, this);
            dialog.Init(kind);
            dialog.exec();
            break;
        }
    }
}

void frmMain::cmdAdd_Click() {
    if (!ShowDocumentOutcome(BeginAdd(m_state.table))) return;
    // The add menu pops up at the cursor; each of its actions runs addKind, which calls BeginAdd
    // again.
    m_actions.functions.mnAddItem->exec(QCursor::pos());
}

void frmMain::cmdModify_Click() {
    const QChar kind = BeginModify(m_state.table);
    // A null kind from BeginModify falls back to adding. A kind that CurveKindOf does not know
    // opens nothing.
    if (kind.isNull()) {
        cmdAdd_Click();
        return;
    }
    if (const CurveKind* k = CurveKindOf(kind)) openEntryDialog(k->entryMode);
}

void frmMain::cmdDelete_Click() {
    const int index = m_state.table.SelectedIndex;
    // Nothing happens unless the selection is a list line and the user confirms.
    if (!m_state.table.isLine(index) || !AskDocumentQuestion(DeleteConfirmation)) return;
    const TableSnapshot before = m_history.current();
    // The line's text is taken before the deletion, because afterwards the slot holds another
    // record.
    const QString line = selectedLine();
    DeleteSelected(m_state.table);
    m_history.record(QCoreApplication::translate("frmMain", "删除") + u' ' + line, before);
    {
        const QSignalBlocker blocker(m_panel->lstFunc);
        // Only the deleted row is removed rather than the list being rebuilt; the other rows keep
        // their texts and tooltips.
        delete m_panel->lstFunc->takeItem(index);
        // The list would highlight the line before a deleted last one while the selection
        // points past the end: show the selection as it is.
        m_panel->lstFunc->setCurrentRow(
            m_state.table.isLine(m_state.table.SelectedIndex) ? m_state.table.SelectedIndex : -1);
    }
    m_panel->cmdHide->setText(HideCaption(m_state.table));
    Init();
}

void frmMain::lstFunc_Click(int row) {
    // Row -1 comes from an emptied list or a cleared current row, and it leaves the selection
    // alone.
    if (row < 0) return;
    m_state.table.SelectedIndex = row;
    m_panel->cmdHide->setText(HideCaption(m_state.table));
}

void frmMain::cmdHide_Click() {
    const TableSnapshot before = m_history.current();
    const QString line = selectedLine();
    // A false result means nothing was toggled: no undo step and no redraw.
    if (!ToggleSelectedVisible(m_state.table)) return;
    // Slot SelectedIndex+1 is read after the toggle, so shown tells the state the record now has.
    const bool shown = m_state.table[m_state.table.SelectedIndex + 1].Visible != 0;
    m_history.record((shown ? QCoreApplication::translate("frmMain", "显示")
                            : QCoreApplication::translate("frmMain", "隐藏")) +
                         u' ' + line,
                     before);
    Init();
    m_panel->cmdHide->setText(HideCaption(m_state.table));
}

void frmMain::mnClearAll_Click() {
    if (!AskDocumentQuestion(ClearAllConfirmation)) return;
    const TableSnapshot before = m_history.current();
    ClearAll(m_state.table);
    m_history.record(QCoreApplication::translate("frmMain", "全部清除"), before);
    {
        const QSignalBlocker blocker(m_panel->lstFunc);
        // The table is already empty, so the list is cleared without signals instead of rebuilt.
        m_panel->lstFunc->clear();
    }
    Init();
}

QString frmMain::selectedLine() const {
    const int index = m_state.table.SelectedIndex;
    // Empty when no line is selected; otherwise the text of slot index+1, as the list shows it.
    if (!m_state.table.isLine(index)) return QString();
    return ListLine(m_state.table[index + 1], LettersOf(m_state.settings));
}

void frmMain::showRestoredTable() {
    // The index is saved across LoadFuncList and put back. The list then highlights it without
    // signals, or highlights nothing when it is not a line.
    const int selected = m_state.table.SelectedIndex;
    LoadFuncList();
    m_state.table.SelectedIndex = selected;
    {
        const QSignalBlocker blocker(m_panel->lstFunc);
        m_panel->lstFunc->setCurrentRow(m_state.table.isLine(selected) ? selected : -1);
    }
    m_panel->cmdHide->setText(HideCaption(m_state.table));
    Init();
}

void frmMain::togglePanel() {
    // The toggled signal of the action runs ReArrange, so the panel, menu mark and layout stay
    // together.
    m_actions.functions.mnShowPanel->toggle();
}

// --- Document commands -------------------------------------------------------------------

void frmMain::showDocumentState() {
    {
        // Blocked so that reflecting the document does not run the toggled slot, which writes
        // UseExternalModule.
        const QSignalBlocker blocker(m_actions.functions.mnUseCus);
        m_actions.functions.mnUseCus->setChecked(m_state.modules.UseExternalModule == 1);
    }
    m_statusPanel2->setText(m_state.DocumentPath);
    const QString name = QFileInfo(m_state.DocumentPath).fileName();
    // Qt shows the modified mark in place of "[*]"; an unnamed document shows the program name
    // alone.
    setWindowTitle(name.isEmpty() ? QString(ProgramName() + QStringLiteral("[*]"))
                                  : QString(name + QStringLiteral("[*] - ") + ProgramName()));
    setWindowModified(m_history.followDocument());
}

void frmMain::afterDocumentRead() {
    // The picked curve's slot may now hold another curve.
    m_actions.view.mnTrace->setChecked(false);
    showDocumentState();
    // The picture is drawn before the list is rebuilt.
    Init();
    LoadFuncList();
}

void frmMain::mnFileNew_Click() {
    DocumentContext context = documentContext();
    if (!NewDocument(m_state, context)) return;
    // Undo must not reach the previous document's table.
    m_history.clear();
    afterDocumentRead();
}

void frmMain::mnOpen_Click() {
    openDocument([this] { return AskOpenPath(m_state); }, QString());
}

void frmMain::mnSave_Click() {
    DocumentContext context = documentContext();
    if (SaveDocumentAs(m_state, context)) showDocumentState();
}

void frmMain::openRecent(int n) {
    // A number outside 1..count is ignored; the path is copied before the save prompt can reorder
    // the list.
    if (n < 1 || n > m_recent.count()) return;
    // The file the user chose, even when saving first puts another file on top of the list.
    const QString path = m_recent.paths()[n - 1];
    openDocument([path] { return path; }, OpenFailedText());
}

void frmMain::openDocument(const std::function<QString()>& choosePath,
                           const QString& whenSaveFails) {
    DocumentContext context = documentContext();
    switch (SaveBeforePrompt(m_state, context)) {
        case SaveBefore::Cancelled:
            return;
        case SaveBefore::SaveFailed:
            // When saving first fails, an Open from the menu just stops. A recent-file open shows
            // its message and refreshes the window state without opening anything.
            if (whenSaveFails.isEmpty()) return;
            ShowMessage(whenSaveFails, MessageFlags::IconExclamation);
            afterDocumentRead();
            return;
        case SaveBefore::Proceed:
            break;
    }
    const QString path = choosePath();
    // An empty path means the choice was cancelled; the document is kept as it is.
    if (path.isEmpty()) return;
    OpenDocumentPath(m_state, context, path);
    // The history restarts with the opened document, so undo never crosses documents.
    m_history.clear();
    afterDocumentRead();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Once confirmed, a later close event skips the prompt and does not write the placement a
    // second time.
    if (!m_closeConfirmed) {
        DocumentContext context = documentContext();
        if (!ConfirmClose(m_state, context)) {
            // Its save-before prompt may have saved the functions.
            showDocumentState();
            event->ignore();
            return;
        }
        m_closeConfirmed = true;
        writePlacement();
    }
    event->accept();
}

void frmMain::writePlacement() {
    WindowPlacement placement;
    // Neither minimized nor maximized leaves the placement's default state.
    if (isMinimized())
        placement.state = WindowState::Minimised;
    else if (isMaximized())
        placement.state = WindowState::Maximised;
    const QRect g = geometry();
    // The pixel geometry is stored in twips, as applyWindowSettings reads it back.
    placement.left = g.x() * Surface::TwipsPerPixel;
    placement.top = g.y() * Surface::TwipsPerPixel;
    placement.width = g.width() * Surface::TwipsPerPixel;
    placement.height = g.height() * Surface::TwipsPerPixel;
    placement.showToolbar = m_actions.view.mnViewToolbar->isChecked();
    placement.showStatusbar = m_actions.view.mnViewStatusbar->isChecked();
    placement.showPanel = m_actions.functions.mnShowPanel->isChecked();
    try {
        SaveWindowSettings(placement);
        WriteRecentFiles(m_recent.paths());
    } catch (const ProgramError& error) {
        ShowErrorReport(error, MessageFlags::ErrorReport);
    }
}

void frmMain::mnHelpContents_Click() {
    const QString manual = FindHelpContents(m_state.AppFolder);
    if (manual.isEmpty()) return;
    // The help window is made once, owned by the main window and reused on later requests; with no
    // manual found nothing opens.
    if (!m_help) m_help = new frmHelp(QUrl::fromLocalFile(manual), this);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

// --- Entry host, status sink ---------------------------------------------------------------

void frmMain::drawSlotAlone(int slot) {
    // A single slot is drawn as the range slot..slot.
    DrawFunc(slot, slot);
}

void frmMain::redrawAll() {
    Init();
}

void frmMain::appendListLine(const QString& line) {
    const QSignalBlocker blocker(m_panel->lstFunc);
    m_panel->lstFunc->addItem(line);
    showFormulaTip(m_panel->lstFunc->count() - 1);
}

void frmMain::replaceListLine(int index, const QString& line) {
    // A row with no item skips the text; showFormulaTip checks the row as well.
    if (QListWidgetItem* item = m_panel->lstFunc->item(index)) item->setText(line);
    showFormulaTip(index);
}

void frmMain::showFormulaTip(int row) {
    if (QListWidgetItem* item = m_panel->lstFunc->item(row))
        item->setToolTip(FormulaTip(m_state.table[row + 1], m_state.settings));
}

void frmMain::selectListLine(int index) {
    // Set directly because the blocker stops currentRowChanged from reaching lstFunc_Click.
    m_state.table.SelectedIndex = index;
    const QSignalBlocker blocker(m_panel->lstFunc);
    m_panel->lstFunc->setCurrentRow(index);
}

void frmMain::setHideCaption(const QString& caption) {
    m_panel->cmdHide->setText(caption);
}

// --- Wiring ------------------------------------------------------------------------------

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // m_activationQueued makes this happen once; the call is queued so that it runs after the show
    // has finished. It needs StartupState 0 and a firstActivation that is set.
    if (m_state.StartupState == 0 && !m_activationQueued && firstActivation) {
        m_activationQueued = true;
        QMetaObject::invokeMethod(
            this, [this] { firstActivation(); }, Qt::QueuedConnection);
    }
}

void frmMain::onFirstPictureShown() {
    // The icon is a drawing (SVG) rendered at several sizes for the window: that waits
    // until the picture is on screen, as does everything that asks the user something.
    setWindowIcon(QIcon(QStringLiteral(":/icons/curvista.svg")));
    // afterFirstPicture is optional; nothing runs when it is unset.
    if (afterFirstPicture) afterFirstPicture();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Skipped during layOut's own bar changes and while StartupState is 0.
    if (watched == m_central && event->type() == QEvent::Resize && !m_arranging &&
        m_state.StartupState != 0) {
        ReArrange();
    } else if (watched == picFunc && event->type() == QEvent::Paint && m_state.StartupState == 1 &&
               !m_firstPictureShown) {
        // Only the first paint with StartupState 1 counts; the handler is queued so that the paint
        // ends first.
        m_firstPictureShown = true;
        QMetaObject::invokeMethod(
            this, [this] { onFirstPictureShown(); }, Qt::QueuedConnection);
    } else if (watched == m_panel->lstFunc && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Clicking the button, rather than calling cmdDelete_Click, also runs the button's
        // followDocumentState slot; returning true keeps the list from handling the key.
        m_panel->cmdDelete->click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QPointF frmMain::pixelToWorld(QPointF pixel) const {
    return PixelToWorld(m_state.settings, pixel, picFunc->surface().pixelSize());
}

void frmMain::zoom(double factor) {
    // The same factor on both axes: 2 zooms in, 0.5 out.
    DoZoom(m_state.settings, factor, factor);
    Init();
}

void frmMain::connectActions() {
    const MainActions& a = m_actions;
    connect(a.file.mnFileNew, &QAction::triggered, this, [this] { mnFileNew_Click(); });
    connect(a.file.mnOpen, &QAction::triggered, this, [this] { mnOpen_Click(); });
    for (QAction* save : {a.file.mnSave, a.file.mnFileSaveAs})
        connect(save, &QAction::triggered, this, [this] { mnSave_Click(); });
    for (int n = 1; n <= RecentFileList::MaxEntries; ++n)
        connect(a.file.mnFileMRU[n], &QAction::triggered, this,
                [this, action = a.file.mnFileMRU[n]] { openRecent(action->data().toInt()); });
    connect(a.file.mnPrint, &QAction::triggered, this,
            [this] { PrintPicture(picFunc->surface().picture(), *m_drawing); });
    connect(a.file.mnPrinterSetup, &QAction::triggered, this, [this] { ShowPrinterSetup(this); });
    connect(a.file.mnExit, &QAction::triggered, this, [this] { close(); });

    for (QAction* toggle : {a.functions.mnShowPanel, a.view.mnViewToolbar, a.view.mnViewStatusbar})
        connect(toggle, &QAction::toggled, this, [this] { ReArrange(); });
    connect(a.functions.mnClearAll, &QAction::triggered, this, [this] { mnClearAll_Click(); });
    // The main menu, the popup and the toolbar all add through addKind, with the kind taken from
    // each action's data.
    for (const auto& group : {a.functions.mnFuncAdd, a.popup.mnPopupAdd, a.toolbarAdd})
        for (QAction* add : group)
            connect(add, &QAction::triggered, this, [this, add] { addKind(add->data().toInt()); });
    connect(a.functions.mnUseCus, &QAction::toggled, this,
            [this](bool checked) { m_state.modules.UseExternalModule = checked ? 1 : 0; });

    connect(a.picture.mnExport, &QAction::triggered, this,
            [this] { ExportPicture(m_state, picFunc->surface().picture()); });
    connect(a.picture.mnCopyToClipboard, &QAction::triggered, this,
            [this] { CopyPictureToClipboard(picFunc->surface().picture()); });

    connect(a.view.mnViewZoomIn, &QAction::triggered, this, [this] { zoom(2); });
    connect(a.view.mnViewZoomOut, &QAction::triggered, this, [this] { zoom(0.5); });
    connect(a.view.mnViewReset, &QAction::triggered, this, [this] {
        ResetView(m_state.settings);
        Init();
    });
    connect(a.view.mnViewSwitchAxes, &QAction::triggered, this, [this] {
        SwitchFrames(m_state.settings);
        Init();
    });

    connect(a.view.mnTrace, &QAction::toggled, this, [this](bool on) { m_tracing->setActive(on); });

    connect(a.tools.mnOptions, &QAction::triggered, this, [this] { showOptionsDialog(); });
    connect(a.popup.mnPopupOptions, &QAction::triggered, this, [this] { showOptionsDialog(); });

    connect(a.functions.mnFunCus, &QAction::triggered, this, [this] {
        // One undo step covers everything the editor changed. afterDocumentRead then unchecks
        // tracing and refreshes the window, list and picture.
        const TableSnapshot before = m_history.current();
        DocumentContext context = documentContext();
        frmFunCus dialog(
            context,
            [this] {
                Init();
                LoadFuncList();
            },
            this);
        dialog.exec();
        m_history.record(QCoreApplication::translate("frmMain", "自定义函数"), before);
        afterDocumentRead();
    });

    // These lambdas are shared, so the menu entry and the popup entry open the same dialog.
    const auto functionCalculator = [this] {
        frmFunCal dialog(m_state.table, m_state.settings, m_state.modules, this);
        dialog.exec();
    };
    const auto lineSolver = [this] {
        frmGeoLine dialog(this);
        dialog.exec();
    };
    connect(a.tools.mnFuncCalc, &QAction::triggered, this, functionCalculator);
    connect(a.tools.mnGeoLine, &QAction::triggered, this, lineSolver);
    connect(a.popup.mnPopupGeoLine, &QAction::triggered, this, lineSolver);

    for (const auto& group : {a.tools.mnAnalysis, a.popup.mnPopupAnalysis})
        for (QAction* analysis : group)
            connect(analysis, &QAction::triggered, this, [this, analysis] {
                // The action's data picks which analysis runs on the selected curve.
                AnalyseSelectedCurve(analysis->data().toInt(), m_state, *m_panel->lstFunc, *picFunc,
                                     *m_drawing, this);
            });

    for (QAction* calc : {a.tools.mnCalc, a.popup.mnPopupCalc})
        connect(calc, &QAction::triggered, this, [] { StartCalculator(); });
    connect(a.help.mnHelpContents, &QAction::triggered, this, [this] { mnHelpContents_Click(); });
    connect(a.help.mnHelpWhatsNew, &QAction::triggered, this,
            [this] { OpenWhatsNew(m_state.AppFolder); });
    connect(a.help.mnCheckUpdate, &QAction::triggered, this,
            [] { CheckForUpdate(ProgramVersion(), ConfiguredUpdateServer()); });

    connect(a.help.mnHelpTips, &QAction::triggered, this, [this] {
        frmTip dialog(m_state.settings, m_state.AppFolder, this);
        dialog.exec();
    });
    connect(a.help.mnAbout, &QAction::triggered, this, [this] {
        AboutBox dialog(this);
        dialog.exec();
    });
}

void frmMain::connectPanel() {
    FunctionPanel* p = m_panel;
    connect(p->cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(p->cmdModify, &QPushButton::clicked, this, [this] { cmdModify_Click(); });
    connect(p->cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(p->cmdHide, &QPushButton::clicked, this, [this] { cmdHide_Click(); });
    connect(p->cmdHidePanel, &QPushButton::clicked, this, [this] { togglePanel(); });
    connect(p->cmdSetFocus, &QPushButton::clicked, this,
            [this] { picFunc->setFocus(Qt::OtherFocusReason); });
    // A click selects even the line that is already current (after a deletion the list
    // moves its current line without a selection of ours); the keys move the current line.
    connect(p->lstFunc, &QListWidget::currentRowChanged, this,
            [this](int row) { lstFunc_Click(row); });
    connect(p->lstFunc, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstFunc_Click(m_panel->lstFunc->row(item)); });
    connect(p->lstFunc, &QListWidget::itemDoubleClicked, this, [this] { cmdModify_Click(); });
    // The popup opens at the click point mapped from the list's viewport to screen coordinates.
    connect(p->lstFunc, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        m_actions.popup.mnPopup->exec(m_panel->lstFunc->viewport()->mapToGlobal(at));
    });
    // eventFilter turns Delete on the list into a click of cmdDelete.
    p->lstFunc->installEventFilter(this);
}

void frmMain::followDocumentState() {
    // Commands reach the window through its actions, the panel's buttons and the list, and
    // many of them may change the functions or the document's name: an entry dialog, a list
    // command, the options' letters, the custom function editor, the save-before prompt of a
    // command cancelled afterwards. Connected last, this runs after each command's own slot.
    const auto show = [this] { showDocumentState(); };
    connect(&m_history.stack(), &QUndoStack::indexChanged, this, show);
    // Only the actions that exist now are covered.
    for (QAction* action : findChildren<QAction*>())
        connect(action, &QAction::triggered, this, show);
    for (QAbstractButton* button : m_panel->findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, show);
    // A double click runs cmdModify_Click without any action or button, so it is connected here as
    // well.
    connect(m_panel->lstFunc, &QListWidget::itemDoubleClicked, this, show);
}

void frmMain::connectPicture() {
    picFunc->toWorld = [this](QPointF pixel) { return pixelToWorld(pixel); };
    picFunc->dragImage = [this]() -> const QImage& { return m_drawing->renderer().DragImage(); };
    picFunc->refreshDragImage = [this] { m_drawing->renderer().refreshDragImage(); };
    picFunc->dragEnabled = [this] { return m_state.settings.MouseDrag != 0; };
    // A drag moves the centre against the pointer's world offset, and the picture is then drawn
    // again.
    picFunc->panBy = [this](double dx, double dy) {
        m_state.settings.CentreX -= dx;
        m_state.settings.CentreY -= dy;
        Init();
    };
    picFunc->contextMenu = [this](QPoint at) { m_actions.popup.mnPopup->exec(at); };
    picFunc->pointerMoved = [this](QPointF pixel) {
        // While tracing takes the pointer, no position text is shown; otherwise the text goes
        // through the drawing host, which holds it back during a drawing.
        if (m_tracing->follow(pixel)) return;
        const QPointF world = pixelToWorld(pixel);
        m_drawing->showStatus(PositionText(m_state.settings, world.x(), world.y()));
    };
    picFunc->leftPressed = [this](QPointF pixel) { return m_tracing->click(pixel); };
    picFunc->paintOverlay = [this](QPainter& painter) { m_tracing->paintCrosshair(painter); };
    picFunc->wheelZoom = [this](QPointF pixel, int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF world = pixelToWorld(pixel);
        // The zoom is centred on the world point under the pointer, with a factor derived from the
        // wheel step, the modifiers and LockSize.
        ZoomAbout(m_state.settings, world.x(), world.y(),
                  WheelZoom(delta, modifiers, m_state.settings.LockSize != 0));
        Init();
    };
    picFunc->keyPressed = [this](QKeyEvent* event) {
        // Tracing gets each key first; a key that no handler uses returns false and is left to the
        // picture.
        if (m_tracing->key(event)) return true;
        switch (ApplySurfaceKey(m_state.settings, event->key(), event->modifiers())) {
            case KeyResult::TogglePanel:
                togglePanel();
                return true;
            case KeyResult::ViewChanged:
                Init();
                return true;
            case KeyResult::Ignored:
                break;
        }
        return false;
    };
    picFunc->doubleClicked = [this] { togglePanel(); };
}
