#pragma once

namespace engine {
class Node;
}
namespace settlement {
struct SettlementInfo;
}
class Battle;

// The result screen of a settlement record, which the battle shows after the replay; null when there is none for it.
engine::Node* createSettlementView(Battle* battle, settlement::SettlementInfo* info);
