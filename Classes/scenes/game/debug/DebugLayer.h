#pragma once

#include "components/DPopup.h"
#include "utils/JsonView.h"

namespace engine {
class EditBox;
class MenuItem;
}  // namespace engine

// A developer's commands for testing battles and switching servers; not part of a release build.
class DebugLayer : public DPopup {
public:
    static DebugLayer* create() { return engine::make<DebugLayer>(); }
    static engine::MenuItem* textItem(const std::string& title, Callback<engine::MenuItem*> callback);
    bool init();

    Node* getCtrlButton() const { return m_ctrlButton; }
    void setCtrlButton(Node* button) { m_ctrlButton = button; }

private:
    struct Command {
        const char* title;
        void (DebugLayer::*run)();
    };
    static const Command kCommands[];

    void execute(engine::MenuItem* sender);
    void cacheBattle();
    void requestBattle(const char* method, const char* key, const std::string& value);
    void startBattle(JsonView request, JsonView reply);

    void testBattle();
    void reloadBattle();
    void testPve();
    void testPvp();
    void changeServer();
    void dumpTextures();
    void toggleStats();
    void hideMouseCursor();
    void removeDebug();
    void slowFrames();
    void loadBattle();
    void serializeBattle();

    WeakRef<Node> m_ctrlButton;
    bool m_removed = false;  // the panel has been taken off; it no longer keeps battles
    RefPtr<engine::EditBox> m_input;
    std::string m_battleRecord;
};
