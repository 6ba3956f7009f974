#include "app/function_panel.h"

#include "dialogs/controls.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FunctionPanel::FunctionPanel(QWidget* parent) : QGroupBox(QStringLiteral("函数面板"), parent) {
    setObjectName(QStringLiteral("fraPanel"));
    lstFunc = MakeControl<QListWidget>(this, "lstFunc");
    lstFunc->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFunc->setContextMenuPolicy(Qt::CustomContextMenu);
    fraButtons = MakeControl<QWidget>(this, "fraButtons");
    cmdAdd = MakeControl<QPushButton>(fraButtons, "cmdAdd", QStringLiteral("添加(&A)"));
    cmdModify = MakeControl<QPushButton>(fraButtons, "cmdModify", QStringLiteral("修改(&E)"));
    cmdDelete = MakeControl<QPushButton>(fraButtons, "cmdDelete", QStringLiteral("删除(&D)"));
    cmdHide = MakeControl<QPushButton>(fraButtons, "cmdHide", QStringLiteral("隐藏(&H)"));
    cmdHidePanel =
        MakeControl<QPushButton>(fraButtons, "cmdHidePanel", QStringLiteral("隐藏面板(&Y)"));
    cmdSetFocus =
        MakeControl<QPushButton>(fraButtons, "cmdSetFocus", QStringLiteral("焦点移至画图区(&M)"));

    auto* buttons = new QGridLayout(fraButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(cmdAdd, 0, 0);
    buttons->addWidget(cmdModify, 0, 1);
    buttons->addWidget(cmdDelete, 1, 0);
    buttons->addWidget(cmdHide, 1, 1);
    buttons->addWidget(cmdHidePanel, 2, 0, 1, 2);
    buttons->addWidget(cmdSetFocus, 3, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstFunc, 1);
    layout->addWidget(fraButtons);
}
