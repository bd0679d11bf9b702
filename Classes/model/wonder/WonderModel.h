#pragma once

#include "model/wonder/WonderInfo.h"

// The tables of the campaign's chance encounters; a script plays them. A lookup gives null when there is no such row.
class WonderModel : public Model {
public:
    bool init() override;

    wonder::WonderTributeInfo* getWonderTributeInfoById(unsigned id) const { return m_tributes.at(id); }
    wonder::WonderTributeDialogInfo* getWonderTributeDialogInfoById(unsigned id, unsigned level) const;
    wonder::WonderShilayInfo* getWonderShilayInfoById(unsigned id) const { return m_offers.at(id); }
    wonder::WonderQuestionInfo* getWonderQuestionInfoId(unsigned id) const { return m_questions.at(id); }

private:
    DictionaryOf<wonder::WonderTributeInfo> m_tributes;
    ArrayOf<wonder::WonderTributeDialogInfo> m_tributeDialogs;
    DictionaryOf<wonder::WonderShilayInfo> m_offers;
    DictionaryOf<wonder::WonderQuestionInfo> m_questions;
};
