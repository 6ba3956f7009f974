/*
 * Builds the panel's child widgets and their layout: a single-selection list over a frame of six
 * buttons. All captions are translated in the "frmMain" context, the same one the window's menus
 * use, so the panel needs no translation context of its own.
 */
#include "app/function_panel.h"

#include "dialogs/controls.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FunctionPanel::FunctionPanel(QWidget* parent)
    : QGroupBox(QCoreApplication::translate("frmMain", "函数面板"), parent) {
    setObjectName(QStringLiteral("fraPanel"));
    lstFunc = MakeControl<QListWidget>(this, "lstFunc");
    // At most one row can be selected, so the selected record is always one row or none.
    lstFunc->setSelectionMode(QAbstractItemView::SingleSelection);
    // A right click on the list emits customContextMenuRequested instead of showing Qt's default
    // menu, leaving the window to decide what pops up.
    lstFunc->setContextMenuPolicy(Qt::CustomContextMenu);
    fraButtons = MakeControl<QWidget>(this, "fraButtons");
    cmdAdd = MakeControl<QPushButton>(fraButtons, "cmdAdd",
                                      QCoreApplication::translate("frmMain", "添加(&A)"));
    cmdModify = MakeControl<QPushButton>(fraButtons, "cmdModify",
                                         QCoreApplication::translate("frmMain", "修改(&E)"));
    cmdDelete = MakeControl<QPushButton>(fraButtons, "cmdDelete",
                                         QCoreApplication::translate("frmMain", "删除(&D)"));
    cmdHide = MakeControl<QPushButton>(fraButtons, "cmdHide",
                                       QCoreApplication::translate("frmMain", "隐藏(&H)"));
    cmdHidePanel = MakeControl<QPushButton>(fraButtons, "cmdHidePanel",
                                            QCoreApplication::translate("frmMain", "隐藏面板(&Y)"));
    cmdSetFocus = MakeControl<QPushButton>(
        fraButtons, "cmdSetFocus", QCoreApplication::translate("frmMain", "焦点移至画图区(&M)"));

    auto* buttons = new QGridLayout(fraButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(cmdAdd, 0, 0);
    buttons->addWidget(cmdModify, 0, 1);
    buttons->addWidget(cmdDelete, 1, 0);
    buttons->addWidget(cmdHide, 1, 1);
    // The two panel-level buttons span both columns, in rows 2 and 3, below the 2×2 grid of add,
    // modify, delete and hide.
    buttons->addWidget(cmdHidePanel, 2, 0, 1, 2);
    buttons->addWidget(cmdSetFocus, 3, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the list all the spare height; the button frame keeps its size hint.
    layout->addWidget(lstFunc, 1);
    layout->addWidget(fraButtons);
}
