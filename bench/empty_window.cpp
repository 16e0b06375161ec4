// What the filler's start is measured against: an empty main window, maximised as the filler's is, in the colour that
// the benchmark looks for.

#include <QApplication>
#include <QMainWindow>

#include "bench/suite/long_form.h"

int main(int argc, char** argv) {
    using namespace platform;
    const QApplication application(argc, argv);
    QMainWindow window;
    QPalette palette;
    palette.setColor(QPalette::Window,
                     QColor(redOf(bench::bandColor), greenOf(bench::bandColor), blueOf(bench::bandColor)));
    window.setPalette(palette);
    window.showMaximized();
    return QApplication::exec();
}
