// The calculator's start-up as the program makes it (app/main.cpp: the application, Form1,
// shown), timed to its first expose by scripts/startup_ratio.py.
#include <QApplication>

#include "first_expose.h"
#include "qt/deferred_icon_style.h"
#include "table54b/version.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("TABLE 54B");
    QApplication::setApplicationVersion(TABLE54B_VERSION);
    qt::UseDeferredIconStyle();
    window::Form1 form;
    bench::FirstExpose first;
    first.Watch(form);
    form.show();
    return QApplication::exec();
}
