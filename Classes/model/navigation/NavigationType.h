/*
 * Gives each feature screen a fixed number, which the navigation model reads from its node table
 * and uses to look nodes up.
 */
#pragma once

namespace navigation {

// Names a feature screen. Tables, scripts and the server use these numbers.
enum NavigationType : int {
    // The type of a node whose table row has not been read.
    kNavNIL = 0,
    kNavHome = 1,
    kNavFormation = 2,
    kNavPve = 3,
    kNavExperience = 4,
    kNavWonder = 5,
    kNavMall = 6,
    kNavTeam = 7,
    kNavWarrior = 8,
    kNavInventory = 9,
    kNavDestiny = 10,
    kNavEquip = 11,
    kNavLadder = 12,
    // The values jump here and further down, so a new screen needs an unused number and existing
    // ones must keep theirs.
    kNavSetting = 15,
    kNavTreasure = 16,
    kNavLottery = 17,
    kNavMatch = 18,
    kNavTower = 19,
    kNavActiveness = 20,
    kNavChangeFormation = 21,
    kNavSoul = 22,
    kNavActivity = 23,
    kNavMail = 24,
    kNavWish = 25,
    kNavPrize = 26,
    kNavChargePrize = 27,
    kNavStrategy = 28,
    kNavSoulHunter = 29,
    kNavGuild = 30,
    kNavGuildBoss = 31,
    kNavFriends = 32,
    kNavAlchemy = 33,
    kNavKingTomb = 35,
    kNavTitle = 36,
    kNavWeeklyAward = 40,
    kNavMirage = 41,
    kNavGundam = 50,
    kNavManor = 51,
    kNavStarsBag = 54,
};

}  // namespace navigation
