#include "window/application.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    QMainWindow window;
    window.show();
    return app.exec();
}
