#pragma once

#include <QGroupBox>

// A frame with a caption, drawn as on the desktop: an etched border whose top line runs through
// the middle of the caption, near the top edge of the frame, so that the frame's children,
// placed from the frame's top left corner, lie inside the border and clear of it.
class CaptionedFrame : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
