/*
 * Creates the application, starts the card window and returns the event loop's exit code.
 */
#include "window/application.h"
#include "window/frmback.h"

int main(int argc, char** argv)
{
    ToldApplication app(argc, argv);
    setUpApplication();
    startCardWindow(app.platform());
    return app.exec();
}
