// The floor for the calculator's start-up: the cheapest Qt Widgets program that shows a
// main window with one label, started and timed the same way (scripts/startup_ratio.py).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "first_expose.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel("TABLE 54B", &window));
    bench::FirstExpose first;
    first.Watch(window);
    window.show();
    return QApplication::exec();
}
