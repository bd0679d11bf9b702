#pragma once

#include <deque>

#include "components/DLayer.h"
#include "engine/base/Boxed.h"
#include "engine/widget/RichLabel.h"

class DMarqueeViewDataSouce {
public:
    virtual ~DMarqueeViewDataSouce() = default;
    // Null when there is nothing new.
    virtual engine::String* getMarqueeText() = 0;
};

// Scrolls its queued texts through a strip from right to left, over and over.
class DMarqueeView : public DLayer {
public:
    // As wide as the window.
    static DMarqueeView* create();
    static DMarqueeView* create(float width);
    static DMarqueeView* create(float width, engine::Color3B color, const std::string& font, float fontSize);
    // As wide as the window.
    bool init();
    bool initWithWidth(float width) { return initWithWidthAndFont(width, engine::kWhite, "Arial", 11); }
    // The font size is that for a window 320 points wide.
    bool initWithWidthAndFont(float width, engine::Color3B color, const std::string& font, float fontSize);

    // Points a second.
    int getSpeed() const { return m_nSpeed; }
    void setSpeed(int speed) { m_nSpeed = speed; }
    // Points between two texts.
    int getPadding() const { return m_nPadding; }
    void setPadding(int padding) { m_nPadding = padding; }
    // Whether the labels still need their first texts.
    bool getFirst() const { return m_first; }
    void setFirst(bool first) { m_first = first; }
    void setDataSource(DMarqueeViewDataSouce* source) { m_dataSource = source; }

    void addString(const std::string& text);
    void addString(engine::String* text);
    // How many texts are kept.
    unsigned getStack() const { return m_nStack; }
    // Drops the oldest texts until at most that many remain; the limit stays as it is.
    void setStack(unsigned count);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    static constexpr unsigned m_nStack = 10;

    std::string getText();

    int m_nSpeed = 40, m_nPadding = 0;
    bool m_first = true;
    std::deque<std::string> m_queue;
    int m_queuePosition = -1;
    RefPtr<engine::RichLabel> m_leader, m_follower;
    WeakRef<DMarqueeViewDataSouce> m_dataSource;
};
