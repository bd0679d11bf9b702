#pragma once

#include "engine/scene/Node.h"

// One reel of a slot machine. Its picture is a vertical strip of the digits.
class DNumberBandit : public engine::Node {
public:
    static DNumberBandit* create() { return engine::make<DNumberBandit>(); }
    static DNumberBandit* create(unsigned loops, float digitHeight, std::uint8_t digitsPerStrip,
                                 const std::string& image) {
        return engine::make<DNumberBandit>(loops, digitHeight, digitsPerStrip, image);
    }
    bool init() { return init(3, 78, 10, "ui/common/ani_imgNumber.png"); }
    bool init(unsigned loops, float digitHeight, std::uint8_t digitsPerStrip, const std::string& image);

    // Rolls through its loops and stops at the digit.
    void start(float delay, int target);
    void setToTarget(int target);
    // Of the last roll, without its delay.
    float getDur() const { return m_duration; }

private:
    float stripHeight() const { return m_digitHeight * m_digitsPerStrip; }
    void fillStrip(unsigned copies);

    engine::RefPtr<engine::Node> m_strip;
    unsigned m_loops = 0;
    float m_digitHeight = 0, m_duration = 0;
    std::uint8_t m_digitsPerStrip = 0;
    std::string m_image;
};
