/*
 * Builds the widgets of the window from rows of the control table. makeControl has newWidget
 * choose the class and set what depends on the kind, then applies what all kinds share: name,
 * geometry, font, tool tip, colours and visibility. Colours are looked up in the new widget's own
 * palette and written back to it one role at a time. The caller's container becomes the Qt parent,
 * and so the owner, of each widget.
 */
#include "window/controlfactory.h"

#include "computation/carddefaults.h"
#include "pictures/pictures.h"
#include "window/captionedframe.h"
#include "window/cardtexts.h"
#include "window/controltable.h"
#include "window/graphicalbutton.h"
#include "window/picturebox.h"
#include "window/qtext.h"
#include "window/sunkentextbox.h"
#include "window/tabstrip.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <limits>
#include <optional>

namespace {

// The colours of the user's scheme, taken from the toolkit's palette. The scroll bar and the
// active border are a light grey of the scheme, the inactive border its lightest shade; the
// desktop, used only for text, is the scheme's window text.
QColor systemColour(SystemColour colour, const QPalette& palette)
{
    switch (colour) {
    case SystemColour::ScrollBar:
    case SystemColour::ActiveBorder:
        return palette.color(QPalette::Midlight);
    case SystemColour::Desktop:
        return palette.color(QPalette::WindowText);
    case SystemColour::WindowBackground:
        return palette.color(QPalette::Base);
    case SystemColour::WindowText:
        return palette.color(QPalette::Text);
    case SystemColour::InactiveBorder:
        return palette.color(QPalette::Light);
    case SystemColour::ButtonFace:
        return palette.color(QPalette::Button);
    // White is fixed, whatever the user's scheme is.
    case SystemColour::White:
        return Qt::white;
    case SystemColour::None:
        break;
    }
    // None ends here as an invalid QColor; makeControl tests for None first, so it never sets that
    // on a widget.
    return {};
}

// Changes one role in a copy of the widget's current palette, so a colour set earlier survives:
// makeControl sets the background first and the foreground after it.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

Qt::Alignment horizontal(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QImage builtInPicture(BuiltInPicture picture)
{
    switch (picture) {
    case BuiltInPicture::CardFront:
        return cardFrontPicture();
    case BuiltInPicture::CardBack:
        return cardBackPicture();
    case BuiltInPicture::Logo:
        return logoPicture();
    case BuiltInPicture::None:
        break;
    }
    // None gives a null image.
    return {};
}

// A card field starts with the card's initial text; any other text box with its caption.
std::string_view initialTextOf(const ControlEntry& entry)
{
    // The name decides, not the kind of row: a name that fieldFromName does not know falls back to
    // the caption.
    const std::optional<Field> field = fieldFromName(entry.name);
    return field ? initialText(*field) : entry.caption;
}

QWidget* newWidget(const ControlEntry& entry, QWidget* container)
{
    switch (entry.kind) {
    case ControlKind::TabStrip: {
        auto* strip = new TabStrip(container);
        // The order of these calls fixes the tab indexes: the card is 0, the checklist 1.
        strip->addTab(qText(cardtexts::cardTab));
        strip->addTab(qText(cardtexts::checklistTab));
        return strip;
    }
    case ControlKind::Frame: {
        auto* frame = new QFrame(container);
        frame->setFrameStyle((entry.flags & PlainBorder) ? QFrame::Box | QFrame::Plain
                                                         : QFrame::NoFrame);
        return frame;
    }
    case ControlKind::GroupFrame:
        return new CaptionedFrame(qText(entry.caption), container);
    case ControlKind::TextBox: {
        const QString text = qText(initialTextOf(entry));
        // Both branches yield a QLineEdit pointer, so the settings below apply to either class.
        auto* box = (entry.flags & SunkenBorder) ? new SunkenTextBox(text, container)
                                                 : new QLineEdit(text, container);
        // QLineEdit would otherwise stop at 32767 characters.
        box->setMaxLength(std::numeric_limits<int>::max()); // a field has no length limit
        // The same flag that picks the class also switches the frame, so a box without it is drawn
        // with no border.
        box->setFrame(entry.flags & SunkenBorder);
        box->setAlignment(horizontal(entry.alignment) | Qt::AlignVCenter);
        return box;
    }
    case ControlKind::PictureBox:
        return new PictureBox(container);
    case ControlKind::DropDownList:
        return new QComboBox(container);
    case ControlKind::Button:
        // setBackColour later recognises this class and colours it in its own way.
        if (entry.flags & Graphical)
            return new GraphicalButton(qText(entry.caption), container);
        return new QPushButton(qText(entry.caption), container);
    case ControlKind::Label: {
        auto* label = new QLabel(qText(entry.caption), container);
        // Label text starts at the top of its rectangle, while text box text is centred
        // vertically.
        label->setAlignment(horizontal(entry.alignment) | Qt::AlignTop);
        label->setWordWrap(entry.flags & WordWrap);
        return label;
    }
    case ControlKind::Picture: {
        auto* label = new QLabel(container);
        label->setPixmap(QPixmap::fromImage(builtInPicture(entry.picture)));
        return label;
    }
    }
    // makeControl uses the result without testing it, so a new kind needs its own case above.
    return nullptr;
}

} // namespace

QWidget* makeControl(const ControlEntry& entry, QWidget* container)
{
    QWidget* widget = newWidget(entry, container);
    const QString name = qText(entry.name);
    widget->setObjectName(name);
    widget->setAccessibleName(name);
    QSize size(twipsToPixels(entry.width), twipsToPixels(entry.height));
    // The size hint comes from the pixmap, which newWidget has already set; the row's width and
    // height are ignored for a picture.
    if (entry.kind == ControlKind::Picture)
        size = widget->sizeHint(); // a picture always shows at its natural size
    widget->setGeometry(QRect(QPoint(twipsToPixels(entry.left), twipsToPixels(entry.top)), size));
    // An empty family leaves the widget with the font it inherits from its container.
    if (!entry.font.family.empty())
        widget->setFont(controlFont(entry.font));
    if (!entry.toolTip.empty())
        widget->setToolTip(qText(entry.toolTip));
    if (entry.background != SystemColour::None)
        setBackColour(widget, systemColour(entry.background, widget->palette()));
    // The widget is asked for its role because kinds differ in the one they draw text with: a
    // label uses WindowText, a line edit Text.
    if (entry.foreground != SystemColour::None)
        setColour(widget, widget->foregroundRole(),
                  systemColour(entry.foreground, widget->palette()));
    // A child hidden explicitly stays hidden when its window is shown; without this call it would
    // appear together with its parent.
    if (entry.flags & StoredHidden)
        widget->hide();
    return widget;
}

QFont controlFont(const ControlFont& font)
{
    QFont result(qText(font.family));
    // A size in pixels keeps the text in proportion to the geometry, which is in pixels too; a
    // point size would vary with the screen's resolution setting.
    result.setPixelSize(pointsToPixels(font.points));
    result.setBold(font.bold);
    return result;
}

void setBackColour(QWidget* widget, const QColor& colour)
{
    // This test comes first because a graphical button takes its colour as a face colour; its
    // palette and fill setting stay untouched.
    if (auto* button = dynamic_cast<GraphicalButton*>(widget)) {
        button->setFaceColour(colour);
        return;
    }
    setColour(widget, widget->backgroundRole(), colour);
    // Other widgets, such as labels, let the container show through unless they fill their
    // background. A push button is painted by the style, and a fill would also colour the area
    // around its outline.
    if (!qobject_cast<QPushButton*>(widget))
        widget->setAutoFillBackground(true);
}

bool takesFocus(ControlKind kind)
{
    switch (kind) {
    case ControlKind::TabStrip:
    case ControlKind::TextBox:
    case ControlKind::PictureBox:
    case ControlKind::DropDownList:
    case ControlKind::Button:
        return true;
    // Frames, group frames, labels and pictures end here, as does any kind not listed above.
    default:
        return false;
    }
}
