#pragma once

#include <array>

#include "model/Model.h"

namespace loginreward {

inline constexpr unsigned kDays = 3;
inline constexpr std::size_t kOtherFaces = 5;

// One face that a day's reel may show.
struct LoginRewardData : ValueObjcet {
    explicit LoginRewardData(const TableRow& row)
        : type(row.asUInt(0)), num(row.asUInt(1)), id(row.asUInt(2)), day(row.asUInt(3)) {}

    std::uint16_t type;  // an award type
    unsigned num;
    std::uint16_t id, day;
};

// The faces of one spin; an id is 0 where the table has none to give.
struct LoginRewardResult {
    std::uint16_t id = 0;  // the winning face
    unsigned num = 0;
    std::array<std::uint16_t, kOtherFaces> ids{};
    std::array<unsigned, kOtherFaces> nums{};
};

}  // namespace loginreward

// The awards of the first three login days. The server decides each; a reel only presents it.
class LoginRewardModel : public Model {
public:
    bool init() override;
    void ParseLoginRewardData(const Table& rows);

    // The whole reply to Activity_getLoginAward, and the value of the data key "loginAward".
    void ParseLoginRewardFromJson(JsonView reply);
    void ParseActivityInfo(JsonView state);

    // The days reached, and the mask of those claimed.
    unsigned getLoginTimes() const { return m_loginTimes; }
    unsigned getLoginAward() const { return m_claimed; }
    bool IsHaveLoginAward() const;
    // Which days wait to be claimed.
    std::array<bool, loginreward::kDays> GetLoginAwardDays() const;
    loginreward::LoginRewardResult getLoginAwardResult(unsigned day, unsigned type, unsigned num, unsigned level) const;

private:
    ArrayOf<loginreward::LoginRewardData> m_faces;
    unsigned m_loginTimes = 0, m_claimed = 0;
};
