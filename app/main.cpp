#include <QApplication>

#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("TABLE 54B");
    QApplication::setApplicationVersion("2.1.0");
    window::Form1 form;
    form.show();
    return QApplication::exec();
}
