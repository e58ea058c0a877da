// Renders the calculator window after the typical calculation to a PNG file, for the README.
// Usage: form1_screenshot OUTPUT.png
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: form1_screenshot OUTPUT.png\n", stderr);
        return 2;
    }
    window::Form1 form;
    form.show();
    form.findChild<QLineEdit*>("Text1")->setText("120");
    form.findChild<QComboBox*>("Combo2")->setEditText("25.0");
    form.findChild<QComboBox*>("Combo1")->setEditText("0.8500");
    QTest::mouseClick(form.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QApplication::processEvents();
    const QImage image = form.grab().toImage();
    // Without a usable font Qt draws nothing and says nothing: refuse a blank picture.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    }
    if (dark < 500) {
        std::fprintf(stderr, "the window rendered without text (%d dark pixels)\n", dark);
        return 1;
    }
    if (!image.save(argv[1], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
