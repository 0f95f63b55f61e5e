#include "window/grossweight.h"

#include "computation/grossweight.h"
#include "computation/toldcard.h"
#include "window/frmback.h"

#include <QLineEdit>

#include <array>

namespace {

constexpr std::array summedWeights = {Field::txtOPERWT, Field::txtFUELWT, Field::txtCARGOWT};

// The conditions that Reset Card empties, in the order it empties them.
constexpr std::array emptiedConditions = {Field::txtPA,     Field::txtOAT, Field::txtHDG,
                                          Field::txtLENGTH, Field::txtRCR, Field::txtSlope};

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

GrossWeight::GrossWeight(FrmBack& window) : QObject(&window)
{
    for (Field weight : summedWeights) {
        connect(window.textBox(weight), &QLineEdit::textChanged, this,
                [&window] { updateGrossWeight(window); });
    }
}

// The cargo weight is restored with the fuel weight, to the same "000" the card starts with, so
// a reset card always shows the default gross weight "75600".
void FrmBack::resetCard()
{
    for (Field field : emptiedConditions)
        setText(field, "");
    setText(Field::txtWINDDIR, "0");
    setText(Field::txtWINDVAL, "0");
    setText(Field::txtOPERWT, "75600");
    setText(Field::txtFUELWT, "000");
    setText(Field::txtCARGOWT, "000");
    for (Field field : emptiedResults)
        emptyResult(*this, field);
    updateGrossWeight(*this);
    // While the Checklist page is shown the pressure altitude cannot take the focus; the focus
    // then stays where it is on that page.
    QLineEdit* pressureAltitude = textBox(Field::txtPA);
    if (pressureAltitude->isVisibleTo(this))
        pressureAltitude->setFocus(Qt::OtherFocusReason);
}
