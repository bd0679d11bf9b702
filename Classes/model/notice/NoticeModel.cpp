/*
 * Turns server notices into display texts and hands them out one at a time, list by list. init
 * loads the templates, which have to be there before notices are parsed, as a notice without a
 * template gets no text and is dropped. Each notice type has its own arguments, whose ids are
 * resolved to names through the other models. getNextNoticeText uses a list up and asks the server
 * for more when it runs empty.
 */
#include "model/notice/NoticeModel.h"

#include <optional>

#include "engine/base/Clock.h"
#include "model/config/ConfigModel.h"
#include "model/destiny/DestinyInfo.h"
#include "model/destiny/DestinyModel.h"
#include "model/drop/AwardModels.h"
#include "model/drop/DropModel.h"
#include "model/pve/PveModel.h"
#include "model/skill/SkillModel.h"
#include "model/user/Vip.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using namespace notice;

namespace {

using Text = std::optional<std::string>;

// The backslashes make the inner brackets plain characters instead of a tag. Sword in (255, 128,
// 0) becomes [color=FFff8000]\[Sword\][/color].
std::string coloured(const std::string& name, engine::Color3B color) {
    return formatText("[color=FF%02x%02x%02x]\\[%s\\][/color]", color.r, color.g, color.b, name);
}

// An empty result means the id is unknown; formatContent then gives up the notice. The other name
// helpers do the same.
Text warriorName(unsigned wid) {
    WarriorModel* warriors = models()->getWarriorModel();
    auto* base = warriors->getWarriorBaseByWID(wid);
    if (!base) return {};
    return coloured(base->getWarriorName(), warriors->getWarriorColorByWid(wid));
}

Text equipName(unsigned id) {
    EquipModel* equips = models()->getEquipModel();
    auto* base = equips->getEquipBaseInfoByID(id);
    if (!base) return {};
    return coloured(base->getEquipName(), equips->getEquipColorByGrade(base->getEquipGrade()));
}

Text skillName(unsigned id) {
    SkillModel* skills = models()->getSkillModel();
    skill::Skill* found = skills->getSkill(id);
    if (!found) return {};
    return coloured(found->getSkillName(), skills->getSkillColor(found->grade));
}

Text itemName(unsigned id) {
    auto* base = models()->getItemModel()->getItemBaseByID(id);
    if (!base) return {};
    return base->getItemName();
}

Text dropName(JsonView award) {
    // Holds the parsed drop while its parts are read below.
    RefPtr<drop::Drop> parsed = models()->getDropModel()->parseDrop(award);
    if (!parsed) return {};
    switch (parsed->getType()) {
    case drop::kDropTypeItem:
    case drop::kDropTypePkg: return parsed->getItem()->getBaseInfo()->getItemName();
    case drop::kDropTypeEquip: return equipName(parsed->getEquip()->getBaseInfo()->getEquipId());
    case drop::kDropTypeSoul: return warriorName(parsed->getSoul()->getWid());
    case drop::kDropTypeWarrior: return warriorName(parsed->getWarrior()->getWid());
    // Coins, points and the like carry no item of their own, so the config names the item whose
    // name stands for them.
    case drop::kDropTypeCoin: return itemName(configUInt("ITEM_COIN"));
    case drop::kDropTypePoint: return itemName(configUInt("ITEM_POINT"));
    case drop::kDropTypePower: return itemName(configUInt("ITEM_POWER"));
    case drop::kDropTypeChiNum: return itemName(configUInt("ITEM_CHINUM"));
    case drop::kDropTypeVip: {
        // The level is in the low byte: 0x0103 gives level 3.
        auto* vip = models()->getUserModel()->getVipInfoByVipLevel(parsed->getVip() & 0xFF);
        if (!vip) return {};
        return itemName(static_cast<unsigned>(vip->getVipItemId()));
    }
    case drop::kDropTypeAvatar: return parsed->getAvatarInfo()->getBaseInfo()->getName();
    case drop::kDropTypeAlchemy: return parsed->getAlchemy()->getBaseInfo()->getAlchemyName();
    default: return {};
    }
}

}  // namespace

namespace notice {

void NoticeTemplateInfo::loadLine(const TableRow& row) {
    m_noticeType = row.asUInt(0);
    m_text = row.text(1);
    m_isGlobal = row.asInt(2) != 0;
}

// The order of the arguments in each case has to match the placeholders of that type's template
// text. Null means that a needed name was not found.
engine::String* NoticeTemplateInfo::formatContent(const std::string& playerName, JsonView args) const {
    // The player chose the name: it must not open markup of its own.
    const std::string name = engine::escapeMarkup(playerName);
    std::string text;
    switch (m_noticeType) {
    case 1: {
        Text skill = skillName(args["sid"].asUInt());
        if (!skill) return nullptr;
        text = formatText(m_text, name, *skill, args["lv"].asInt64());
        break;
    }
    case 2: {
        Text warrior = warriorName(args["wid"].asUInt());
        if (!warrior) return nullptr;
        text = formatText(m_text, name, *warrior, args["up"].asInt64());
        break;
    }
    case 3: {
        Text equip = equipName(args["eid"].asUInt());
        if (!equip) return nullptr;
        text = formatText(m_text, name, *equip, args["lv"].asInt64());
        break;
    }
    case 4: {
        Text item = itemName(args["itemId"].asUInt()), equip = equipName(args["eid"].asUInt());
        if (!item || !equip) return nullptr;
        text = formatText(m_text, name, *item, *equip);
        break;
    }
    case 5: {
        Text warrior = warriorName(args["wid"].asUInt());
        if (!warrior) return nullptr;
        // The source number picks the text: from 3 looks up "Card_3".
        text = formatText(m_text, name, localText(formatText("Card_%d", args["from"].asInt64())), *warrior);
        break;
    }
    case 6: {
        Text award = dropName(args["drop"]);
        if (!award) return nullptr;
        text = formatText(m_text, name, args["times"].asInt64(), *award);
        break;
    }
    case 7: {
        // Here the arguments are the bare warrior id, not an object with fields; type 10 likewise
        // takes a bare number.
        Text warrior = warriorName(args.asUInt());
        if (!warrior) return nullptr;
        text = formatText(m_text, name, *warrior);
        break;
    }
    case 8: {
        auto* destiny = models()->getDestinyModel()->getDestinyInfoByID(args["id"].asUInt());
        if (!destiny) return nullptr;
        text = formatText(m_text, name, destiny->getName());
        break;
    }
    case 9: {
        auto* chapter = models()->getPveModel()->getChapterInfo(args["cid"].asUInt());
        if (!chapter) return nullptr;
        // Unlike in types 6 and 11, a missing award name does not drop the notice; it leaves an
        // empty place in the text.
        text = formatText(m_text, name, chapter->name, dropName(args["drop"]).value_or(""));
        break;
    }
    case 10: text = formatText(m_text, name, args.asInt64()); break;
    case 11: {
        Text award = dropName(args["drop"]);
        if (!award) return nullptr;
        text = formatText(m_text, name, *award, args["contr"].asInt64());
        break;
    }
    case 12: text = formatText(m_text, name); break;
    // Other types show the template as it stands, with no player name put in.
    default: text = m_text; break;
    }
    return engine::String::create(std::move(text));
}

engine::String* NoticeTemplateInfo::getDropName(JsonView award) {
    Text name = dropName(award);
    return name ? engine::String::create(*name) : nullptr;
}

void NoticeInfo::parse(const NoticeModel* model, JsonView json) {
    m_noticeType = json["type"].asUInt();
    NoticeTemplateInfo* found = model->getTemplate(m_noticeType);
    // Leaves the text unset, which makes parseNotice skip a notice whose template is unknown or
    // not global.
    if (!found || !found->getIsGlobal()) return;
    m_text = found->formatContent(json["name"].asString(), json["args"]);
}

engine::String* TipsInfo::getDialog() const {
    // Without tips there is no index to draw, so this returns before asking for a random number
    // below 0.
    if (m_tips.empty()) return nullptr;
    return engine::String::create(m_tips[engine::Random::below(static_cast<std::uint32_t>(m_tips.size()))]);
}

}  // namespace notice

bool NoticeModel::init() {
    for (const TableRow& row : readTable("data/tips_info")) m_tips->add(row.text(1));
    m_templates.clear();
    for (const TableRow& row : readTable("data/notice_template")) {
        auto* line = NoticeTemplateInfo::create();
        line->loadLine(row);
        m_templates.set(line->getNoticeType(), line);
    }
    return Model::init();
}

// The result refers to the stored list, so adding to it or removing from it changes what later
// calls see. An unknown type gets an empty list first.
ArrayOf<NoticeInfo> NoticeModel::listOf(unsigned listType) {
    if (!m_lists.contains(listType)) m_lists.set(listType, engine::Array::create());
    return m_lists.at(listType);
}

// Replaces the list, while parseNotice on its own appends to it.
void NoticeModel::parseNotices(unsigned listType, JsonView notices) {
    ArrayOf<NoticeInfo> list = listOf(listType);
    list.clear();
    for (JsonView json : notices.elements()) parseNotice(listType, json);
}

void NoticeModel::parseNotice(unsigned listType, JsonView json) {
    auto* parsed = NoticeInfo::create();
    parsed->parse(this, json);
    if (parsed->getText()) listOf(listType).add(parsed);
}

// Takes from the back, so the notice parsed last is shown first. Returns null when the list is
// empty, though a request may go out for the next call.
engine::String* NoticeModel::getNextNoticeText(unsigned listType) {
    ArrayOf<NoticeInfo> list = listOf(listType);
    engine::String* result = nullptr;
    if (!list.empty()) {
        // Copies the text before removal, as the notice may be freed along with its place in the
        // list.
        result = engine::String::create(list.back()->getText()->getValue());
        list.removeAt(list.size() - 1);
    }
    // Goes on to the request as soon as the last notice is taken, so new ones can arrive before
    // the next call.
    if (!list.empty()) return result;
    unsigned& last = m_lastRequest[listType];
    // The interval has to be exceeded: with a last request at 1000 and an interval of 60, nothing
    // is sent at 1060, but at 1061 it is.
    if (last + configUInt("NOTICE_MIN_SYNC_INTERVAL") < serverTime()) {
        // Sends the time of the previous request, so it has to come before that time is updated.
        // The reference writes the new time back for this list type alone.
        httpClient()->getNotices(listType, last);
        last = serverTime();
    }
    return result;
}
