#pragma once

#include "model/Model.h"

namespace mail {

enum MailType : std::uint8_t {
    kMailTypeCupResult = 7,
    kMailTypeMessage = 8,
    kMailTypeBattle = 10,
    kMailTypeGuildPosition = 13,
    kMailTypeTeamDungeon = 18,
    kMailTypeFriend = 19,
    kMailTypeCount = 27,
};

// A system or friend mail. Its text is built from its type's template.
class MailInfo : public ValueObjcet {
public:
    static MailInfo* create() { return engine::construct<MailInfo>(); }
    // Unread, or read with attachments still to take.
    bool isNew() const { return !isRead || (attFlag && !attachments.empty()); }

    unsigned mailId = 0;
    MailType mailType = MailType(0);
    std::string title, content;
    bool attFlag = false;  // the attachments are still to be taken
    bool isRead = false;
    ArrayOf<engine::Object> attachments;  // of drop::Drop
    std::string sendUser;
    unsigned sendId = 0, mailTs = 0;
};

// A mail type's template.
class Format : public ValueObjcet {
public:
    Format(unsigned type, std::string text) : mailType(type), text(std::move(text)) {}

    unsigned mailType;
    std::string text;  // printf placeholders, with "\n" as line breaks
};

}  // namespace mail

// The player's mail: system mails with their attachments, and friend mails, in display order, with the counts of new
// ones. Polls the server for those counts every 300 seconds. Posts "update mailList", "new mail count sync" and
// "new mail count update"; a mail posts "update mail".
class MailModel : public Model {
public:
    bool init() override;
    ~MailModel() override;

    virtual unsigned getSystemNewNum() const { return m_systemNewNum; }
    virtual unsigned getFriendNewNum() const { return m_friendNewNum; }
    virtual engine::Array* getSysMailList() const { return m_sysMailList; }
    virtual engine::Array* getUserMailList() const { return m_userMailList; }
    virtual bool getHasAttachment() const { return m_hasAttachment; }

    void getNewMails(float = 0);
    // A change of the counts makes the lists stale.
    void setNewMailsNum(unsigned systemCount, unsigned friendCount);
    unsigned getNewMailsNum() const { return m_systemNewNum + m_friendNewNum; }
    void parseMails(JsonView data);
    mail::MailInfo* getMailByID(unsigned id) const;
    mail::Format* getMailFormatByType(unsigned type) const { return m_formats.at(type); }
    void setAllMailsReaded() { markRead(m_sysMailList, m_systemNewNum); }
    void setAllFriendMailsReaded() { markRead(m_userMailList, m_friendNewNum); }
    void setMailAttAccepted(mail::MailInfo* mail);
    void mailDeleted(JsonView args) { removeMail(m_sysMailList, m_systemNewNum, args["mailId"].asUInt()); }
    void friendMailDeleted(JsonView args) { removeMail(m_userMailList, m_friendNewNum, args["mailId"].asUInt()); }
    // Attachments to take first, then the others, each newest first.
    static void addMailInorder(mail::MailInfo* mail, engine::Array* list);
    void formatMailContent(mail::MailInfo* mail, JsonView params) const;

private:
    mail::MailInfo* parseMail(JsonView json) const;
    std::string attachmentText(const mail::MailInfo* mail) const;
    void markRead(const ArrayOf<mail::MailInfo>& list, unsigned& count);
    void removeMail(const ArrayOf<mail::MailInfo>& list, unsigned& count, unsigned id);

    unsigned m_systemNewNum = 0, m_friendNewNum = 0;
    ArrayOf<mail::MailInfo> m_sysMailList, m_userMailList;
    bool m_hasAttachment = false;
    DictionaryOf<mail::Format> m_formats;
};
