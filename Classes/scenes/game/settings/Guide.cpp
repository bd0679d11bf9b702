/*
 * Lists the guide's entries, with titles and texts from the settings model. The count is taken
 * once in init, while fillCell looks the entry up again by index, so the model's list must not
 * become shorter while this layer lives.
 */
#include "scenes/game/settings/Guide.h"

#include "model/DataManager.h"
#include "model/setting/SettingModel.h"

namespace {

constexpr engine::Size kEntry{580, 260};

}  // namespace

void GuideCell::bind(LayoutBinder& layout) {
    layout.member("m_pInfoTTF", m_pInfoTTF);
    layout.member("m_pTitleTTF", m_pTitleTTF);
}

void GuideCell::setGuideInfo(settings::GuideInfo* info) {
    // Compares pointers: a reused cell given the same entry skips setting its texts, and an entry
    // altered in place would not be redrawn.
    if (info == m_info.get()) return;
    m_info = info;
    updateView();
}

void GuideCell::updateView() {
    if (!m_info) return;
    m_pInfoTTF->setString(m_info->getInfo());
    m_pTitleTTF->setString(m_info->getTitle());
}

bool Guide::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/settings/guide")) return false;
    m_table = ListView<GuideCell>::addTo(m_pContainer, kEntry, "ui/ccb/settings/guideCell", {this, &Guide::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_table->setCount(ArrayOf<settings::GuideInfo>(models()->getSettingModel()->getGuides()).size());
    return true;
}

void Guide::fillCell(GuideCell* cell, unsigned index) {
    cell->setGuideInfo(ArrayOf<settings::GuideInfo>(models()->getSettingModel()->getGuides()).at(index));
}
