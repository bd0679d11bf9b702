#include "scenes/game/tutorials/steps/StepFirstBattle.h"

// The night the beacons went out. The Wardens of old hold the Ember Vale against the Hollow King's host, win the
// first blows and fall to his Last Light, which is where the player's own story begins.
const char* const kFirstBattleRecord = R"json({
  // The Vale's last beacon; the defenders' side wins nothing.
  "scene": 12, "map": 3009, "grade": 2, "winner": 2,
  "forces": [
    // The Wardens, on the left: five champions at their full strength.
    {"id": 1, "speed": 1800, "user_id": 0, "is_mob": false, "level": 60, "units": [
      {"id": 1, "sid": 303, "level": 60, "max_hp": 5200, "hp": 5200, "fight_factor": 1000, "position": 1, "type": 1},
      {"id": 2, "sid": 301, "level": 60, "max_hp": 4100, "hp": 4100, "fight_factor": 1000, "position": 2, "type": 1},
      {"id": 3, "sid": 302, "level": 60, "max_hp": 3900, "hp": 3900, "fight_factor": 1000, "position": 3, "type": 1},
      {"id": 4, "sid": 304, "level": 60, "max_hp": 3600, "hp": 3600, "fight_factor": 1000, "position": 4, "type": 1},
      {"id": 5, "sid": 401, "level": 60, "max_hp": 4400, "hp": 4400, "fight_factor": 1000, "position": 5, "type": 1}
    ]},
    // The Hollow King and his drakes, on the right.
    {"id": 2, "speed": 900, "user_id": 0, "is_mob": true, "level": 70, "units": [
      {"id": 6, "sid": 718, "level": 70, "max_hp": 30000, "hp": 30000, "fight_factor": 1000, "position": 1, "is_boss": true, "type": 1},
      {"id": 7, "sid": 716, "level": 60, "max_hp": 5000, "hp": 5000, "fight_factor": 1000, "position": 2, "type": 1},
      {"id": 8, "sid": 715, "level": 60, "max_hp": 4200, "hp": 4200, "fight_factor": 1000, "position": 3, "type": 1},
      {"id": 9, "sid": 717, "level": 60, "max_hp": 5400, "hp": 5400, "fight_factor": 1000, "position": 5, "type": 1}
    ]}
  ],
  "actions": [
    // The first round goes to the Wardens.
    {"type": 1, "actor": 2, "results": [{"type": 1, "actor": 7, "damage": 1900, "is_critical": true}]},
    {"type": 2, "actor": 3, "skill_id": 1302, "position": 1, "coactors": [], "results": [
      {"type": 1, "actor": 7, "damage": 1600},
      {"type": 1, "actor": 8, "damage": 1500},
      {"type": 1, "actor": 9, "damage": 1400}
    ]},
    {"type": 1, "actor": 7, "results": [{"type": 1, "actor": 1, "damage": 0, "is_block": true}]},
    {"type": 2, "actor": 1, "skill_id": 1303, "position": 1, "coactors": [], "results": [
      {"type": 1, "actor": 7, "damage": 1500},
      {"type": 1, "actor": 6, "damage": 900}
    ]},
    {"type": 2, "actor": 8, "skill_id": 1715, "position": 1, "coactors": [], "results": [
      {"type": 1, "actor": 2, "damage": 700},
      {"type": 1, "actor": 4, "damage": 650}
    ]},
    {"type": 2, "actor": 4, "skill_id": 1304, "position": 1, "coactors": [], "results": [
      {"type": 1, "actor": 8, "damage": 2700, "is_critical": true},
      {"type": 1, "actor": 9, "damage": 1300}
    ]},
    {"type": 1, "actor": 9, "results": [{"type": 1, "actor": 3, "damage": 0, "is_dodge": true}]},
    {"type": 2, "actor": 5, "skill_id": 1401, "position": 1, "coactors": [], "results": [
      {"type": 1, "actor": 6, "damage": 2400, "is_critical": true},
      {"type": 1, "actor": 9, "damage": 2700}
    ]},
    // Then the King rises, speaks, and puts out the light.
    {"type": 1, "actor": 6, "results": [{"type": 7, "actor": 6, "dialog_id": 5001}]},
    {"type": 2, "actor": 6, "skill_id": 1718, "position": 1, "coactors": [], "results": [
      {"type": 1, "actor": 1, "damage": 5200},
      {"type": 1, "actor": 2, "damage": 3400},
      {"type": 1, "actor": 3, "damage": 3900},
      {"type": 1, "actor": 4, "damage": 2950},
      {"type": 1, "actor": 5, "damage": 4400}
    ]}
  ]
})json";
