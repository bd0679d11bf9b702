/*
 * Fills the buff table, id 0 first and then the rows, whose milliseconds become seconds: 1500
 * gives 1.5.
 */
#include "model/battle/BuffModel.h"

bool BuffModel::init() {
    loadData();
    return Model::init();
}

void BuffModel::parseInfo(const Table& rows) {
    m_buffs.set(0, buff::Buff::create());
    for (const TableRow& row : rows) {
        buff::Buff* buff = buff::Buff::create(row.asUInt(0));
        buff->setDuration(row.asFloat(1) / 1000);
        m_buffs.set(buff->getSid(), buff);
    }
}
