#pragma once

// The cup screen, as the pages and popups of both tourneys see it: they open the bet popups and sign the player up
// through it.
class MatchDelegate {
public:
    virtual ~MatchDelegate() = default;
    virtual void showMatchBetView(unsigned finalNum, unsigned mid) = 0;
    virtual void showMatchServerBetView(unsigned finalNum, unsigned mid) = 0;
    virtual void signUpCup() = 0;
};
