#pragma once

namespace stars {
class StarCurInfo;
}
class StarSelectViewCell;

// The owner of the star picker: the chosen star on confirm, or null.
class StarSelecteDelegate {
public:
    virtual ~StarSelecteDelegate() = default;
    virtual void selectedStar(stars::StarCurInfo* star) = 0;
};

// A list of star cells that hears which cell's check was tapped.
class StarListTableDelegate {
public:
    virtual ~StarListTableDelegate() = default;
    virtual void setSelectedCell(StarSelectViewCell* cell) = 0;
};
