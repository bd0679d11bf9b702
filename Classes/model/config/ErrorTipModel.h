#pragma once

#include <map>

#include "model/Model.h"

// The messages for the server's error codes.
class ErrorTipModel : public Model {
public:
    bool init() override;

    // Empty for an unknown code.
    std::string getErrorTip(const std::string& code) const;
    void showErrorTips(const std::string& code) const;

private:
    std::map<std::string, std::string> m_tips;
};
