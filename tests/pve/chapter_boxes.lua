-- sizes: 720x1280 768x1024
-- On the Chapters page each chapter's next prestige box names its award below its frame, clear of the prestige count.
login()
navigate(NAV.Pve)
tap("onTouchArrow")
waitFor("m_pRewardItemBox")
wait(0.5)
for row = 1, 3 do
    local box = { "m_pRewardItemBox", index = row }
    local name, frame = bounds{ "m_pName", within = box }, bounds{ "m_pGrade", within = box }
    local count = bounds{ "m_pLblPlan", index = row }
    assert(name.width > 0, "row " .. row .. " names its award")
    assert(name.y + name.height + 3 <= frame.y, "row " .. row .. ": the award's name lies on its frame")
    assert(count.y + count.height <= name.y, "row " .. row .. ": the award's name lies on the prestige count")
end
shot("chapter-boxes")
