/*
 * Turns the server's mail replies into two ordered lists and writes each mail's text from its
 * type's template. init loads the templates and starts the poll, so it has to run before any mail
 * is parsed. parseMails rebuilds both lists, and each mail passes through parseMail, then
 * formatMailContent, then addMailInorder. The counts of new mails arrive separately through
 * setNewMailsNum; reading, taking attachments and deleting then lower them locally, and each such
 * step tells the observers.
 */
#include "model/mail/MailModel.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include "model/drop/AwardModels.h"
#include "model/drop/DropModel.h"
#include "model/friends/FriendsModel.h"
#include "model/guild/GuildModel.h"
#include "model/mail/MailEvents.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"
#include "utils/TimerUtil.h"

using namespace mail;

namespace {

constexpr float kPollSeconds = 300;

// The values of a template in order, each a text or a whole number.
class TemplateValues {
public:
    void add(std::string text) { m_values.push_back(std::move(text)); }
    void add(std::int64_t number) { m_values.push_back(number); }

    // Placeholders take the values in order; one without a value stays as written. A value is never read as format.
    std::string fill(std::string_view text) const {
        // With the values "Ann" and 3, "%s sent %d of %5d%%" becomes "Ann sent 3 of %5d%": the
        // third placeholder finds no value left and is copied, while "%%" uses none up.
        std::string result;
        std::size_t next = 0;
        while (!text.empty()) {
            const std::size_t mark = text.find('%');
            result += text.substr(0, mark);
            if (mark == text.npos) break;
            text.remove_prefix(mark);
            // The scan starts behind the '%', passes flags, width and precision up to a letter or
            // '%', then the length letters, so "%-5lld" is taken as one placeholder.
            std::size_t end = 1;
            while (end < text.size() && !std::isalpha(static_cast<unsigned char>(text[end])) && text[end] != '%') ++end;
            while (end < text.size() && std::string_view("hlLqjzt").find(text[end]) != std::string_view::npos) ++end;
            const std::string_view placeholder = text.substr(0, std::min(end + 1, text.size()));
            text.remove_prefix(placeholder.size());
            if (placeholder == "%%") {
                result += '%';
            } else if (next < m_values.size()) {
                result += convert(placeholder, m_values[next++]);
            } else {
                result += placeholder;
            }
        }
        return result;
    }

    // A parameter: texts and numbers, arrays in order, objects by their names from last to first.
    void addParameter(JsonView value) {
        if (value.isString()) {
            // An empty text is not added and takes no placeholder, so the next value moves up into
            // its place. Kinds without a branch here add nothing either.
            if (std::string text = value.asString(); !text.empty()) add(std::move(text));
        } else if (value.isNumber()) {
            add(value.asInt64());
        } else if (value.isArray()) {
            for (JsonView element : value.elements()) addParameter(element);
        } else if (value.isObject()) {
            // The order decides which placeholder a member fills: {"a": 5, "b": 7} gives 7 first,
            // then 5.
            auto members = value.members();
            for (auto member = members.rbegin(); member != members.rend(); ++member) addParameter(member->value);
        }
    }

private:
    using Value = std::variant<std::string, std::int64_t>;

    // A text for %s, a number for the others, whichever the value was.
    static std::string convert(std::string_view placeholder, const Value& value) {
        // Placeholder and value may disagree in kind, and the placeholder wins: the number 12
        // under %s is written as the text "12", and a text under %d goes through engine::toInt64.
        const auto* text = std::get_if<std::string>(&value);
        if (placeholder.back() == 's')
            return formatText(placeholder, text ? *text : std::to_string(std::get<std::int64_t>(value)));
        return formatText(placeholder, text ? engine::toInt64(*text) : std::get<std::int64_t>(value));
    }

    std::vector<Value> m_values;
};

std::string getNum(std::uint64_t count) { return localText("%dGetNum", static_cast<std::int64_t>(count)); }

// Above 8 the text gets the number and its half, so 16 passes 16 and 8. Any number up to 8 other
// than 8 and 4, 0 included, reads as the final.
std::string roundText(unsigned finalNum) {
    if (finalNum > 8) return localText("%dFinalNum%d", finalNum, finalNum / 2);
    if (finalNum == 8) return localText("QualFinal");
    if (finalNum == 4) return localText("SemiFinal");
    return localText("Final");
}

}  // namespace

bool MailModel::init() {
    for (const TableRow& row : readTable("data/mail_format")) {
        // The table writes a line break as a backslash followed by an n; it becomes a real one
        // here, once, before any mail uses the template.
        m_formats.set(row.asUInt(0),
                      engine::construct<Format>(row.asUInt(0), engine::replaceAll(row.text(1), "\\n", "\n")));
    }
    serverTimers()->schedule({this, &MailModel::getNewMails}, kPollSeconds);
    return Model::init();
}

// Ends the poll that init started, so that no timer is left to call getNewMails on a destroyed
// model.
MailModel::~MailModel() { serverTimers()->unscheduleAllForTarget(this); }

void MailModel::getNewMails(float) { httpClient()->getNewMails(nullptr, true, false); }

void MailModel::setNewMailsNum(unsigned systemCount, unsigned friendCount) {
    // A poll that brings the same counts must not mark the lists stale, or every poll would do so.
    if (systemCount == m_systemNewNum && friendCount == m_friendNewNum) return;
    m_systemNewNum = systemCount;
    m_friendNewNum = friendCount;
    setSynced(false);
    postNotification(kNewMailCountSync);
}

MailInfo* MailModel::parseMail(JsonView json) const {
    auto* mail = MailInfo::create();
    json.read("id", mail->mailId);
    // The mask keeps the low eight bits, which is all that MailType can hold: 263 becomes 7.
    if (json.has("mail_type")) mail->mailType = MailType(json["mail_type"].asUInt() & 0xFF);
    json.read("title", mail->title);
    json.read("content", mail->content);
    json.read("att_flag", mail->attFlag);
    json.read("is_read", mail->isRead);
    DropModel* drops = models()->getDropModel();
    for (JsonView award : json["arAtt"].elements()) {
        // An award that yields no drop is left out, so attachmentText can use each entry without a
        // null check.
        if (drop::Drop* drop = drops->parseDrop(award)) mail->attachments.add(drop);
    }
    json.read("send_user", mail->sendUser);
    json.read("send_id", mail->sendId);
    json.read("mail_ts", mail->mailTs);
    // Comes last because the text draws on the type, sender, attachments and content read above.
    formatMailContent(mail, json["params"]);
    return mail;
}

void MailModel::parseMails(JsonView data) {
    m_sysMailList.clear();
    m_userMailList.clear();
    m_hasAttachment = false;
    for (JsonView json : data["mails"].elements()) {
        MailInfo* mail = parseMail(json);
        // Only system mails count, and only while their attachments are still to be taken.
        if (mail->attFlag && !mail->attachments.empty()) m_hasAttachment = true;
        addMailInorder(mail, m_sysMailList);
    }
    for (JsonView json : data["friendMails"].elements()) {
        MailInfo* mail = parseMail(json);
        // Set after parseMail, so the text was built with the type that the server sent, not with
        // this one.
        mail->mailType = kMailTypeFriend;
        addMailInorder(mail, m_userMailList);
    }
    setSynced();
    postNotification(kUpdateMailList);
}

MailInfo* MailModel::getMailByID(unsigned id) const {
    // Searches the system mails only; a friend mail is never returned.
    return m_sysMailList.find([id](MailInfo* mail) { return mail->mailId == id; });
}

void MailModel::addMailInorder(MailInfo* mail, engine::Array* list) {
    // The list must already be in order. With 9 and 7 flagged and 8 unflagged, a flagged 6 goes
    // between 7 and 8. An equal id does not count as older, so the new mail goes behind it.
    insertBefore(ArrayOf<MailInfo>(list), mail, [mail](MailInfo* held) {
        return (mail->attFlag && !held->attFlag) || (mail->attFlag == held->attFlag && held->mailId < mail->mailId);
    });
}

std::string MailModel::attachmentText(const MailInfo* mail) const {
    std::vector<std::string> texts;
    // The array is declared for plain objects; parseMail puts drops into it, which is what this
    // view relies on.
    for (auto* award : ArrayOf<drop::Drop>(mail->attachments.get())) {
        switch (award->getType()) {
        case drop::kDropTypeItem:
        case drop::kDropTypePkg:
            texts.push_back(award->getItem()->getBaseInfo()->getItemName() + getNum(award->getItem()->getNum()));
            break;
        case drop::kDropTypeEquip: texts.push_back(award->getEquip()->getBaseInfo()->getEquipName() + getNum(1)); break;
        case drop::kDropTypeSoul:
            texts.push_back(localText("%sSoul", award->getSoul()->getBaseInfo()->getWarriorName()) +
                            getNum(award->getSoul()->getNum()));
            break;
        case drop::kDropTypeWarrior: texts.push_back(award->getWarrior()->getBaseInfo()->getWarriorName()); break;
        case drop::kDropTypeCoin: texts.push_back(std::to_string(award->getCoin()) + " " + localText("Coin")); break;
        case drop::kDropTypePoint: texts.push_back(std::to_string(award->getPoint()) + " " + localText("Point")); break;
        case drop::kDropTypeAvatar:
            texts.push_back(award->getAvatarInfo()->getBaseInfo()->getName() + getNum(1));
            break;
        default: break;
        }
    }
    std::string joined;
    // The separator is added only once there is text before it, so types without a case above
    // leave no stray comma.
    for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

void MailModel::formatMailContent(MailInfo* mail, JsonView params) const {
    // Without a template the content stays as it was received.
    Format* format = getMailFormatByType(mail->mailType);
    if (!format) return;
    // The content is one of the values and is overwritten at the end, so a second call on the same
    // mail could feed the finished text back in.
    const std::string received = mail->content;
    TemplateValues values;
    // Values are added in the order of the template's placeholders: the sender if there is one,
    // then those of the type, and the attachments last where the type adds them.
    if (!mail->sendUser.empty()) values.add(mail->sendUser);
    const std::string attachments = attachmentText(mail);
    switch (mail->mailType) {
    case kMailTypeCupResult:
        // Pairing and round form a single value: "Ann", "Bo" and 4 give "AnnVSBo(...)" with the
        // semi-final's text in the brackets.
        values.add(formatText("%sVS%s(%s)", params["user1"].asText(), params["user2"].asText(),
                              roundText(params["finalNum"].asUInt())));
        values.add(attachments);
        break;
    case kMailTypeMessage:
        // Replaces the sender id that parseMail read from the mail itself.
        mail->sendId = params["send_id"].asUInt();
        if (!received.empty()) values.add(received);
        values.add(attachments);
        break;
    case kMailTypeBattle: {
        auto* warrior = models()->getWarriorModel()->getWarriorBaseByWID(params["wid"].asUInt());
        if (!warrior) logWarning("mail {} names the unknown hero {}", mail->mailId, params["wid"].asUInt());
        // An unknown hero still adds an empty value; without it the attacker's name would move
        // into the hero's placeholder.
        values.add(warrior ? warrior->getWarriorName() : std::string());
        values.add(params["attacker"].asText());
        values.add(attachments);
        break;
    }
    case kMailTypeGuildPosition:
        values.add(models()->getGuildModel()->getPositionByType(params["new_pos"].asUInt()));
        values.add(attachments);
        break;
    case kMailTypeTeamDungeon: {
        auto* chapter = models()->getFriendsModel()->getChapterByID(params["dungeonId"].asUInt());
        values.add(chapter ? chapter->getName() : std::string());
        values.add(attachments);
        break;
    }
    case kMailTypeCount:
        // 27 is handled as a real mail type here, not as a tally. Unless both fields are present
        // neither is added, and their placeholders stay as written.
        if (params.isObject() && params.has("uname") && params.has("num")) {
            values.add(params["uname"].asText());
            values.add(static_cast<std::int64_t>(params["num"].parseInt()));
        }
        break;
    default:
        values.addParameter(params);
        if (!received.empty()) values.add(received);
        values.add(attachments);
        break;
    }
    mail->content = values.fill(format->text);
}

void MailModel::markRead(const ArrayOf<MailInfo>& list, unsigned& count) {
    const unsigned before = count;
    for (MailInfo* mail : list) {
        // A read mail stays new while it has attachments to take, so the count falls only for
        // mails that stop being new: of two new mails, one with attachments left, it goes from 2
        // to 1.
        const bool wasNew = mail->isNew();
        mail->isRead = true;
        mail->postNotification(kUpdateMail);
        if (wasNew && !mail->isNew() && count) --count;
    }
    if (count != before) postNotification(kNewMailCountUpdate);
}

void MailModel::setMailAttAccepted(MailInfo* mail) {
    if (!mail) return logWarning("the attachments of a mail that is not listed were taken");
    // Has to be asked before the flags change, since afterwards isNew is false whatever the mail
    // holds.
    const bool wasNew = mail->isNew();
    mail->attFlag = false;
    mail->isRead = true;
    mail->postNotification(kUpdateMail);
    if (wasNew && !mail->isNew() && m_systemNewNum) {
        --m_systemNewNum;
        postNotification(kNewMailCountUpdate);
    }
}

void MailModel::removeMail(const ArrayOf<MailInfo>& list, unsigned& count, unsigned id) {
    if (MailInfo* mail = list.find([id](MailInfo* held) { return held->mailId == id; })) {
        // Noted before the removal, after which the list no longer holds the mail.
        const bool unread = !mail->isRead;
        list.remove(mail);
        if (unread && count) {
            --count;
            postNotification(kNewMailCountUpdate);
        }
    }
    // Posted even when no mail had that id.
    postNotification(kUpdateMailList);
}
