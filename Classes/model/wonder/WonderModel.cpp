/*
 * Loads four tables in init(), three of them keyed by id, and answers lookups from them.
 */
#include "model/wonder/WonderModel.h"

using namespace wonder;

bool WonderModel::init() {
    m_tributes = readRecordsById<WonderTributeInfo>("data/wonder_tribute");
    // A plain list, since one id can cover several levels; the lookup below searches it for both.
    m_tributeDialogs = readRecords<WonderTributeDialogInfo>("data/wonder_tribute_dialog");
    m_offers = readRecordsById<WonderShilayInfo>("data/wonder_shilay");
    m_questions = readRecordsById<WonderQuestionInfo>("data/wonder_question");
    return Model::init();
}

WonderTributeDialogInfo* WonderModel::getWonderTributeDialogInfoById(unsigned id, unsigned level) const {
    return m_tributeDialogs.find([=](auto* dialog) { return dialog->getId() == id && dialog->getLevel() == level; });
}
