#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;
class QToolButton;

// The manual's window, not modal: the pages in txtHelp with cmdBack, cmdForward and cmdHome
// ("后退", "前进", "主页") and the page's title as the window's. A link to a page or a place
// in the manual is followed in the window; any other address (a web page, mail) goes to the
// desktop through the shell service, and "无法打开链接!" says when the desktop refuses it.
class frmHelp : public QDialog {
public:
    explicit frmHelp(const QUrl& home, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return txtHelp; }

private:
    void txtHelp_AnchorClicked(const QUrl& link);

    QTextBrowser* txtHelp;
    QToolButton* cmdBack;
    QToolButton* cmdForward;
    QToolButton* cmdHome;
};
