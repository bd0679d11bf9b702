#pragma once

#include <map>

#include "model/Model.h"

class NoticeModel;

namespace notice {

// 1 skill, 2 promotion, 3 equipment, 4 refining, 5 recruit, 6 draws, 7 hero, 8 destiny, 9 chapter, 10 a number,
// 11 a contribution, 12 a plain text.
using NoticeType = unsigned;

enum NoticeListType : unsigned { kNoticeListMarquee = 1 };

// A notice type's text: a printf format, filled with the acting player and what the type names.
class NoticeTemplateInfo : public ValueObjcet {
public:
    static NoticeTemplateInfo* create() { return engine::construct<NoticeTemplateInfo>(); }
    void loadLine(const TableRow& row);

    NoticeType getNoticeType() const { return m_noticeType; }
    // Only notices of global templates are shown.
    bool getIsGlobal() const { return m_isGlobal; }
    const std::string& getText() const { return m_text; }

    // Null when something that it names is unknown.
    engine::String* formatContent(const std::string& name, JsonView args) const;
    // Null for an award that has no name.
    static engine::String* getDropName(JsonView award);

private:
    NoticeType m_noticeType = 0;
    bool m_isGlobal = false;
    std::string m_text;
};

// One server notice, with the text that the marquee shows.
class NoticeInfo : public ValueObjcet {
public:
    static NoticeInfo* create() { return engine::construct<NoticeInfo>(); }
    void parse(const NoticeModel* model, JsonView json);

    NoticeType getNoticeType() const { return m_noticeType; }
    // Null when no text was built.
    engine::String* getText() const { return m_text; }

private:
    NoticeType m_noticeType = 0;
    RefPtr<engine::String> m_text;
};

// The loading tips.
class TipsInfo : public ValueObjcet {
public:
    static TipsInfo* create() { return engine::construct<TipsInfo>(); }
    void add(std::string tip) { m_tips.push_back(std::move(tip)); }
    // One at random; null when there are none.
    engine::String* getDialog() const;

private:
    std::vector<std::string> m_tips;
};

}  // namespace notice

// Server notices for the game scene's marquee, as texts built from their types' templates, and the loading tips.
class NoticeModel : public Model {
public:
    bool init() override;

    virtual notice::TipsInfo* getTipsInfo() const { return m_tips; }

    notice::NoticeTemplateInfo* getTemplate(notice::NoticeType type) const { return m_templates.at(type); }
    void parseNotices(unsigned listType, JsonView notices);
    void parseNotice(unsigned listType, JsonView json);
    // The next text of the list, taken from its end; asks the server for more once it has run empty.
    engine::String* getNextNoticeText(unsigned listType);

private:
    ArrayOf<notice::NoticeInfo> listOf(unsigned listType);

    RefPtr<notice::TipsInfo> m_tips = notice::TipsInfo::create();
    DictionaryOf<notice::NoticeTemplateInfo> m_templates;
    DictionaryOf<engine::Array> m_lists;
    std::map<unsigned, unsigned> m_lastRequest;  // by list, server seconds
};
