#pragma once

// A view that the back key may leave open by a rule of its own, as a reel that spins or a result to keep or give up
// does: its `onBackKey` decides. Every other view that the key reaches on top closes.
class OwnBackKeyRule {
public:
    virtual ~OwnBackKeyRule() = default;
};
