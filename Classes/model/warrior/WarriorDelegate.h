/*
 * Names the views that the hero feature can show and pairs them with the hero record in a host
 * type that adds no members.
 */
#pragma once

#include "model/InfoViewHost.h"
#include "model/warrior/WarriorCurInfo.h"

enum WarriorViewType : int {
    kWarriorNone,
    kWarriorInfo,
    kSoulInfo,
    kPromotionView,
    kTransForceView,
    kDevelopView,
    kTransSettleView,
    kDevSettleView,
    kRecruitSettleView,
    kSkillInfoView,
    kSkillUpgradeView,
    kDressChangeView,
};

// The host of the hero views.
class WarriorDelegate : public InfoViewHost<WarriorViewType, warrior::WarriorCurInfo> {};
