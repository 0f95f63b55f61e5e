#include "window/platform.h"

#include "window/qtext.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>

#include <algorithm>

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

// A message box wraps a long text on its own; the box's lines are to break only where the text
// starts a new line. A spacer as wide as the widest line under the text's column keeps the box
// from wrapping narrower than that.
void keepLinesWhole(QMessageBox& box, const QString& text)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !label)
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    grid->addItem(new QSpacerItem(widest + 2 * label->margin() + 8, 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), column, 1, columnSpan);
}

void showBox(std::string_view text, QMessageBox::Icon icon, std::string_view title)
{
    // A carriage return in a box text starts a new line.
    const QString lines = qText(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, qText(title), lines, QMessageBox::Ok);
    keepLinesWhole(box, lines);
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
