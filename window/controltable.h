#pragma once

#include <span>
#include <string_view>

// The controls of the main window as data: one row per control gives everything the window
// is built from. Places and sizes are in twips, 15 to a pixel at 96 dots per inch; a place is
// the top left corner within the container's client area.

enum class ControlKind
{
    TabStrip,
    Frame,      // no caption
    GroupFrame, // a frame with a caption
    TextBox,
    PictureBox,
    DropDownList,
    Button,
    Label,
    Picture,
};

// Colours that follow the user's colour scheme, by the roles of the card's desktop, plus the
// fixed white of the slope box. None keeps the toolkit's usual colour for the kind.
enum class SystemColour
{
    None,
    ScrollBar,
    Desktop,
    WindowBackground,
    WindowText,
    ActiveBorder,
    InactiveBorder,
    ButtonFace,
    White,
};

enum class Alignment
{
    Left,
    Centre,
    Right
};

enum class BuiltInPicture
{
    None,
    CardFront,
    CardBack,
    Logo
};

struct ControlFont
{
    std::string_view family; // empty: the control keeps its container's font
    double points = 0;
    bool bold = false;
};

enum ControlFlag : unsigned
{
    NoFlags = 0,
    StoredHidden = 1,
    SunkenBorder = 2, // a text box drawn with its single sunken edge
    PlainBorder = 4,  // a frame drawn with a plain line round it
    WordWrap = 8,     // a label whose caption wraps within its box
    Graphical = 16,   // a button drawn with its own background colour
};

inline constexpr int noTabIndex = -1;

struct ControlEntry
{
    std::string_view name;
    ControlKind kind;
    std::string_view container; // empty: the window's client area
    int left, top, width, height;
    std::string_view caption; // the caption, or a text box's initial text; a card field
                              // starts with the card's initial text instead
    ControlFont font;
    Alignment alignment;
    int tabIndex;
    std::string_view toolTip;
    SystemColour background;
    SystemColour foreground;
    BuiltInPicture picture;
    unsigned flags;
};

// Every control of the main window; a container comes before the controls it holds.
std::span<const ControlEntry> controlTable();

// Twips to pixels at 96 dots per inch, and a font size in points to pixels at 96 dots per
// inch, so that a field's text fits its box whatever resolution the screen reports.
int twipsToPixels(int twips);
int pointsToPixels(double points);
