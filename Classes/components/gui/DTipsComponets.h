#pragma once

#include <deque>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

// Short lines that stack upwards from the middle of the parent, the newest lowest, and fade away.
class DTipsComponets : public engine::Node {
public:
    static DTipsComponets* create(int maxLines, int showTime, const std::string& font, int fontSize,
                                  engine::Color3B color) {
        return engine::make<DTipsComponets>(maxLines, showTime, font, fontSize, color);
    }
    bool init(int maxLines, int showTime, const std::string& font, int fontSize, engine::Color3B color);

    // An empty text is ignored.
    void append(const std::string& text) { append(text, m_color); }
    void append(const std::string& text, engine::Color3B color);
    void refresh();
    // Takes every line away at once.
    void clear();
    // Takes away the lines that have been on show long enough to be read, or to read a short sentence of a long
    // one; a touch does so.
    void clearRead();
    // How long a line of that text stays at least: time to read it, and never less than the show time.
    float secondsFor(const std::string& text) const;
    // Drops the lines, which could not fade any more.
    void cleanup() override;

private:
    engine::Node* makeLine(const std::string& text, engine::Color3B color);
    // The bottom of the lines, from that of `stack` in the parent's space.
    float clearOfTextBoxes(const engine::Rect& stack, float roomHeight) const;
    void eraseFromAction(engine::Node* label);
    // Once the frame has been built: a text box that came with the line's cause is on show by then.
    void placeAgain(float) { refresh(); }
    void follow(float);

    struct Line {
        engine::RefPtr<engine::Node> node;
        std::string text;
        std::int64_t readBy;  // microseconds of the engine's clock
    };

    int m_maxLines = 0, m_showTime = 0, m_fontSize = 0;
    std::string m_font;
    engine::Color3B m_color;
    std::deque<Line> m_lines;               // oldest first
    engine::WeakRef<engine::Node> m_about;  // the page of the button whose tap the newest line answers
};
