#pragma once

#include "components/DLayer.h"
#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/ListView.h"
#include "model/movie/MovieModel.h"
#include "model/pve/PveInfo.h"
#include "scenes/game/pve/PveDelegate.h"

// Plays one of a chapter's movies.
class MovieDelegate {
public:
    virtual void showMovie(unsigned position) = 0;

protected:
    virtual ~MovieDelegate() = default;
};

// A movie: its picture, title and description, and a play button.
class WatchMovieCell : public ListCell {
public:
    void setDelegate(MovieDelegate* delegate) { m_delegate = delegate; }
    void setData(unsigned chapterId, unsigned position);

private:
    void bind(LayoutBinder& layout) override;

    WeakRef<MovieDelegate> m_delegate;
    RefPtr<movie::MovieInfo> m_movie;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::Label> m_pName, m_pContent;
};

// The last row: the chapter's movie reward, collected once.
class WatchMovieOkCell : public ListCell {
public:
    void setDelegate(PveMovieDelegate* delegate) { m_delegate = delegate; }
    void setData(pve::ChapterInfo* chapter);
    pve::ChapterInfo* getChapterInfo() const { return m_chapter; }

private:
    void bind(LayoutBinder& layout) override;
    void updateView();

    WeakRef<PveMovieDelegate> m_delegate;
    Watched<pve::ChapterInfo> m_chapter{this};
    unsigned m_chapterId = 0;
    RefPtr<engine::Node> m_pIsReceived, m_pReward;
    RefPtr<engine::Label> m_pContent;
};

// The movies of a chapter, and the reward for watching them.
class WatchMoviePopup : public DLayer, public LayoutOwner, public MovieDelegate {
public:
    static WatchMoviePopup* create() { return engine::make<WatchMoviePopup>(); }

    void setDelegate(PveMovieDelegate* delegate) { m_delegate = delegate; }
    // False when the layout is missing.
    bool setData(pve::ChapterInfo* chapter);
    pve::ChapterInfo* getChapterInfo() const { return m_chapter; }
    void setChapterInfo(pve::ChapterInfo* chapter) { m_chapter = chapter; }
    void showMovie(unsigned position) override;

private:
    void bind(LayoutBinder& layout) override;
    unsigned movieCount() const;
    void fillMovie(WatchMovieCell* row, unsigned index);
    void fillReward(WatchMovieOkCell* row, unsigned index);

    RefPtr<pve::ChapterInfo> m_chapter;
    unsigned m_chapterId = 0;
    bool m_videoAward = false;
    WeakRef<PveMovieDelegate> m_delegate;
    RefPtr<ListView<ListCell>> m_table;
    RefPtr<engine::Node> m_pContainer;
};

// Tells of the chapters' movies, and leads to the campaign.
class WatchMovieTips : public DPopup, public LayoutOwner {
public:
    static WatchMovieTips* create() { return engine::make<WatchMovieTips>(); }
    bool init();
    engine::Label* getContent() const { return m_pContent; }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pContent;
};
