#pragma once

#include <QObject>

class FrmBack;

// Keeps the gross weight summed: every change of the operating, fuel or cargo weight, typed or
// written by code, recomputes it inside the change.
class GrossWeight : public QObject
{
public:
    explicit GrossWeight(FrmBack& window);
};
