#include <QApplication>

#include "table54b/version.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("TABLE 54B");
    QGuiApplication::setDesktopFileName(TABLE54B_APP_ID);  // the desktop entry it belongs to
#ifndef _WIN32
    // On Windows Qt reads it from the program's VERSIONINFO.
    QApplication::setApplicationVersion(TABLE54B_VERSION);
#endif
    window::Form1 form;
    form.show();
    return QApplication::exec();
}
