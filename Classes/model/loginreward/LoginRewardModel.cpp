/*
 * Works out which login days still have an award to claim, and picks the faces a reel shows for an
 * award already decided. The faces come from a table at init, while the days reached and the
 * claimed mask come from the server. A whole reply also marks the model as synced;
 * ParseActivityInfo alone does not.
 */
#include "model/loginreward/LoginRewardModel.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "model/drop/Drop.h"
#include "utils/Bits.h"

using namespace loginreward;

namespace {

unsigned amountAtLevel(const LoginRewardData& face, unsigned level) {
    if (face.type != drop::kDropTypeCoin) return face.num;
    // The exponent equals level - 1/3. At level 10 the factor is about 2.99 and is cut to 2 before
    // multiplying, so a face of 100 coins gives 200. The cap keeps the float within the range of
    // unsigned.
    float factor = std::pow(1.12f, (3.0f * static_cast<float>(level) - 1.0f) / 3.0f);
    return face.num * static_cast<unsigned>(std::min(factor, 1e9f));
}

}  // namespace

bool LoginRewardModel::init() {
    ParseLoginRewardData(readTable("data/loginReward"));
    return Model::init();
}

void LoginRewardModel::ParseLoginRewardData(const Table& rows) {
    m_faces.clear();
    for (const TableRow& row : rows) {
        if (row.asInt(0) != 0) m_faces.add(engine::construct<LoginRewardData>(row));
    }
}

void LoginRewardModel::ParseLoginRewardFromJson(JsonView reply) {
    ParseActivityInfo(reply["data"]["loginAward"]);
    setSynced();
}

void LoginRewardModel::ParseActivityInfo(JsonView state) {
    // GetLoginAwardDays indexes an array of kDays by this count, so it must not exceed kDays.
    m_loginTimes = std::min(state["loginTimes"].asUInt(m_loginTimes), kDays);
    state.read("loginAward", m_claimed);
}

std::array<bool, kDays> LoginRewardModel::GetLoginAwardDays() const {
    std::array<bool, kDays> waiting{};
    // With 2 days reached and only day 1 claimed, the result is false, true, false.
    for (unsigned day = 1; day <= m_loginTimes; ++day) waiting[day - 1] = !(m_claimed & nthBit(day));
    return waiting;
}

bool LoginRewardModel::IsHaveLoginAward() const { return std::ranges::count(GetLoginAwardDays(), true) > 0; }

LoginRewardResult LoginRewardModel::getLoginAwardResult(unsigned day, unsigned type, unsigned num,
                                                        unsigned level) const {
    LoginRewardResult result;
    std::vector<LoginRewardData*> others;
    for (LoginRewardData* face : m_faces) {
        if (face->day != day) continue;
        // Amounts are compared after scaling, so level must be the one the award was reckoned
        // with. If nothing matches, the winning id stays 0.
        if (face->type == type && amountAtLevel(*face, level) == num) {
            result.id = face->id;
            result.num = num;
        } else {
            others.push_back(face);
        }
    }
    for (unsigned i = 1; i < others.size(); ++i) std::swap(others[i], others[engine::Random::below(i + 1)]);

    std::size_t taken = 0;
    for (LoginRewardData* face : others) {
        // Skips the winner's id and repeated ids, so the same id does not appear twice on the
        // reel.
        if (taken == kOtherFaces || face->id == result.id || std::ranges::count(result.ids, face->id) > 0) continue;
        result.ids[taken] = face->id;
        result.nums[taken++] = amountAtLevel(*face, level);
    }
    return result;
}
