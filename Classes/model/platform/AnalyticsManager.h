#pragma once

#include <string>

#include "utils/Core.h"

// TODO: placeholder; behaves as a build without analytics plug-ins.
class AnalyticsManager : public engine::Object {
public:
    static AnalyticsManager* sharedAnalyticsManager() { return engine::singleton<AnalyticsManager>(); }

    void setSysInited(bool) {}
    void logout(const std::string&, unsigned) {}
    void viewBegin(const std::string&) {}
    void viewEnd(const std::string&) {}
    void unlockNewChapter(unsigned) {}
    void tutorialStep(unsigned) {}
    void userLevelUp(unsigned) {}
    void chargeRequst(const std::string&, const std::string&, double, const std::string&, double, const std::string&) {}
    void chargeSuccess(const char*, int) {}
};
