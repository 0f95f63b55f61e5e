// The Compute TOLD command: a guard against an unapplied change of units, then the seven
// steps, each to its end before the next; they pass results to one another through the card.

#include "computation/messagetexts.h"
#include "computation/told.h"

void computeTOLD(ToldContext& context)
{
    if (context.card.applyShown()) {
        // The entered values are still in the old units; computing now would mix the two.
        context.messages.showMessage(messagetexts::applyBeforeCompute, MessageKind::Information);
        return;
    }
    computeTorque(context);
    computeTOF(context);
    computeCFL(context);
    computeVMCG(context);
    computeVMCA(context);
    computeTakeoffSpeeds(context);
    computeLandingSpeeds(context);
}
