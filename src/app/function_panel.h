#pragma once

#include <QGroupBox>

class QListWidget;
class QPushButton;
class QWidget;

// "函数面板": the function list lstFunc above the button frame with cmdAdd, cmdModify,
// cmdDelete, cmdHide, cmdHidePanel and cmdSetFocus. The panel only holds the controls; the
// window connects them to its commands.
class FunctionPanel : public QGroupBox {
public:
    explicit FunctionPanel(QWidget* parent = nullptr);

    // The panel's width when it is shown: 3615 twips.
    static constexpr int WidthTwips = 3615;

    QListWidget* lstFunc;
    QWidget* fraButtons;
    QPushButton* cmdAdd;
    QPushButton* cmdModify;
    QPushButton* cmdDelete;
    QPushButton* cmdHide;
    QPushButton* cmdHidePanel;
    QPushButton* cmdSetFocus;
};
