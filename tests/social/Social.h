#pragma once

#include "components/BaseTips.h"
#include "engine/widget/Label.h"
#include "tests/support/Models.h"
#include "tests/support/Stage.h"

// What the tests of the social models share: a player, a clock, a server and the tips on a stage.
namespace test {

class Social : public testing::Test {
protected:
    Social() {
        DataManager::purgeSharedDataManager();  // for runs of several tests in one process
        setServerTime(kStartTime);
        tips()->setParent(stage.scene());
    }

    static void becomePlayer(unsigned uid, unsigned level = 30, unsigned vip = 0) {
        receive(fmt::format("'user':{{'uid':{},'lv':{},'vip':{},'name':'Wren'}}", uid, level, vip));
    }

    // Whether a tip with this text is on show.
    bool tipShown(const std::string& text) const { return shows(stage.scene(), text); }

    static bool shows(engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) return true;
        return node->getChildren().find([&](engine::Node* child) { return shows(child, text); }) != nullptr;
    }

    Stage stage;
    FakeServer server;
};

}  // namespace test
