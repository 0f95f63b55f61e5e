/*
 * Connects each summed weight's text box to updateGrossWeight; construction itself computes
 * nothing.
 */
#include "window/grossweight.h"

#include "computation/grossweight.h"
#include "computation/toldcard.h"
#include "window/frmback.h"

#include <QLineEdit>

#include <array>

namespace {

constexpr std::array summedWeights = {Field::txtOPERWT, Field::txtFUELWT, Field::txtCARGOWT};

} // namespace

GrossWeight::GrossWeight(FrmBack& window) : QObject(&window)
{
    for (Field weight : summedWeights) {
        // With this as context, the connections end when this object, a child of the window, is
        // destroyed.
        connect(window.textBox(weight), &QLineEdit::textChanged, this,
                [&window] { updateGrossWeight(window); });
    }
}
