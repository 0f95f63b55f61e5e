#pragma once

#include "computation/messages.h"
#include "computation/numberforms.h"
#include "computation/toldcard.h"

#include <filesystem>

// What one Compute TOLD request works with: the card, the message boxes, the user's number
// format and the folder of the program file, beside which the Resources folder lies.
struct ToldContext
{
    ToldCard& card;
    MessageSink& messages;
    NumberFormat numberFormat;
    std::filesystem::path folder;
};

// Refuses while the Apply button is shown; otherwise runs the seven steps in order.
// A chart file that cannot be read throws ResourceError out of the step that reads it.
void computeTOLD(ToldContext& context);

void computeTorque(ToldContext& context);
void computeTOF(ToldContext& context);
void computeCFL(ToldContext& context);
void computeVMCG(ToldContext& context);
void computeVMCA(ToldContext& context);
void computeTakeoffSpeeds(ToldContext& context);
void computeLandingSpeeds(ToldContext& context);
