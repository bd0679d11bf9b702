#pragma once

// What the fight popup and the guild-mate list ask of the king tomb screen.
class KingTombDelegate {
public:
    virtual ~KingTombDelegate() = default;
    virtual void openFightPanel() = 0;
    virtual void openGuildListPanel(unsigned position) = 0;
};
