// The icons whose picture is named by a model's record.
#include "components/ResourceManager.h"

// TODO: look the records up once the item, equipment and mall models exist.
engine::Sprite* ResourceManager::item(unsigned id, const Cut& cut) const { return picture(kItem, id, cut); }

engine::Sprite* ResourceManager::equip(unsigned id, const Cut& cut) const { return picture(kEquip, id, cut); }
