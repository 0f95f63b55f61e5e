#include "checklist/checklistpage.h"

#include "computation/numberforms.h"

std::string checklistFileName(std::int16_t pageIndex)
{
    return "check" + numberText(pageIndex) + ".txt";
}
