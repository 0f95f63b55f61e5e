/*
 * Holds the layout of the main window as a constant array of rows and hands it out as a read-only
 * span, together with the two conversions to pixels for places and font sizes. Small constexpr
 * helpers turn the values that differ between controls into full ControlEntry rows, so nothing has
 * to be set up when the program starts. FrmBack walks the rows from first to last, looks up a
 * row's container by name and has makeControl() build the widget. The order of the rows, the
 * spelling of the names and the tab indexes are therefore things the window depends on.
 */
#include "window/controltable.h"

#include <array>
#include <cmath>

namespace {

using K = ControlKind;
using C = SystemColour;
using A = Alignment;
using P = BuiltInPicture;

// The empty family marks a row without a font of its own. Pictures and plain frames carry it and
// so keep the font of their container, in the end that of the client area.
constexpr ControlFont noFont{};
// The sizes in this list are multiples of 0.75 points, which is one pixel at 96 dots per inch, so
// pointsToPixels() has nothing to round: 8.25 points are 11 pixels, 14.25 are 19. A size off that
// grid, such as 10 points, would go from 13.33 to 13.
constexpr ControlFont cardField{"Comic Sans MS", 8.25, true};
constexpr ControlFont cardResult{"Comic Sans MS", 14.25, false};
// Used by picVMCG alone, whose box of 855 twips, or 57 pixels, has to hold two values: 17 pixels
// high instead of the 19 of cardResult.
constexpr ControlFont cardGroundSpeed{"Comic Sans MS", 12.75, false};
constexpr ControlFont arial9{"Arial", 9, false};
constexpr ControlFont arial825{"Arial", 8.25, false};
constexpr ControlFont arial975Bold{"Arial", 9.75, true};
constexpr ControlFont arial12{"Arial", 12, false};
constexpr ControlFont sans825{"MS Sans Serif", 8.25, false};
// Nine pixels high, for the two unit indicators, whose boxes are 25 pixels wide and 18 high.
constexpr ControlFont smallBold{"Small Fonts", 6.75, true};
// The right checklist column uses this font and the left one arial9; the faces differ, but both
// come to 12 pixels.
constexpr ControlFont times9{"Times New Roman", 9, false};

// clang-format off
// One row per control. The helpers below fill in what every control of a kind shares, so that
// each row shows only what sets its control apart.

// A condition or result text box of the card: flat, no border, window colours. Its initial
// text is the card's.
constexpr ControlEntry field(std::string_view name, int left, int top, int width, int height,
                            ControlFont font, Alignment alignment, int tabIndex,
                            std::string_view toolTip = {},
                            SystemColour background = C::WindowBackground)
{
    // The values go by position, in the order of ControlEntry's members. Left, top, width and
    // height are four ints in a row, so swapping two of them still compiles and misplaces the
    // control. A change to the order of the members has to be followed here, in the other helpers
    // and in the TabStrip1 row.
    return {name, K::TextBox, "Frame1", left, top, width, height, {}, font, alignment, tabIndex,
            toolTip, background, C::WindowText, P::None, NoFlags};
}

// A result picture box of the card: printed from its top left corner, window colours.
constexpr ControlEntry printed(std::string_view name, int left, int top, int width, int height,
                              ControlFont font, int tabIndex, std::string_view toolTip = {})
{
    // FrmBack tells a picture box from a text box by its type and prints to it line by line, so a
    // result that can take several lines needs this helper and not field().
    return {name, K::PictureBox, "Frame1", left, top, width, height, {}, font, A::Left,
            tabIndex, toolTip, C::WindowBackground, C::WindowText, P::None, NoFlags};
}

// The container is a parameter because the logo stands on both pages, as imgLogo in Frame1 and
// imgLogo_2 in frmChecklist. The names have to differ, since controls are looked up by name over
// the whole window.
constexpr ControlEntry picture(std::string_view name, std::string_view container, int left,
                              int top, int width, int height, BuiltInPicture shows)
{
    // FrmBack picks the controls for the tab order by kind and not by this number. A picture let
    // in by its kind would sort ahead of txtPA, which has 0.
    return {name, K::Picture, container, left, top, width, height, {}, noFont, A::Left,
            noTabIndex, {}, C::None, C::None, shows, NoFlags};
}

// The two pages share one rectangle: 120, 480, 12855 by 7455 twips are 8, 32, 857 by 497 pixels,
// which leaves 8 pixels of the tab strip's 873 by 537 at the left, right and bottom. As one covers
// the other, frmChecklist is stored hidden.
constexpr ControlEntry frame(std::string_view name, std::string_view container, int left, int top,
                            int width, int height, int tabIndex, unsigned flags = NoFlags)
{
    return {name, K::Frame, container, left, top, width, height, {}, noFont, A::Left, tabIndex,
            {}, C::None, C::None, P::None, flags};
}

// Controls inside count their place from this frame's corner and move with it: cmdCompute at 120,
// 360 in a frame at 120, 2040 lies at 240, 2400 of Frame1, or 16, 160 in pixels.
constexpr ControlEntry groupFrame(std::string_view name, std::string_view container, int left,
                                 int top, int width, int height, std::string_view caption,
                                 int tabIndex)
{
    return {name, K::GroupFrame, container, left, top, width, height, caption, arial9, A::Left,
            tabIndex, {}, C::None, C::None, P::None, NoFlags};
}

// The defaults give a plain button in the toolkit's colours. A row that names a background also
// passes Graphical, the flag that has a button drawn in its own colour. A flag without a colour,
// as for cmdQuit2, needs C::None before it.
constexpr ControlEntry button(std::string_view name, std::string_view container, int left, int top,
                             int width, int height, std::string_view caption, int tabIndex,
                             SystemColour background = C::None, unsigned flags = NoFlags)
{
    return {name, K::Button, container, left, top, width, height, caption, arial9, A::Centre,
            tabIndex, {}, background, C::None, P::None, flags};
}

// The row holds no entries. FrmBack::fillLists() adds them by the names cmboTEMP, cmboWEIGHT and
// cmboPageSelect, so a row renamed here has to be renamed there and in weightUnit() or
// temperatureUnit() too.
constexpr ControlEntry list(std::string_view name, std::string_view container, int left, int top,
                           int width, int height, ControlFont font, int tabIndex)
{
    return {name, K::DropDownList, container, left, top, width, height, {}, font, A::Left,
            tabIndex, {}, C::None, C::None, P::None, NoFlags};
}

// FrmBack puts labels behind the other controls of their container. Label1 relies on that: it has
// the same rectangle as cmdAPPLY and can be read just while that button is hidden.
constexpr ControlEntry label(std::string_view name, std::string_view container, int left, int top,
                            int width, int height, std::string_view caption, ControlFont font,
                            Alignment alignment, int tabIndex, unsigned flags = NoFlags)
{
    return {name, K::Label, container, left, top, width, height, caption, font, alignment,
            tabIndex, {}, C::None, C::None, P::None, flags};
}

// A text box of the strip below the card pictures, on the button face.
constexpr ControlEntry stripBox(std::string_view name, int left, int top, int width, int height,
                               ControlFont font, Alignment alignment, int tabIndex,
                               unsigned flags = NoFlags)
{
    // These boxes lie two frames deep, so the offsets add up: txtTempIndicator at 9600, 180 in
    // Frame2 lies at 11760, 7020 of Frame1.
    return {name, K::TextBox, "Frame2", left, top, width, height, {}, font, alignment, tabIndex,
            {}, C::ButtonFace, C::None, P::None, flags};
}

// A checklist column: window background, its own text colour.
constexpr ControlEntry column(std::string_view name, int left, ControlFont font, int tabIndex,
                             SystemColour text)
{
    // The fixed top and size keep the two columns level and equal. They run from 2280 to 7455 and
    // from 7680 to 12855, which is exactly the width of frmChecklist, so a wider right column
    // would be cut off.
    return {name, K::PictureBox, "frmChecklist", left, 360, 5175, 6975, {}, font, A::Left,
            tabIndex, {}, C::WindowBackground, text, P::None, NoFlags};
}

// A container's row stands before the rows that name it, because it is looked up among the widgets
// already made. Names are unique, and the name of a card field ties its widget to that Field. The
// tab indexes run from 0 to 60 without a duplicate; the sort in setTabOrder() is not stable, so
// two equal ones would have no defined order. They do not follow the rows: txtOPERWT has 46 and
// comes long after its neighbour txtFUELWT with 8.
constexpr std::array controls = {
    // The tab strip fills the window; the two pages lie in front of its client area.
    ControlEntry{"TabStrip1", K::TabStrip, {}, 0, 0, 13095, 8055, {}, arial12, A::Left, 11, {},
                C::None, C::None, P::None, NoFlags},
    frame("Frame1",       {}, 120, 480, 12855, 7455, 12),
    frame("frmChecklist", {}, 120, 480, 12855, 7455, 47, StoredHidden),

    // TOLD Card page: the pictures.
    picture("imgTOLDFront", "Frame1", 2160, 240, 5190, 6615, P::CardFront),
    picture("imgTOLDBack",  "Frame1", 7440, 240, 5190, 6615, P::CardBack),
    picture("imgLogo",      "Frame1",  240, 240, 1680, 1710, P::Logo),

    // The conditions over the card back.
    field("txtPA",       8520,  795, 1215, 240, cardField, A::Centre,  0,
          "Pressure altitude of the airfield. Entered value will be rounded to a value of 0 ft, "
          "1000 ft, 2000 ft, 3000 ft or 4000 ft."),
    field("txtOAT",      8520, 1080, 1335, 240, cardField, A::Centre,  1,
          "Outside Air Temperature. For this application valid range is -40 to 43 degrees "
          "Celsius"),
    field("txtHDG",      8520, 1380, 1335, 240, cardField, A::Centre,  2, "Runway heading"),
    field("txtLENGTH",   8520, 1680, 1335, 240, cardField, A::Centre,  3,
          "Runway length. Valid range is 1500 to 15000 feet"),
    field("txtRCR",      8520, 1965, 1335, 240, cardField, A::Centre,  4,
          "Runway Condition Rating / Runway Surface Covering. See Help for details"),
    field("txtSlope",    8520, 2235, 1335, 270, cardField, A::Centre,  5,
          "Runway Slope. Valid range is -3 to 3 degrees", C::White),
    field("txtWINDDIR", 11160,  840,  375, 195, cardField, A::Centre,  6, "Wind Direction"),
    field("txtWINDVAL", 11880,  840,  375, 195, cardField, A::Centre,  7, "Wind Speed in knots"),
    field("txtOPERWT",  11040, 1110, 1455, 240, cardField, A::Centre, 46,
          "Aircraft Operating Weight (no fuel or cargo)"),
    field("txtFUELWT",  11160, 1395, 1215, 240, cardField, A::Centre,  8, "Fuel Weight"),
    field("txtCARGOWT", 11040, 1680, 1455, 240, cardField, A::Centre,  9, "Cargo Weight"),
    field("txtGRWT",    11280, 2010,  975, 240, cardField, A::Centre, 38,
          "Gross Weight (sum of the three values above)"),

    // The computations on the card back.
    printed("picTRQ", 10440, 3000, 1215, 375, cardResult, 40,
            "Predicted Torque. If not achieved, investigate prior to departure"),
    field("txtTOF",   10320, 3435, 1215, 405, cardResult, A::Centre, 37,
          "Used for various performance calulations"),
    field("txtCFL",   10440, 3900,  975, 345, cardResult, A::Centre, 39,
          "Available runway must exceed CFL. If not,the aircraft has to be unloaded to achieve "
          "at least AVAIL=CFL"),

    // The results on the card front.
    printed("picTRQCopy",   3240,  600, 1455, 375, cardResult,      36),
    printed("picVMCG",      6360,  600,  855, 375, cardGroundSpeed, 35,
            "First value for effective nose wheel steering. Second value for steering "
            "ineffective (wet/icy runway)"),
    printed("picVMCA",      2880, 1515,  735, 375, cardResult,      34),
    printed("picVMCA_OGE",  4320, 1515, 1095, 375, cardResult,      33),
    printed("picVMCA2_OGE", 6120, 1515, 1095, 375, cardResult,      32),
    printed("picTO",        5760, 1935, 1215, 315, cardResult,      31),
    printed("picOBST",      3360, 2265, 1095, 355, cardResult,      30),
    field("txtAPP100", 3720, 3750, 975, 345, cardResult, A::Left, 29),
    field("txtTHR100", 5040, 3750, 975, 345, cardResult, A::Left, 21),
    field("txtTD100",  6360, 3750, 965, 345, cardResult, A::Left, 28),
    field("txtAPP50",  3720, 4125, 975, 345, cardResult, A::Left, 27),
    field("txtTHR50",  5040, 4125, 975, 345, cardResult, A::Left, 26),
    field("txtTD50",   6360, 4125, 965, 345, cardResult, A::Left, 25),
    field("txtAPP0",   3720, 4545, 975, 345, cardResult, A::Left, 24),
    field("txtTHR0",   5040, 4545, 975, 345, cardResult, A::Left, 23),
    field("txtTD0",    6360, 4545, 965, 345, cardResult, A::Left, 22),

    // The command column of the TOLD Card page.
    groupFrame("frmComputations", "Frame1", 120, 2040, 1935, 1575, "Actions", 44),
    button("cmdCompute",   "frmComputations", 120, 360, 1695, 495, "&Compute TOLD", 10,
           C::InactiveBorder, Graphical),
    button("cmdResetForm", "frmComputations", 120, 960, 1695, 495, "&Reset Card", 45),
    groupFrame("frmUnits", "Frame1", 120, 3600, 1935, 1815, "Units", 17),
    list("cmboTEMP",   "frmUnits", 120, 240, 1695, 345, arial9, 20),
    list("cmboWEIGHT", "frmUnits", 120, 720, 1695, 345, arial9, 19),
    button("cmdAPPLY", "frmUnits", 120, 1200, 1695, 495, "&Apply", 18, C::None,
           Graphical | StoredHidden),
    label("Label1",    "frmUnits", 120, 1200, 1695, 495, "Select units as desired and press Apply",
          sans825, A::Centre, 53, WordWrap),
    groupFrame("frmDocs", "Frame1", 120, 5400, 1935, 975, "Documentation", 42),
    button("cmdAppHelp", "frmDocs", 120, 360, 1695, 495, "&Help", 43),
    button("cmdQuit",    "Frame1",  240, 6480, 1695, 855, "&Quit", 41, C::ScrollBar, Graphical),

    // The strip below the card pictures: the hint line and the unit indicators.
    frame("Frame2", "Frame1", 2160, 6840, 10455, 495, 13, PlainBorder),
    stripBox("txtDescription",       80, 210, 9495, 195, sans825,   A::Left,   14),
    stripBox("txtTempIndicator",   9600, 180,  375, 265, smallBold, A::Centre, 15, SunkenBorder),
    stripBox("txtweightindicator", 10000, 180, 380, 265, smallBold, A::Centre, 16, SunkenBorder),

    // Checklist page.
    picture("imgLogo_2", "frmChecklist", 240, 240, 1680, 1710, P::Logo),
    groupFrame("frmPageSelect", "frmChecklist", 120, 2160, 1935, 3135, "Page Select", 51),
    list("cmboPageSelect", "frmPageSelect", 120, 480, 1695, 330, arial825, 52),
    button("cmdDisplay",      "frmPageSelect", 120,  960, 1695, 495, "&Display", 54,
           C::ActiveBorder, Graphical),
    button("cmdNextPage",     "frmPageSelect", 120, 1680, 1695, 495, "&Next Page", 59),
    button("cmdPreviousPAge", "frmPageSelect", 120, 2400, 1695, 495, "&Previous Page", 60),
    groupFrame("frmDocs2", "frmChecklist", 120, 5400, 1935, 975, "Documentation", 49),
    button("cmdAppHelp2", "frmDocs2",     120,  360, 1695, 495, "&Help", 50),
    button("cmdQuit2",    "frmChecklist", 240, 6480, 1695, 855, "&Quit", 48, C::None, Graphical),
    label("lblLeftChecklistLabel", "frmChecklist", 2280, 120, 5175, 255, "Orvel FM - 382C - CH1",
          arial975Bold, A::Right, 57),
    column("picLeftCheck", 2280, arial9, 55, C::Desktop),
    label("lblRightChecklistPage", "frmChecklist", 7680, 120, 5175, 255,
          "Orvel FM - 382C - CH - 1", arial975Bold, A::Right, 58),
    column("picRightCheck", 7680, times9, 56, C::WindowText),
};
// clang-format on

} // namespace

// The span refers to an array that lives as long as the program, so a caller may keep pointers to
// single rows, as setTabOrder() does.
std::span<const ControlEntry> controlTable()
{
    return controls;
}

int twipsToPixels(int twips)
{
    // Dividing by 15.0 keeps the fraction for the rounding: 265 twips are 17.67 and give 18, where
    // whole-number division would give 17. A tie cannot occur, as it would take half a twip.
    return int(std::lround(twips / 15.0));
}

int pointsToPixels(double points)
{
    // An inch has 72 points and is taken as 96 pixels: 9 points give 9 * 96 / 72 = 12.
    return int(std::lround(points * 96.0 / 72.0));
}
