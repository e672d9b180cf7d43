// The start-up baseline: the least a Qt 6 program does to show a main
// window with a Japanese text, as the editor shows one.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("LEDドットマトリクス"));
    window.setCentralWidget(new QLabel(QStringLiteral("X方向ドット数"), &window));
    window.resize(841, 592);
    window.show();
    return QApplication::exec();
}
