/*
 * Builds and runs the custom function editor. It has a module chooser, the list of the chosen
 * module's functions, the name [letters]= body boxes, the add, modify, delete and Greek letter
 * buttons, and a file menu for the external module. Add, modify and delete go straight to the
 * module slots and function table held in the shared DocumentContext, and functions() reads the
 * slot named by m_module, which showModule sets. List rows are 0-based while m_selected and the
 * indexes AddFunc returns are 1-based, so each crossing adds or subtracts one. Edits only set
 * m_changed; done recompiles the records and redraws once, at close.
 */
#include "dialogs/frm_fun_cus.h"

#include "core/dialog_service.h"
#include "core/messages.h"
#include "dialogs/controls.h"
#include "dialogs/document_outcome_boxes.h"
#include "dialogs/frm_ella.h"
#include "dialogs/greek_target.h"
#include "document/add_func.h"
#include "document/record_builder.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QString HelpText() {
    return QCoreApplication::translate(
        "frmFunCus",
        "您可以从上面的窗口中选择一个已绘制的一般函数,也可以在下面的窗口中直接输入函数表达式"
        "(多个参数请用逗号\",\"分隔,但请注意最多3个,否则程序会出问题)"
        "(温馨提示:如果您使用了自定义的文件,请到主窗口菜单把“使用自定义函数”勾上):");
}

QString OpenTitle() {
    return QCoreApplication::translate("frmFunCus", "打开函数模板");
}
QString OpenFilter() {
    return QCoreApplication::translate("frmFunCus", "函数模板文件 (*.krm *.krmx);;所有文件 (*)");
}

// One list row per function: the head as stored, then '=' and the body, so head f[x] with body x^2
// gives f[x]=x^2. showModule and runAddFunc both build rows this way, so an updated row reads like
// a freshly listed one.
QString listLine(const CustomFunction& function) {
    return function.Head + u'=' + function.Body;
}

// The text between "[" and the closing bracket of a head such as f[x,y].
QString headLetters(const QString& head) {
    // Assumes the head ends in one closing bracket: for f[x,y] (size 6, '[' at 1) mid(2, 3) gives
    // x,y. A head without '[' gives an empty string, which empties the letters box.
    const qsizetype open = head.indexOf(u'[');
    return open < 0 ? QString() : head.mid(open + 1, head.size() - open - 2);
}

// A file name typed into the open dialog may keep the quotes it was pasted with.
QString withoutQuotes(QString path) {
    // Quotes are stripped repeatedly from each end on its own, so ""a.krmx" becomes a.krmx; quotes
    // inside the name stay.
    while (path.startsWith(u'"'))
        path.remove(0, 1);
    while (path.endsWith(u'"'))
        path.chop(1);
    return path;
}

}  // namespace

frmFunCus::frmFunCus(DocumentContext& context, std::function<void()> redrawAll, QWidget* parent)
    : QDialog(parent), m_context(context), m_redrawAll(std::move(redrawAll)) {
    setObjectName(QStringLiteral("frmFunCus"));
    setWindowTitle(QCoreApplication::translate("frmFunCus", "自定义函数"));

    auto* menuBar = MakeControl<QMenuBar>(this, "menuBar");
    auto* fileMenu =
        MakeControl<QMenu>(menuBar, "mnFile", QCoreApplication::translate("frmFunCus", "文件(&F)"));
    menuBar->addMenu(fileMenu);
    // Each file command is an action in the file menu wired straight to a member slot; the lambda
    // captures by reference, so it is only used inside the constructor.
    const auto addFileCommand = [&](const char* name, const QString& text,
                                    void (frmFunCus::*slot)()) {
        auto* action = MakeControl<QAction>(fileMenu, name, text);
        fileMenu->addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    addFileCommand("mnFileNew", QCoreApplication::translate("frmFunCus", "新建(&N)..."),
                   &frmFunCus::mnFileNew_Click);
    addFileCommand("mnFileOpen", QCoreApplication::translate("frmFunCus", "打开(&O)..."),
                   &frmFunCus::mnFileOpen_Click);
    addFileCommand("mnFileSave", QCoreApplication::translate("frmFunCus", "保存(&S)..."),
                   &frmFunCus::mnFileSave_Click);

    // The button ids are the module indexes (system, startup, embedded, external).
    m_modules = new QButtonGroup(this);
    auto* moduleGrid = new QGridLayout;
    const struct {
        const char* name;
        const char* text;
    } options[] = {
        {"optFileSys_0",
         QT_TRANSLATE_NOOP("frmFunCus", "System.krmx(系统定义,不可修改,启动自动加载)")},
        {"optFileSys_1",
         QT_TRANSLATE_NOOP("frmFunCus", "Startup.krmx(用户定义,可修改,启动自动加载)")},
        {"optFileCus_0", QT_TRANSLATE_NOOP("frmFunCus", "函数文件内嵌")},
        {"optFileCus_1", QT_TRANSLATE_NOOP("frmFunCus", "外部文件")},
    };
    // Two columns: module m goes to row m/2, column m%2, so index 3 lands at row 1, column 1.
    // options is indexed by module, so it needs an entry for each of the ModuleSlots::ModuleCount
    // modules.
    for (int module = 0; module < ModuleSlots::ModuleCount; ++module) {
        auto* option = MakeControl<QRadioButton>(
            this, options[module].name,
            QCoreApplication::translate("frmFunCus", options[module].text));
        m_modules->addButton(option, module);
        // Left-aligned: a button stretched over its cell would react to clicks beside its text.
        moduleGrid->addWidget(option, module / 2, module % 2, Qt::AlignLeft);
    }
    // idClicked comes only from user clicks, not from setChecked, which is why the constructor and
    // the file commands call showModule themselves after checking a button.
    connect(m_modules, &QButtonGroup::idClicked, this, &frmFunCus::showModule);

    m_list = MakeControl<QListWidget>(this, "lstFunc");
    m_list->setToolTip(QCoreApplication::translate("frmFunCus", "选择一个函数用以操作"));
    m_list->setMinimumHeight(160);
    // currentRowChanged covers keyboard moves and programmatic selection; itemClicked is needed as
    // well because clicking the row that is already current changes no row, yet must reload boxes
    // the user has edited since.
    connect(m_list, &QListWidget::currentRowChanged, this, &frmFunCus::lstFunc_Click);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstFunc_Click(m_list->row(item)); });

    auto* help = MakeControl<QLabel>(this, "lbHelp", HelpText());
    help->setWordWrap(true);

    m_name = MakeControl<QLineEdit>(this, "txFunCus", QStringLiteral("f"));
    m_letters = MakeControl<QLineEdit>(this, "txLetter", QStringLiteral("x"));
    m_body = MakeControl<QLineEdit>(this, "txFunCusStr", QStringLiteral("g[x]+h[x]"));
    m_name->setMaximumWidth(90);
    m_letters->setMaximumWidth(90);
    auto* definition = new QHBoxLayout;
    definition->setSpacing(4);  // so that the row reads as one formula: f [ x ]= body
    definition->addWidget(m_name);
    definition->addWidget(MakeControl<QLabel>(this, "lbOpen", QStringLiteral("[")));
    definition->addWidget(m_letters);
    definition->addWidget(MakeControl<QLabel>(this, "lbClose", QStringLiteral("]=")));
    definition->addWidget(m_body, 1);

    // The body box is the Greek letter target until another box gets the focus.
    m_greekTarget = new GreekLetterTarget(this);
    m_greekTarget->watch(m_body);
    m_greekTarget->watch(m_name);
    m_greekTarget->watch(m_letters);

    const auto makeButton = [this](const char* name, const QString& text) {
        auto* button = MakeControl<QPushButton>(this, name, text);
        button->setAutoDefault(false);  // Enter in a box must not add or close
        return button;
    };
    m_add = makeButton("cmdAdd", QCoreApplication::translate("frmFunCus", "添加(&A)"));
    m_modify = makeButton("cmdModify", QCoreApplication::translate("frmFunCus", "修改(&E)"));
    m_modify->setToolTip(QCoreApplication::translate("frmFunCus", "修改选中的函数"));
    m_delete = makeButton("cmdDelete", QCoreApplication::translate("frmFunCus", "删除(&D)"));
    m_delete->setToolTip(QCoreApplication::translate("frmFunCus", "删除选中的函数"));
    m_addElla =
        makeButton("cmdAddElla", QCoreApplication::translate("frmFunCus", "加入希腊字母(&E)"));
    auto* exit = makeButton("cmdExit", QCoreApplication::translate("frmFunCus", "关闭"));
    connect(m_add, &QPushButton::clicked, this, [this] { runAddFunc(1); });
    connect(m_modify, &QPushButton::clicked, this, [this] { runAddFunc(2); });
    connect(m_delete, &QPushButton::clicked, this, &frmFunCus::cmdDelete_Click);
    connect(m_addElla, &QPushButton::clicked, this,
            [this] { frmElla::Pick(m_greekTarget->target(), this); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_add, m_modify, m_delete, m_addElla})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(exit);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(MakeControl<QLabel>(this, "lbDefinedIn",
                                          QCoreApplication::translate("frmFunCus", "定义于:")));
    layout->addLayout(moduleGrid);
    layout->addWidget(m_list, 1);
    layout->addWidget(help);
    layout->addLayout(definition);
    layout->addLayout(buttons);
    resize(620, 460);

    // setChecked emits no idClicked, so the list is filled by the explicit showModule call; the
    // dialog therefore opens on the read-only system module.
    m_modules->button(SystemModule)->setChecked(true);
    showModule(SystemModule);
}

// The live list in the context's module slots for the module now shown; changing it changes the
// document directly.
QList<CustomFunction>& frmFunCus::functions() {
    return m_context.modules.module(m_module);
}

void frmFunCus::showModule(int module) {
    m_module = module;
    // Switching modules drops the selection, so modify and delete cannot act on a row number from
    // the previous module.
    m_selected = 0;
    {
        // Blocked so that rebuilding the list cannot emit currentRowChanged and have lstFunc_Click
        // overwrite the boxes midway.
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        for (const CustomFunction& function : functions())
            m_list->addItem(listLine(function));
    }
    // Only the system module is locked; the other three accept add, modify, delete and Greek
    // letters.
    const bool editable = module != SystemModule;
    for (QPushButton* button : {m_add, m_modify, m_delete, m_addElla})
        button->setEnabled(editable);
}

void frmFunCus::lstFunc_Click(int row) {
    // row is -1 when the list was cleared or its current row reset; such rows, and rows past the
    // module's end, leave the selection and the boxes as they were.
    if (row < 0 || row >= functions().size()) return;
    // Kept 1-based for AddFunc and DeleteCustomFunction: row 0 becomes 1.
    m_selected = row + 1;
    const CustomFunction& function = functions()[row];
    m_name->setText(function.Name);
    m_letters->setText(headLetters(function.Head));
    m_body->setText(function.Body);
}

void frmFunCus::runAddFunc(int editMode) {
    AddFuncRequest request{m_module,       editMode,          m_selected,
                           m_name->text(), m_letters->text(), m_body->text()};
    AddFuncResult result = AddFunc(request, m_context.modules, m_context.table, m_context.letters);
    // AddFunc may return a question instead of a result. No ends here with nothing stored; Yes
    // repeats the same request with redefine set, and the second result is the one used.
    if (result.outcome.question) {
        if (!AskDocumentQuestion(*result.outcome.question)) return;
        request.redefine = true;
        result = AddFunc(request, m_context.modules, m_context.table, m_context.letters);
    }
    // ShowDocumentOutcome shows any message and returns false on a refusal. bodyErrorPosition is
    // 1-based with 0 for no position: a value of 3 selects the third character (index 2) of the
    // body box.
    if (!ShowDocumentOutcome(result.outcome)) {
        if (result.bodyErrorPosition > 0) {
            m_body->setFocus();
            m_body->setSelection(result.bodyErrorPosition - 1, 1);
        }
        return;
    }
    m_changed = true;
    // result.index is the 1-based position of the stored function in the shown module, so its row
    // is index - 1.
    const QString line = listLine(functions()[result.index - 1]);
    // A new function is appended and selected; setCurrentRow emits currentRowChanged, so
    // lstFunc_Click points m_selected at it and reloads the boxes from what was stored.
    if (result.appended) {
        m_list->addItem(line);
        m_list->setCurrentRow(m_list->count() - 1);
    } else {
        // A replaced function keeps its row; only the row's text changes.
        m_list->item(result.index - 1)->setText(line);
    }
    m_list->setFocus();
}

void frmFunCus::cmdDelete_Click() {
    // With nothing selected (0) or a selection past the module's end, delete does nothing and asks
    // nothing.
    if (m_selected < 1 || m_selected > functions().size()) return;
    if (!AskDocumentQuestion(DeleteConfirmation)) return;
    DeleteCustomFunction(m_module, m_selected, m_context.modules, m_context.table);
    m_changed = true;
    // Kept blocked to the end so removing the row and clearing the current row do not call
    // lstFunc_Click; the boxes keep the deleted function's text while m_selected returns to 0.
    const QSignalBlocker blocker(m_list);
    // takeItem hands the item over, so it is deleted here.
    delete m_list->takeItem(m_selected - 1);
    m_list->setCurrentRow(-1);
    m_selected = 0;
}

bool frmFunCus::saveExternalModuleAs() {
    QString path = AskModuleSavePath(m_context.modules.ExternalModulePath);
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty()) return false;
    // A name typed without an extension gets the markup form, the first one offered.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".krmx");
    return WriteExternalModuleShown(path, m_context);
}

bool frmFunCus::offerToSave(const QString& question) {
    // Only ModuleDirty == 1 counts as unsaved; any other value lets the command go on without
    // asking.
    if (m_context.modules.ModuleDirty != 1) return true;
    // Yes continues only if the save went through, No continues without saving, and Cancel or any
    // other answer stops the command.
    switch (ShowMessage(question, MessageFlags::YesNoCancel | MessageFlags::IconQuestion)) {
        case MessageAnswer::Yes:
            return saveExternalModuleAs();
        case MessageAnswer::No:
            return true;
        default:
            return false;
    }
}

void frmFunCus::mnFileNew_Click() {
    if (!offerToSave(QCoreApplication::translate("frmFunCus", "保存当前模板吗?"))) return;
    QList<CustomFunction>& external = m_context.modules.module(ExternalModule);
    // An external module that is already empty is left alone, so New on it neither marks the
    // module dirty nor forces a recompile at close.
    if (!external.isEmpty()) {
        external.clear();
        // The module no longer matches its file: a document that refers to it must save it
        // first.
        m_context.modules.ModuleDirty = 1;
        m_changed = true;
    }
    // Shown even when nothing was cleared; showModule is called because setChecked emits no
    // idClicked.
    m_modules->button(ExternalModule)->setChecked(true);
    showModule(ExternalModule);
}

void frmFunCus::mnFileOpen_Click() {
    if (!offerToSave(QCoreApplication::translate("frmFunCus", "保存当前用户模板吗?"))) return;
    // Starts at the external module's current path; an empty answer is a cancel and leaves
    // everything as it was.
    const QString chosen = CurrentDialogService().openFileName(
        OpenTitle(), OpenFilter(), m_context.modules.ExternalModulePath);
    if (chosen.isEmpty()) return;
    // m_changed is set only on a successful read, yet the external module is shown either way,
    // with whatever the context holds afterwards.
    if (ReadExternalModuleShown(withoutQuotes(chosen), m_context)) m_changed = true;
    m_modules->button(ExternalModule)->setChecked(true);
    showModule(ExternalModule);
}

void frmFunCus::mnFileSave_Click() {
    // The result is dropped: a cancelled or refused save leaves nothing to undo here.
    saveExternalModuleAs();
}

void frmFunCus::done(int result) {
    // Records expand custom function calls when they are compiled, so they keep the old
    // bodies until compiled again.
    if (m_changed || m_context.modules.ModuleDirty == 1) {
        // Cleared before recompiling, so a later close of the same dialog recompiles again only
        // after new changes or a still-dirty module.
        m_changed = false;
        ShowDocumentOutcome(
            RecompileExpressionRecords(m_context.table, m_context.modules, m_context.letters));
        // redrawAll is optional; the default empty function is skipped.
        if (m_redrawAll) m_redrawAll();
    }
    QDialog::done(result);
}
