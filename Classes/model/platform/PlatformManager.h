#pragma once

#include <string>

#include "engine/base/Settings.h"
#include "model/DataManager.h"
#include "model/platform/PlatformModel.h"
#include "utils/Query.h"

// TODO: placeholder; behaves as a build without account and payment plug-ins.
class PlatformManager : public engine::Object {
public:
    static PlatformManager* sharedPlatformManager() { return engine::singleton<PlatformManager>(); }

    std::string getUserId() const { return engine::Settings::shared().getStringForKey("KEY_USER_NAME"); }
    bool isLogined() const { return true; }
    bool isGuess() const { return false; }
    std::string getPlatformSDKVersion() const { return {}; }
    std::string getServersParam() const {
        return Query()
            .add("u", engine::Settings::shared().getStringForKey("KEY_USER_NAME"))
            .add("p", models()->getPlatformModel()->getConfig()->getServerPlatformId())
            .text();
    }
    std::string getLoginParam() const { return getServersParam(); }
    void showBindAccount() {}
    void commentApp() {}
    bool buy(platform::RechargeInfo*, unsigned, const std::string&) { return false; }
};
