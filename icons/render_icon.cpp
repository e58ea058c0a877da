// Renders the application's SVG for the icon theme and for the program itself.
// Usage: render_icon SVG SIZE OUTPUT.png
//        render_icon SVG --pixels OUTPUT.cpp SIZE...
// The second form writes the bitmaps as C++ arrays of premultiplied RGBA bytes (see
// icon_bitmaps.h), which the program shows without decoding anything.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

QImage Render(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

bool WritePixels(QSvgRenderer& renderer, const char* path, const std::vector<int>& sizes) {
    QByteArray out =
        "// Drawn by icons/render_icon from table54b.svg at build time.\n"
        "#include \"icons/icon_bitmaps.h\"\n\nnamespace icons {\nnamespace {\n";
    for (int size : sizes) {
        const QImage image =
            Render(renderer, size).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        out += "alignas(4) const unsigned char kPixels" + QByteArray::number(size) + "[] = {";
        for (int y = 0; y < size; ++y) {
            const uchar* line = image.constScanLine(y);
            for (int x = 0; x < size * 4; ++x) {
                out += (x % 16 == 0 ? "\n" : " ") + QByteArray::number(line[x]) + ",";
            }
        }
        out += "};\n";
    }
    out += "}  // namespace\n\nconst IconBitmap kIconBitmaps[] = {";
    for (int size : sizes) {
        out += "{" + QByteArray::number(size) + ", kPixels" + QByteArray::number(size) + "}, ";
    }
    out += "};\nconst std::size_t kIconBitmapCount = " + QByteArray::number(sizes.size()) +
           ";\n\n}  // namespace icons\n";
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool pixels = argc >= 5 && std::strcmp(argv[2], "--pixels") == 0;
    if (argc != 4 && !pixels) {
        std::fputs(
            "usage: render_icon SVG SIZE OUTPUT.png\n"
            "       render_icon SVG --pixels OUTPUT.cpp SIZE...\n",
            stderr);
        return 64;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);  // for the fonts of the drawing's text
    std::vector<int> sizes;
    for (int i = pixels ? 4 : 2; i < (pixels ? argc : 3); ++i) sizes.push_back(std::atoi(argv[i]));
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    for (int size : sizes) {
        if (!renderer.isValid() || size <= 0 || size > 1024) {
            std::fprintf(stderr, "cannot render %s at %d px\n", argv[1], size);
            return 1;
        }
    }
    const char* output = argv[3];
    const bool written =
        pixels ? WritePixels(renderer, output, sizes)
               : Render(renderer, sizes.front()).save(QString::fromLocal8Bit(output), "PNG");
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return 1;
    }
    return 0;
}
