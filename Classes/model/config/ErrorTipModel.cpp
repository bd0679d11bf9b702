/*
 * Maps error codes to messages loaded at init, and shows them as error tips.
 */
#include "model/config/ErrorTipModel.h"

#include "components/BaseTips.h"

bool ErrorTipModel::init() {
    for (const TableRow& row : readTable("data/error_tips")) m_tips[row.text(0)] = row.text(1);
    return Model::init();
}

std::string ErrorTipModel::getErrorTip(const std::string& code) const {
    // A lookup with [] would insert unknown codes, which a const method cannot do.
    auto found = m_tips.find(code);
    return found == m_tips.end() ? std::string() : found->second;
}

void ErrorTipModel::showErrorTips(const std::string& code) const { tips()->error(getErrorTip(code)); }
