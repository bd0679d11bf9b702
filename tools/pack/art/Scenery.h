#pragma once

#include "tools/pack/art/Picture.h"

namespace art {

// The light and weather of a landscape.
struct Mood {
    enum Growth { kPines, kDeadTrees, kCrystals };

    const char* name;
    Color zenith, sky, horizon;
    Color sun;   // also the light on slopes and clouds
    Color rock;  // the nearest mountains; farther ones fade into the horizon
    Color ground;
    Color motes;     // embers, snow or fireflies
    float stars;     // how bright
    float snowLine;  // the share of a peak that is white
    Growth growth;
};

// The recipe's `mood`.
const Mood& moodOf(const Recipe& recipe);

// Things that stand in a landscape, `height` tall above their foot.
void drawGrowth(Canvas& canvas, const Mood& mood, Point foot, float height, Color color);
void drawTower(Canvas& canvas, const Mood& mood, Point foot, float height, Color stone, bool lit);
void drawBoulder(Canvas& canvas, const Mood& mood, Point foot, float height);
void drawGrass(Canvas& canvas, Point foot, float height, Color color);

}  // namespace art
