#pragma once

#include <QLineEdit>

// A text box with the single sunken border of the desktop: a two-pixel edge, dark above and to
// the left, light below and to the right, round the text.
class SunkenTextBox : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override;
};
