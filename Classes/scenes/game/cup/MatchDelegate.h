#pragma once

// The cup screen, as its pages and popups see it: they open the bet popup and sign the player up through it.
class MatchDelegate {
public:
    virtual ~MatchDelegate() = default;
    virtual void showMatchBetView(unsigned finalNum, unsigned mid) = 0;
    virtual void signUpCup() = 0;
};
