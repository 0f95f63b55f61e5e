#pragma once

#include <QColor>
#include <QFont>

class QWidget;
struct ControlEntry;
struct ControlFont;
enum class ControlKind;

// Makes the control of one row of the control table inside its container: the widget of its
// kind with its caption, the row's name as its object and accessible name, its place and size,
// font, tooltip, colours of the user's scheme and stored visibility. A card field starts with
// the card's initial text.
QWidget* makeControl(const ControlEntry& entry, QWidget* container);

// A font of the table, its size in points turned into pixels at 96 dots per inch.
QFont controlFont(const ControlFont& font);

// The background of a graphical button is its face; of any other control, what is drawn behind
// its text.
void setBackColour(QWidget* widget, const QColor& colour);

// Whether Tab visits controls of this kind.
bool takesFocus(ControlKind kind);
