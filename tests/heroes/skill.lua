-- Skills: the skill's details, raising it level by level to its cap, the back key through the skill views, and an
-- upgrade refused for want of scrolls before anything is sent.
local helpers = require("login")
local heroes = require("heroes")
login("Warden")
server.control("player", { awards = { { 1, 5002, 400 } } })
request("System", "init")
navigate(NAV.Warrior)

-- Old Garrick's first skill level costs 10 scrolls, his last 90.
heroes.find("Old Garrick")
tap{ "m_pAvatarButton", near = "Old Garrick" }
waitFor("WarriorInfoView")
tap{ "m_pTouchMenu", within = "m_pSkillBox1" }
waitFor("SkillInfo")
shot("heroes-skill")
-- The back key returns to the details, and then to the list.
back()
assert(shows("WarriorInfoView") and not shows("SkillInfo"))
back()
assert(not shows("WarriorInfoView"))

tap{ "m_pAvatarButton", near = "Old Garrick" }
tap{ "m_pTouchMenu", within = "m_pSkillBox1" }
tap{ "m_pSubmitButton", within = "SkillInfo" }
waitFor("SkillUpgradeView")
for level = 1, 9 do
    equal(text("m_pCurUpLevel"), tostring(level))
    tap{ "m_pSubmitButton", within = "SkillUpgradeView" }
    equal(helpers.sent("Warrior_sLvUp"), level)
end
-- At the cap the view closes itself.
assert(not shows("SkillUpgradeView"))
equal(helpers.player().heroes["104"].slv, 10)
tap{ "m_pAvatarButton", near = "Old Garrick" }
equal(text{ "m_pSkillLevel", within = "m_pSkillBox1" }, "10")
tap{ "m_pTouchMenu", within = "m_pSkillBox1" }
assert(not enabled{ "m_pSubmitButton", within = "SkillInfo" }, "a skill at its cap cannot be raised")
back()
back()

-- Aurelia's combination skill needs Vorrak beside her; both stand in the line-up.
heroes.top()
tap{ "m_pAvatarButton", near = "Aurelia the Phoenix" }
tap{ "m_pTouchMenu", within = "m_pSkillBox2" }
waitFor("SkillInfoSP")
equal(text("m_pWarNum"), "2/2")
equal(count{ "WarriorHeadSmall", within = "SkillInfoSP" }, 2)
-- The two members stand in the middle of their place.
local place = bounds("m_pWarContainer")
local first, last = bounds{ "WarriorHeadSmall", index = 1 }, bounds{ "WarriorHeadSmall", index = 2 }
local apart = (first.x + last.x + last.width) / 2 - (place.x + place.width / 2)
assert(math.abs(apart) < 2, ("the members lie %.0f points off the middle of their place"):format(apart))
shot("heroes-skill-combination")
back()
back()

-- Too few scrolls: the shortage is shown and nothing is sent.
local held = tonumber(helpers.player().bag["5002"])
tap{ "m_pAvatarButton", near = "Aurelia the Phoenix" }
tap{ "m_pTouchMenu", within = "m_pSkillBox1" }
tap{ "m_pSubmitButton", within = "SkillInfo" }
waitFor("SkillUpgradeView")
assert(tonumber(text{ "m_pCount", within = "SkillUpgradeView" }:match("%d+")) > held)
tap{ "m_pSubmitButton", within = "SkillUpgradeView" }
wait(1)
equal(helpers.sent("Warrior_sLvUp"), 9)
shot("heroes-skill-short")
