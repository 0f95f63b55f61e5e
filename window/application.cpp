#include "window/application.h"

#include "computation/resources.h"

#include <QApplication>
#include <QFont>

#include <cstdio>
#include <cstdlib>

void setUpApplication()
{
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Small Fonts", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QApplication::setApplicationName("Vardelin");
}

ToldApplication::ToldApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ToldApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ResourceError& error) {
        m_platform->showRunTimeError(resourceErrorText(error));
        // The program ends here, in the middle of the handler that failed: nothing of it may
        // run on, and no window is taken down in an order the failed handler did not expect.
        endProgram(1);
    }
}

void endProgram(int status)
{
    std::fflush(nullptr);
    std::quick_exit(status);
}

ToldApplication* ToldApplication::instance()
{
    return static_cast<ToldApplication*>(QCoreApplication::instance());
}
