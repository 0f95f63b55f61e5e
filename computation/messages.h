#pragma once

#include <array>
#include <string>
#include <string_view>

// Message boxes: a text and a kind, with a single OK button. The kind decides the box's icon
// and title, so the two always travel together. A line break inside a text is a carriage
// return ('\r'); the window shows it as a new line.

enum class MessageKind
{
    Information,
    Warning,
    Notice
};

enum class MessageIcon
{
    None,
    Information,
    Warning
};

struct MessageStyle
{
    MessageKind kind;
    MessageIcon icon;
    std::string_view title;
};

// The icon and title of each kind, in the order of MessageKind.
inline constexpr std::array<MessageStyle, 3> messageStyles = {{
    {MessageKind::Information, MessageIcon::Information, "Information"},
    {MessageKind::Warning, MessageIcon::Warning, "Warning"},
    {MessageKind::Notice, MessageIcon::None, "Notice"},
}};

constexpr const MessageStyle& messageStyle(MessageKind kind)
{
    return messageStyles[static_cast<std::size_t>(kind)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < messageStyles.size(); ++i) {
            if (messageStyles[i].kind != static_cast<MessageKind>(i))
                return false;
        }
        return true;
    }(),
    "messageStyles follows the order of MessageKind");

class MessageSink
{
public:
    virtual ~MessageSink() = default;
    // Shows the box of that kind and returns when the user has closed it.
    void showMessage(std::string_view text, MessageKind kind)
    {
        const MessageStyle& style = messageStyle(kind);
        showMessage(text, style.icon, style.title);
    }

protected:
    // What a sink implements: showing the box with the icon and title of its kind.
    virtual void showMessage(std::string_view text, MessageIcon icon, std::string_view title) = 0;
};
