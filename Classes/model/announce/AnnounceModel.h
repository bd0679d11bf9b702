#pragma once

#include "engine/base/Geometry.h"
#include "model/Model.h"

namespace engine {
class Node;
}

namespace announce {

// One announcement: from the server, or a local row shown on certain days after the player registered.
class AnnounceInfo : public ValueObjcet {
public:
    static AnnounceInfo* create() { return engine::construct<AnnounceInfo>(); }
    // A row of "data/announce".
    static AnnounceInfo* create(const TableRow& row);
    // A server row.
    void parse(JsonView item);

    const std::string& getTitle() const { return m_title; }
    const std::string& getContent() const { return m_content; }
    // From 1, the registration day.
    unsigned getMinDays() const { return m_minDays; }
    unsigned getMaxDays() const { return m_maxDays; }
    unsigned getNavType() const { return m_navType; }
    unsigned getNavTag() const { return m_navTag; }
    // Opened instead of a screen when not empty.
    const std::string& getUrl() const { return m_url; }
    const std::string& getImg() const { return m_img; }

    bool hasPic() const { return !m_img.empty(); }
    // A downloading image for a server row, a sprite for a local one, an empty node without a picture.
    engine::Node* getPic() const;
    engine::Size getPicSize() const { return hasPic() ? engine::Size(512, 150) : engine::Size(512, 60); }
    bool isNeedNav() const { return m_navType != 0 || !m_url.empty(); }

private:
    std::string m_title, m_content;
    unsigned m_minDays = 0, m_maxDays = 0, m_navType = 0, m_navTag = 0;
    std::string m_url, m_img;
    bool m_remote = false;
};

}  // namespace announce

// The announcements of the announcement popup: the server's, then the local ones of the day.
class AnnounceModel : public Model {
public:
    bool init() override;

    virtual engine::Array* getAnnounceList() const { return m_announces; }
    virtual engine::Array* getAnnounceLocalList() const { return m_locals; }

    void parseAnnounceData(const Table& rows);
    void parseAnnounces(JsonView list);
    void addLocalAnnounceList();

private:
    ArrayOf<announce::AnnounceInfo> m_announces, m_locals;
};
