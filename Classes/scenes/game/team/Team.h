#pragma once

#include <functional>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "scenes/game/team/TeamDelegate.h"

class FriendsModel;
class TeamChapter;
class TeamFormation;

// The friends team dungeon: the chapter list, and above it the one view that the player moved to, with its popups as
// children.
class Team : public DLayer, public LayoutOwner, public TeamViewDelegate {
public:
    static Team* create() { return engine::make<Team>(); }
    bool init();
    ~Team() override;

    void TeamNavigateTo(TeamNav nav) override;
    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override;

    TeamNav getNav() const { return m_nav; }

private:
    void updateView();
    void updateSelected();
    void closeFormation();
    void openPage(TeamNav nav, engine::Node* page, engine::Node* place, std::function<void()> back = nullptr);

    RefPtr<engine::Node> m_content, m_overlay;
    RefPtr<TeamFormation> m_formation;
    RefPtr<TeamChapter> m_chapters;
    // Weak: on a logout the models go before the screen.
    WeakRef<FriendsModel> m_model;
    TeamNav m_nav = kTeamNavChapter;
};
