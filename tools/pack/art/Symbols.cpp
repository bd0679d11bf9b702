/*
 * Finds an icon by its name and builds its outline on request, in a square of 100 whose middle is
 * (50, 50). The table pairs each name with a function; related icons turn, mirror or combine one
 * base shape, so a change to the arrow or the chevron also changes its variants. Nothing is kept
 * between calls.
 */
#include "tools/pack/art/Picture.h"

namespace art {
namespace {

constexpr Point kMiddle{50, 50};

Shape bar() { return line({18, 50}, {82, 50}, 20); }
Shape plus() { return bar() | bar().rotated(90, kMiddle); }
Shape chevron() { return line({36, 18}, {68, 50}, 20) | line({68, 50}, {36, 82}, 20); }
Shape arrow() { return polygon({{12, 39}, {50, 39}, {50, 16}, {88, 50}, {50, 84}, {50, 61}, {12, 61}}).grown(3); }
Shape play() { return polygon({{28, 18}, {82, 50}, {28, 82}}).grown(4); }
// Text starts at its baseline, so the letter is centred by its bounds before it is thickened.
Shape letter(const char* character) { return centered(text(character, 104), kMiddle).grown(1.5f); }

Shape lock() {
    // The brackets matter: the keyhole is cut from shackle and body together.
    return (box({32, 12, 36, 60}, 18).outline(11) | box({16, 42, 68, 50}, 9)) - circle({50, 62}, 8) -
           line({50, 62}, {50, 78}, 7);
}

Shape gear() {
    Shape wheel = circle(kMiddle, 32);
    // Each bar crosses the whole wheel and sticks out on both sides, so four turns make eight
    // teeth.
    for (float turn : {0, 45, 90, 135}) wheel = wheel | box({41, 6, 18, 88}, 4).rotated(turn, kMiddle);
    return wheel - circle(kMiddle, 15);
}

Shape refresh() {
    // The wedge opens the ring first; the arrowhead is added afterwards, or the cut would take
    // part of it.
    return (circle(kMiddle, 31).outline(15) - polygon({kMiddle, {100, 10}, {100, 62}})) |
           polygon({{88, 10}, {88, 45}, {53, 45}}).grown(1);
}

const std::pair<const char*, Shape (*)()> kSymbols[] = {
    {"plus", plus},
    {"minus", bar},
    {"close", [] { return plus().rotated(45, kMiddle); }},
    {"check",
     [] {
         return line({16, 54}, {40, 76}, 19) | line({40, 76}, {84, 24}, 19);
     }},
    {"right", chevron},
    {"left", [] { return chevron().mirrored(50); }},
    {"up", [] { return chevron().rotated(-90, kMiddle); }},
    {"down", [] { return chevron().rotated(90, kMiddle); }},
    {"arrow", arrow},
    {"back", [] { return arrow().mirrored(50); }},
    {"rise", [] { return arrow().rotated(-90, kMiddle); }},
    {"fall", [] { return arrow().rotated(90, kMiddle); }},
    {"play", play},
    {"skip",
     [] {
         // Shrinking towards points far to the left and right also shifts the copies: they start
         // at about x 16 and 48.
         return play().scaled(0.8f, {-30, 50}) | play().scaled(0.8f, {130, 50});
     }},
    {"menu",
     [] {
         // The bars are 14 thick and 26 apart, which leaves gaps of 12.
         return bar().grown(-3) | bar().grown(-3).moved({0, -26}) | bar().grown(-3).moved({0, 26});
     }},
    {"help", [] { return letter("?"); }},
    {"alert", [] { return letter("!"); }},
    {"star",
     [] {
         // The lower tips reach less far than the upper one, so a centre at 54 balances the star
         // around 50.
         return star({50, 54}, 5, 44, 21).grown(3);
     }},
    {"flame",
     [] {
         return flame({50, 94}, 70, 90);
     }},
    {"diamond", [] { return star(kMiddle, 4, 44, 27); }},
    {"shield",
     [] {
         return blob({{50, 6},
                      {50, 6},
                      {66, 18},
                      {86, 18},
                      {86, 18},
                      {88, 72},
                      {50, 95},
                      {50, 95},
                      {12, 72},
                      {14, 18},
                      {14, 18},
                      {34, 18}});
     }},
    {"dot", [] { return circle(kMiddle, 40); }},
    {"lock", lock},
    {"gear", gear},
    {"refresh", refresh},
};

}  // namespace

std::optional<Shape> symbol(const std::string& name) {
    for (auto [known, make] : kSymbols) {
        if (name == known) return make();
    }
    // An unknown name gives an empty result and no error, so the caller has to check.
    return {};
}

}  // namespace art
