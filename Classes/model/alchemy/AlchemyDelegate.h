#pragma once

#include "model/InfoViewHost.h"
#include "model/alchemy/AlchemyInfo.h"

enum AlchemyViewType : int { kAlchemyNone, kAlchemyInfo, kAlchemyEnhance, kAlchemyDecompose };

// The host of the pill views.
class AlchemyDelegate : public InfoViewHost<AlchemyViewType, alchemy::AlchemyCurInfo> {
public:
    // Lets a view lock the host's tabs while it works.
    virtual void setTabEnable(bool) {}
};
