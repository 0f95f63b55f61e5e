#pragma once

#include <string>
#include <string_view>

// Message boxes: a text, an icon and a title, with a single OK button. A line break inside a
// text is a carriage return ('\r'); the window shows it as a new line.

enum class MessageIcon
{
    None,
    Information,
    Warning
};

class MessageSink
{
public:
    virtual ~MessageSink() = default;
    // Shows the box and returns when the user has closed it.
    virtual void showMessage(std::string_view text, MessageIcon icon, std::string_view title) = 0;
};
