// The limit of bench/startup: a bare Qt Widgets program that shows a main window of the
// window program's designed size with the same menu bar and nothing else. Like the window
// program's start-up probe (startup_probe.cpp), it prints "painted" on stdout once its first
// picture has been painted and flushed.

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "painted_report.h"

#include <initializer_list>

namespace {

// Items of one menu; "-" is a separator, a caption ending in ">" opens an empty submenu.
void addMenu(QMenuBar* bar, const char16_t* title, std::initializer_list<const char16_t*> items) {
    QMenu* menu = bar->addMenu(QString::fromUtf16(title));
    for (const char16_t* item : items) {
        QString caption = QString::fromUtf16(item);
        if (caption == u"-")
            menu->addSeparator();
        else if (caption.endsWith(u'>'))
            menu->addMenu(caption.chopped(1))->addAction(QStringLiteral("最近的文件"));
        else
            menu->addAction(caption);
    }
}

class PaintProbe : public QObject {
public:
    explicit PaintProbe(QWidget* watched) : m_watched(watched) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_watched && event->type() == QEvent::Paint) {
            m_watched->removeEventFilter(this);
            ReportPaintedWhenFlushed(this);
        }
        return false;
    }

private:
    QWidget* m_watched;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    addMenu(bar, u"文件(&F)",
            {u"打开函数(&O)...", u"重新打开(&R)>", u"保存函数(&S)...", u"-", u"打印设置(&U)...",
             u"打印(&P)", u"-", u"退出(&X)\tAlt+F4"});
    addMenu(bar, u"函数(&U)",
            {u"显示函数面板(&M)\tSpace", u"-", u"全部清除(&C)", u"添加(&A)>", u"-",
             u"自定义函数(&Z)...", u"使用外部自定义函数文件(&U)"});
    addMenu(bar, u"图像(&P)", {u"复制图像到剪贴板(&C)", u"导出图像(&E)..."});
    addMenu(bar, u"视图(&V)",
            {u"放大图像(&I)\t+ =", u"缩小图像(&O)\t-", u"切换坐标系(&A)", u"坐标平面复位(&R)\t0",
             u"-", u"工具栏(&T)", u"状态栏(&S)"});
    addMenu(bar, u"工具(&T)",
            {u"普通计算器(&C)...", u"函数计算器(&D)...", u"线性解析几何工具集(&G)...", u"-",
             u"综合设置(&S)..."});
    addMenu(bar, u"帮助(&H)",
            {u"内容(&C)...", u"更新日志(&N)...", u"日积月累(&T)...", u"-", u"检查更新(&U)",
             u"关于(&A)..."});

    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    PaintProbe probe(central);
    central->installEventFilter(&probe);
    window.resize(960, 680);
    window.show();
    return QApplication::exec();
}
