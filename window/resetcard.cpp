#include "computation/carddefaults.h"
#include "computation/grossweight.h"
#include "computation/toldcard.h"
#include "window/frmback.h"

#include <QLineEdit>

#include <array>

namespace {

// The conditions, in the order Reset Card writes them.
constexpr std::array resetConditions = {
    Field::txtPA,     Field::txtOAT,    Field::txtHDG,     Field::txtLENGTH,
    Field::txtRCR,    Field::txtSlope,  Field::txtWINDDIR, Field::txtWINDVAL,
    Field::txtOPERWT, Field::txtFUELWT, Field::txtCARGOWT,
};

// The results, in the order Reset Card empties them.
constexpr std::array emptiedResults = {
    Field::picTRQ,       Field::txtTOF,      Field::txtCFL,  Field::picTRQCopy, Field::picVMCG,
    Field::picVMCA2_OGE, Field::picVMCA_OGE, Field::picVMCA, Field::picTO,      Field::picOBST,
    Field::txtAPP100,    Field::txtAPP50,    Field::txtAPP0, Field::txtTHR100,  Field::txtTHR50,
    Field::txtTHR0,      Field::txtTD100,    Field::txtTD50, Field::txtTD0,
};

void emptyResult(ToldCard& card, Field field)
{
    if (isPictureBox(field))
        card.clearPicture(field);
    else
        card.setText(field, "");
}

} // namespace

// Each condition is emptied or gets its default text back. The cargo weight is restored with the
// fuel weight, to the same "000" the card starts with, so a reset card always shows the default
// gross weight.
void FrmBack::resetCard()
{
    for (Field field : resetConditions)
        setText(field, defaultText(field));
    for (Field field : emptiedResults)
        emptyResult(*this, field);
    updateGrossWeight(*this);
    // While the Checklist page is shown the pressure altitude cannot take the focus; the focus
    // then stays where it is on that page.
    QLineEdit* pressureAltitude = textBox(Field::txtPA);
    if (pressureAltitude->isVisibleTo(this))
        pressureAltitude->setFocus(Qt::OtherFocusReason);
}
