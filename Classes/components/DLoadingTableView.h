#pragma once

#include "components/DLayer.h"
#include "components/DTableView.h"

class DLoadingTableViewDelegate {
public:
    // The player pulled the list past its end: the next page is wanted.
    virtual void startLoading() = 0;

protected:
    virtual ~DLoadingTableViewDelegate() = default;
};

// A table that asks for its next page when dragged more than 50 points past its last row and let go. It then holds a
// band open under that row with a loading animation in it until the owner calls `endLoading`.
class DLoadingTableView : public DTableView {
public:
    static constexpr float kPullDistance = 50;

    static DLoadingTableView* create(engine::TableViewDataSource* source, engine::Size viewSize,
                                     Node* container = nullptr) {
        auto* view = engine::construct<DLoadingTableView>();
        return view->init(source, viewSize, container) ? view : nullptr;
    }
    bool init(engine::TableViewDataSource* source, engine::Size viewSize, Node* container = nullptr);

    virtual DLoadingTableViewDelegate* getLoadingDelegate() const { return m_loadingDelegate; }
    virtual void setLoadingDelegate(DLoadingTableViewDelegate* delegate) { m_loadingDelegate = delegate; }
    // No further page exists: pulls are ordinary drags.
    virtual bool getReachTheEnd() const { return m_reachTheEnd; }
    void setReachTheEnd(bool reached) { m_reachTheEnd = reached; }
    virtual bool getLoadingEnabled() const { return m_loadingEnabled; }
    void setLoadingEnabled(bool enabled);
    // Rows a page; with a size the end is reached at a page that is not full. 0 leaves that to the owner.
    virtual unsigned getPageSize() const { return m_pageSize; }
    virtual void setPageSize(unsigned size) { m_pageSize = size; }
    bool isLoading() const { return m_loading; }

    // The page has been applied: the first new rows come into view and the animation goes.
    void endLoading();

    void ccTouchEnded(engine::Touch* touch) override;

private:
    WeakRef<DLoadingTableViewDelegate> m_loadingDelegate;
    bool m_reachTheEnd = false, m_loadingEnabled = true;
    unsigned m_pageSize = 0;
    RefPtr<DLayer> m_loadingLayer;
    unsigned m_rowsAtPull = 0;
    engine::Point m_offsetAtPull;
    bool m_loading = false;
};
