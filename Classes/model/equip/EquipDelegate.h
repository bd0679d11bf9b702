/*
 * Names the equipment views and binds the shared view host to them, with one piece as its subject.
 */
#pragma once

#include "model/InfoViewHost.h"
#include "model/equip/EquipCurInfo.h"

enum EquipViewType : int {
    kEquipNone,
    kEquipInfo,
    kEquipEnhance,
    kEquipRefine,
    kEquipDecompose,
    kEquipSmriti,
    kEquipAdvance
};

// The host of the equipment views.
class EquipDelegate : public InfoViewHost<EquipViewType, equip::EquipCurInfo> {};
