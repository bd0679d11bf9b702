#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/equip/EquipModel.h"
#include "tests/game/GameTest.h"

namespace {

class Awards : public test::GameTest {};

// Closing an award of equipment below the armoury's limit says nothing; closing the one that reaches it offers the
// way to the equipment screen.
TEST_F(Awards, ClosingEquipmentAtTheArmourysLimitOffersToMakeRoom) {
    const unsigned limit = unsigned(models()->getEquipModel()->getEquipCount()) + 2;
    models()->getConfigModel()->setConfigByKey("EQUIP_MAX_NUM", std::to_string(limit).c_str());
    play(R"(
        local function awardSabre(id)
            server.next("Item_compose", { body = { code = "0000", data = { drops = {
                { type = 3, equip = { id = id, eid = 10201, lv = 1 } } } } } })
            request("Item", "compose", { id = 5005 })
            waitFor("AwardItemView")
            tap{"OK", within = "AwardItemView"}
            wait(0.5)
        end
        awardSabre(90001)
        assert(not shows("DMessageBox"), "one place is left")
        awardSabre(90002)
        waitFor{containing = "Your armoury is full"}
        tap{"OK", within = "DMessageBox"}
        equal(screen(), "Equip")
    )");
}

}  // namespace
