#include "window/platform.h"

#include "window/qtext.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace {

// The style's picture for a box's icon; a box without an icon has none.
std::optional<QStyle::StandardPixmap> boxSymbol(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageIcon::None:
        break;
    }
    return std::nullopt;
}

void showBox(std::string_view text, std::optional<QStyle::StandardPixmap> symbol,
             std::string_view title)
{
    const std::unique_ptr<QDialog> box = makeMessageBox(text, symbol, title);
    box->exec();
}

} // namespace

// The toolkit's own message box caps its width by the screen and then wraps, even inside words;
// this box never wraps: its text label is as wide as the text's widest line, and the box takes
// the size its icon, text and button need.
std::unique_ptr<QDialog> makeMessageBox(std::string_view text,
                                        std::optional<QStyle::StandardPixmap> symbol,
                                        std::string_view title)
{
    auto box = std::make_unique<QDialog>();
    box->setObjectName("messageBox");
    box->setWindowTitle(qText(title));
    // A box is never the window whose closing ends the program: at start-up it is the only
    // window on the screen.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    auto* grid = new QGridLayout(box.get());
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(grid->horizontalSpacing() * 2);
    if (symbol) {
        QStyle* style = box->style();
        const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
        auto* picture = new QLabel(box.get());
        picture->setPixmap(style->standardIcon(*symbol, nullptr, box.get()).pixmap(size, size));
        grid->addWidget(picture, 0, 0, Qt::AlignTop);
    }
    // A carriage return in a box text starts a new line.
    auto* label = new QLabel(qText(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), box.get());
    label->setObjectName("messageText");
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    grid->addWidget(label, 0, 1, Qt::AlignVCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box.get());
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
    grid->addWidget(buttons, 1, 0, 1, 2);
    return box;
}

void DesktopPlatform::showMessage(std::string_view text, MessageIcon icon, std::string_view title)
{
    showBox(text, boxSymbol(icon), title);
}

void DesktopPlatform::beep()
{
    QApplication::beep();
}

void DesktopPlatform::showRunTimeError(std::string_view text)
{
    showBox(text, QStyle::SP_MessageBoxCritical, runTimeErrorTitle);
}
