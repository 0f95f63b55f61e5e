#pragma once

#include <QColor>
#include <QPushButton>

// A command button drawn with its own background colour. Once it has a face colour it is
// painted flat in exactly that colour, inside a thin dark edge, with its caption (the access
// key underlined where the style underlines it) and, while it has the focus, a dotted focus
// frame in the caption's colour; pressed, the edge thickens and the caption moves by a pixel.
// Until it has a colour it is drawn as the style draws any button.
class GraphicalButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    // Also the palette's button colour, so the face reads the same wherever it is asked for.
    void setFaceColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_face;
};
