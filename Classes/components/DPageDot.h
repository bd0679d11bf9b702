#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "utils/Core.h"

// The row of dots under a pager, centred on its position.
class DPageDot : public engine::Node {
public:
    static DPageDot* create() { return engine::make<DPageDot>(); }
    static DPageDot* create(const std::string& currentImage, const std::string& otherImage) {
        return engine::make<DPageDot>(currentImage, otherImage);
    }
    bool init() { return init("ui/common/img_point_h.png", "ui/common/img_point_n.png"); }
    bool init(const std::string& currentImage, const std::string& otherImage);

    void setPages(int count);
    void setCurrentPage(int page);
    // The width that the dots should fit in (0: any) and their widest spacing; both count from the next `setPages`.
    void setPageSize(int width) { m_pageSize = width; }
    void setOffsetX(int spacing) { m_spacing = spacing; }
    int getFixedMargin() const;
    // Marks the current page; rebuilding lays the dots out again first.
    void updateView() { updateView(false); }
    void updateView(bool rebuild);

private:
    void addDot(const std::string& image, float x, int zOrder, int tag);

    RefPtr<Node> m_dots;
    std::string m_currentImage, m_otherImage;
    int m_spacing = 30, m_pages = 0, m_currentPage = 0, m_pageSize = 0;
};
