#pragma once

#include "network/Request.h"

namespace requests {

TARV_REQUEST(Item, compose);
TARV_REQUEST(Item, getItem);
TARV_REQUEST(Item, getItems);
TARV_REQUEST(Item, useItem);
TARV_REQUEST(Equip, advance);
TARV_REQUEST(Equip, auto);
TARV_REQUEST(Equip, decompose);
TARV_REQUEST(Equip, getEquip);
TARV_REQUEST(Equip, getEquips);
TARV_REQUEST(Equip, inherit);
TARV_REQUEST(Equip, itemStrengthen);
TARV_REQUEST(Equip, refine);
TARV_REQUEST(Equip, sell);
TARV_REQUEST(Equip, strengthen);
TARV_REQUEST(Alchemy, alchemy);
TARV_REQUEST(Alchemy, alchemyTimes);
TARV_REQUEST(Alchemy, cAlchemy);
TARV_REQUEST(Alchemy, cAlchemyTimes);
TARV_REQUEST(Alchemy, decompose);
TARV_REQUEST(Alchemy, equipAlchemyPill);
TARV_REQUEST(Alchemy, getAlchemy);
TARV_REQUEST(Alchemy, strengthen);
TARV_REQUEST(Gundam, auto);
TARV_REQUEST(Gundam, decompose);
TARV_REQUEST(Gundam, getGundams);
TARV_REQUEST(Gundam, inlay);
TARV_REQUEST(Gundam, refine);
TARV_REQUEST(Gundam, strengthen);
TARV_REQUEST(GundamPiece, compose);
TARV_REQUEST(GundamPiece, get);
TARV_REQUEST(Star, autoLvUp);
TARV_REQUEST(Star, decompose);
TARV_REQUEST(Star, divine);
TARV_REQUEST(Star, getStars);
TARV_REQUEST(Star, getStarUser);
TARV_REQUEST(Star, inlay);
TARV_REQUEST(Star, lvUp);
TARV_REQUEST(Star, remove);

}  // namespace requests
