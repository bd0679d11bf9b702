#pragma once

// Every model that an award can belong to, for code that goes through all kinds.
#include "model/DataManager.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/avatar/AvatarModel.h"
#include "model/equip/EquipModel.h"
#include "model/gundam/GundamModel.h"
#include "model/item/ItemModel.h"
#include "model/stars/StarsModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
