#pragma once

#include "computation/messages.h"

#include <QStyle>

#include <memory>
#include <optional>
#include <string_view>

class QDialog;

// What the card window needs of the desktop beyond its widgets: message boxes, the system
// beep and the box that reports an error the program cannot recover from. Every box and beep
// goes through one Platform, so tests can record them instead of blocking on a modal box.
class Platform : public MessageSink
{
public:
    virtual void beep() = 0;
    // The box shown just before the program ends on an error it cannot go on from.
    virtual void showRunTimeError(std::string_view text)
    {
        showMessage(text, MessageIcon::Warning, runTimeErrorTitle);
    }

    static constexpr std::string_view runTimeErrorTitle = "Vardelin";
};

// The real desktop: modal message boxes with one OK button and the toolkit's beep.
class DesktopPlatform : public Platform
{
public:
    void showMessage(std::string_view text, MessageIcon icon, std::string_view title) override;
    void beep() override;
    void showRunTimeError(std::string_view text) override;
};

// The box the desktop shows a message in, ready to be shown: the style's picture of its icon, the
// text in exactly the lines it has (a carriage return starts a new line, nothing else does) and one
// OK button.
std::unique_ptr<QDialog> makeMessageBox(std::string_view text,
                                        std::optional<QStyle::StandardPixmap> symbol,
                                        std::string_view title);
