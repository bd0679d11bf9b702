#pragma once

// The views of the team dungeon; the chapter list is always there underneath.
enum TeamNav : int {
    kTeamNavNone = -1,      // nothing new: closes the popups
    kTeamNavChapter = 0,    // the chapter list alone
    kTeamNavMake = 1,       // the line-up before a run
    kTeamNavFriends = 2,    // the friend picker
    kTeamNavFormation = 3,  // the line-up between the battles of a run
    kTeamNavTreasure = 4,   // what the chapter can drop
    kTeamNavRule = 5,       // the rules
    kTeamNavHelpReward = 6  // the rewards for heroes lent
};

// The team dungeon screen, as each of its views sees it.
class TeamViewDelegate {
public:
    virtual ~TeamViewDelegate() = default;
    virtual void TeamNavigateTo(TeamNav nav) = 0;
};
