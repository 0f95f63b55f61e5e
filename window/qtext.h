#pragma once

#include <QString>

#include <string_view>

// The card's texts are kept as UTF-8 views; the widgets take them as QString.
inline QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
