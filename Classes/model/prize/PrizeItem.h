#pragma once

#include "model/RowRecord.h"

namespace prize {

enum CheckerType : unsigned { kCheckLoginDays = 1, kCheckLevel };

// Tests one kind of condition.
struct IPrizeItemChecker : engine::Object {
    virtual bool isQualified(unsigned threshold) const = 0;
};

struct PrizeItemCheckerLoginDays : IPrizeItemChecker {
    bool isQualified(unsigned threshold) const override;
};

struct PrizeItemCheckerLevel : IPrizeItemChecker {
    bool isQualified(unsigned threshold) const override;
};

// A one-time reward for a number of login days or a level.
class PrizeItem : public ParsedRow {
public:
    explicit PrizeItem(const TableRow& row) { loadLine(row); }
    void loadLine(const TableRow& row);

    unsigned getId() const { return unsignedAt(0); }
    unsigned getCheckerType() const { return unsignedAt(1); }
    // Also names its bit among the claims.
    unsigned getThreshold() const { return unsignedAt(2); }
    unsigned getDropType() const { return unsignedAt(3); }
    unsigned getDropId() const { return unsignedAt(4); }
    unsigned getDropNum() const { return unsignedAt(5); }
    const std::string& getDesc() const { return textAt(6); }
    bool isQualified() const { return m_checker && m_checker->isQualified(getThreshold()); }

private:
    RefPtr<IPrizeItemChecker> m_checker;
};

// What the level-up popup says a level will bring.
class PrizeItemCheckerLevelTips : public ParsedRow {
public:
    using ParsedRow::ParsedRow;
    unsigned getLevel() const { return unsignedAt(0); }
    const std::string& getDesc() const { return textAt(1); }
};

}  // namespace prize
