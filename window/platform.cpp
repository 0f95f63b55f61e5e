#include "window/platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void showBox(std::string_view text, QMessageBox::Icon icon, std::string_view title)
{
    // A carriage return in a box text starts a new line.
    QMessageBox box(icon, qText(title), qText(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::Ok);
    // A box is never the window whose closing ends the program: at start-up it is the only
    // window on the screen.
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.exec();
}

} // namespace

void DesktopPlatform::showMessage(std::string_view text, MessageIcon icon, std::string_view title)
{
    showBox(text, boxIcon(icon), title);
}

void DesktopPlatform::beep()
{
    QApplication::beep();
}

void DesktopPlatform::showRunTimeError(std::string_view text)
{
    showBox(text, QMessageBox::Critical, runTimeErrorTitle);
}
