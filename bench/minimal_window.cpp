// The toolkit's floor for a whole process: one window of the catalogue's client size in one
// flat colour, ended by closing it. For the benchmark only.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(1272, 773);
    window.show();
    return app.exec();
}
