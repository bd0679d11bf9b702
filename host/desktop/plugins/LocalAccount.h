#pragma once

#include "engine/plugin/PluginKinds.h"

namespace engine {
class EditBox;
}

namespace host {

class StandInDialog;

// Stands in for a platform's accounts: any name signs in, without a password, and stays signed in over a restart.
class LocalAccount : public engine::UserPlugin {
public:
    void login() override;
    bool isLoggedIn() const override;
    std::string getSessionId() const override;
    engine::PluginValue call(const std::string& function, const engine::PluginParams& params) override;

private:
    void signInTyped();
    void signIn(const std::string& name);
    void signOut();
    void showCenter();

    bool m_guest = false;  // not kept, so that a guest can choose again at the next start
    engine::WeakRef<StandInDialog> m_dialog;
    engine::WeakRef<engine::EditBox> m_nameBox;
};

}  // namespace host
