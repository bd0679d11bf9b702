#pragma once

#include "model/Model.h"

namespace movie {

class MovieInfo : public ValueObjcet {
public:
    explicit MovieInfo(const TableRow& row)
        : m_id(row.asUInt(0)),
          m_mvNum(row.asUInt(1)),
          m_mvId(row.asUInt(2)),
          m_title(row.text(3)),
          m_info(row.text(4)),
          m_url(row.text(5)) {}

    // Its chapter, how many movies that has, and its place among them from 1.
    unsigned getId() const { return m_id; }
    unsigned getMvNum() const { return m_mvNum; }
    unsigned getMvId() const { return m_mvId; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getInfo() const { return m_info; }
    const std::string& getUrl() const { return m_url; }

private:
    unsigned m_id, m_mvNum, m_mvId;
    std::string m_title, m_info, m_url;
};

}  // namespace movie

// The movies of the campaign's chapters.
class MovieModel : public Model {
public:
    bool init() override;

    // Null when there is none.
    movie::MovieInfo* getWatchInfoByMvID(unsigned chapterId, unsigned position) const;

private:
    ArrayOf<movie::MovieInfo> m_movies;
};
