// The yardstick for the game's start-up: an empty Qt main window of the
// game's size with a menu bar, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    for (const char *title : {"&File", "&Options", "&View", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    window.setGeometry(3, 3, 762, 575);
    window.show();
    return QApplication::exec();
}
