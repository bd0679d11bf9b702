-- Recruiting: a full stack of souls becomes a level-1 hero, with its result, its details and its place in the list;
-- a stack still short has no button.
local helpers = require("login")
local heroes = require("heroes")
login("Warden")
navigate(NAV.Warrior)
heroes.tab(2)
waitFor("SoulCell")
shot("heroes-souls")
-- Aurelia is owned, so her stack only says so; Morwen's stack of 22 is short of 60.
assert(heroes.inRow("m_pRecruited", "Aurelia the Phoenix") and not heroes.inRow("m_pRecruitButton", "Aurelia the Phoenix"))
equal(text{ "m_pAmount", near = "Morwen Duskbane" }, "22/60")
assert(heroes.inRow("m_pNotEnough", "Morwen Duskbane") and not heroes.inRow("m_pRecruitButton", "Morwen Duskbane"))

-- A stack's own look is a level-1 preview of its hero.
tap{ "viewCallBack", near = "Eldrin Starweaver" }
waitFor("WarriorInfoView")
equal(text{ "m_pLevel", within = "WarriorInfoView" }, "1")
back()

equal(text{ "m_pAmount", near = "Eldrin Starweaver" }, "60/60")
tap{ "m_pRecruitButton", near = "Eldrin Starweaver" }
equal(helpers.sent("Soul_recruit"), 1)
waitFor("RecruitSettleView")
equal(text{ "m_pName", within = "RecruitSettleView" }, "Eldrin Starweaver")
equal(text{ "m_pLevel", within = "RecruitSettleView" }, "1")
shot("heroes-recruited")

-- Its details open over the result; the back key closes them first, and then the result.
tap("m_pDBtnView")
waitFor("WarriorInfoView")
assert(shows("m_pCloseOnly") and not shows("m_pOperate"), "a recruit's first look has only a close button")
back()
assert(shows("RecruitSettleView") and not shows("WarriorInfoView"))
back()
assert(not shows("RecruitSettleView"))
assert(not shows{ "Eldrin Starweaver" }, "the spent stack leaves the souls tab")

heroes.tab(1)
heroes.find("Eldrin Starweaver")
tap{ "m_pAvatarButton", near = "Eldrin Starweaver" }
equal(text{ "m_pLevel", within = "WarriorInfoView" }, "1")
back()

-- A soul's own look is a level-1 preview.
heroes.tab(2)
tap{ "viewCallBack", near = "Morwen Duskbane" }
waitFor("WarriorInfoView")
equal(text{ "m_pLevel", within = "WarriorInfoView" }, "1")
assert(not shows("m_pDress1") and not shows("m_pDress2"), "a preview has no dress button")
back()
equal(screen(), "Warrior")

