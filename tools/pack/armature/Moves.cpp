/*
 * Builds the animations of a fighter as lists of stances, one for each frame at kFrameRate. A move
 * comes either from `keyed`, which eases through a few stances set at given times, or from
 * `cycle`, which samples a periodic function for a loop. The look picks a fighting style, the
 * style picks a wind-up and a hit, and both the attack and the skill are made from that pair.
 * Stances shared between moves, such as rest and kChanneling, let one move start where another
 * ends.
 */
#include "tools/pack/armature/Moves.h"

namespace rig {
namespace {

constexpr Face kFierce = Face::kFierce, kHurt = Face::kHurt;

// `seconds` is the time from the start of the move at which the stance is reached, not the length
// of a step, so keys must be listed in rising order.
struct Key {
    float seconds;
    Stance stance;
};

// A face changes as soon as the move towards its key begins.
Stance between(Stance from, const Stance& to, float t) {
    using S = Stance;
    // These are all the float fields of Stance. A field added there must be added here too, or it
    // would keep the value of `from` until the next key takes over.
    for (float S::*channel :
         {&S::x, &S::y, &S::topple, &S::stretch, &S::crouch, &S::lean, &S::nod, &S::farArm, &S::nearArm, &S::weapon,
          &S::farLeg, &S::nearLeg, &S::flutter, &S::aura, &S::strike, &S::flush, &S::stars, &S::pallor}) {
        from.*channel = art::lerp(from.*channel, to.*channel, t);
    }
    // A trail never runs backwards.
    if (to.strike == 0) from.strike = 0;
    // Going back to calm waits until most of the way is covered. In the last eight frames of the
    // attack the fierce face stays for four and relaxes on the fifth, where the eased t is about
    // 0.68.
    if (to.face != Face::kCalm || t > 0.6f) from.face = to.face;
    return from;
}

// Eases from `start` through the keys, and ends exactly on the last.
Move keyed(std::string name, Stance start, const std::vector<Key>& keys) {
    Move move{std::move(name), false, {}};
    for (const Key& key : keys) {
        // Counts up to the key's absolute frame, so rounding errors don't add up. The attack's
        // keys at 0.23, 0.3, 0.4, 0.57 and 0.83 s fall on 7, 9, 12, 17 and 25 frames, which gives
        // 7, 2, 3, 5 and 8 steps. A key that is not later than the frames so far adds none.
        const int steps = std::lround(key.seconds * kFrameRate) - std::ssize(move.stances);
        for (int step = 1; step <= steps; ++step) {
            // Steps count from 1, so `start` itself never becomes a frame, and the last step has t
            // = 1 and lands on the key.
            move.stances.push_back(between(start, key.stance, art::smoothStep(0, steps, step)));
        }
        // The next stretch sets out from the key as written, whichever way its last frame was
        // blended.
        start = key.stance;
    }
    return move;
}

// `stanceAt` gets the angle of the cycle, in radians.
template <class StanceAt>
Move cycle(std::string name, float seconds, StanceAt stanceAt) {
    Move move{std::move(name), true, {}};
    const int frames = std::lround(seconds * kFrameRate);
    // The angle stops one frame short of a full circle, because the next frame is the first one
    // again; a repeated stance would make the loop hesitate. Multiplying by kPi first also keeps
    // the division from being done in integers.
    for (int frame = 0; frame < frames; ++frame) move.stances.push_back(stanceAt(2 * engine::kPi * frame / frames));
    return move;
}

// Two breaths and a blink; each part trails the one that carries it.
Move stand(const Look& look) {
    return cycle("stand", 2.8f, [&](float angle) {
        // Twice the angle gives two whole breaths in the loop, so its end meets its beginning.
        // `lag` is in radians and grows from the body out to the cape, which moves last.
        auto breath = [&](float lag) { return std::sin(2 * angle - lag); };
        // The wraith hovers: y grows downwards, so it floats between 4 and 16 units above its
        // usual place.
        return Stance{.y = look.kind == Kind::kWraith ? -10 + 6 * breath(0) : 0,
                      .stretch = (look.kind == Kind::kSlime ? -0.07f : -0.012f) * breath(0),
                      .crouch = 1.5f + 2.2f * breath(0),
                      .lean = 1.2f * breath(0.3f),
                      .nod = 1.8f * breath(0.9f) + 1.5f * std::sin(angle),
                      .farArm = -5 * breath(0.7f),
                      .nearArm = 5 * breath(0.7f),
                      .weapon = 3.5f * breath(1.3f),
                      .flutter = 5 * breath(1.6f),
                      .face = angle > 4.5f && angle < 4.8f ? Face::kBlink : Face::kCalm};
    });
}

// The two stances that a style supplies; the timing is added by `attack` and `skill`.
struct Blow {
    Stance windUp, hit;
};

// Fields left out stay at rest, and C++ wants the named ones in the order in which Stance declares
// them. None of the stances sets `strike`, since that changes while the hit is held.
Blow blowOf(Style style) {
    switch (style) {
    // The weapon does the work here, turning 84 degrees from -6 to 78 while the body moves
    // forward.
    case Style::kSwing:
        return {{.x = -12,
                 .stretch = 0.05f,
                 .lean = -14,
                 .nod = -4,
                 .farArm = 62,
                 .nearArm = 40,
                 .weapon = -6,
                 .farLeg = 16,
                 .flutter = -8,
                 .face = kFierce},
                {.x = 46,
                 .stretch = -0.05f,
                 .crouch = 5,
                 .lean = 18,
                 .nod = -6,
                 .farArm = 20,
                 .nearArm = -45,
                 .weapon = 78,
                 .farLeg = 28,
                 .nearLeg = -32,
                 .flutter = 26,
                 .face = kFierce}};
    // The body does most of the work: it moves 72 units, from -20 to 52, while the weapon turns by
    // only 22 degrees.
    case Style::kThrust:
        return {{.x = -20,
                 .crouch = 4,
                 .lean = -12,
                 .farArm = -55,
                 .nearArm = 45,
                 .weapon = 76,
                 .farLeg = 16,
                 .flutter = -8,
                 .face = kFierce},
                {.x = 52,
                 .crouch = 6,
                 .lean = 17,
                 .nod = -10,
                 .farArm = 45,
                 .nearArm = -55,
                 .weapon = 54,
                 .farLeg = 32,
                 .nearLeg = -38,
                 .flutter = 30,
                 .face = kFierce}};
    // The hit moves the figure back, from -4 to -14, as a recoil instead of a lunge.
    case Style::kShoot:
        return {{.x = -4,
                 .crouch = 3,
                 .lean = -8,
                 .nod = -3,
                 .farArm = 12,
                 .nearArm = 108,
                 .weapon = -4,
                 .farLeg = 16,
                 .nearLeg = -12,
                 .face = kFierce},
                {.x = -14,
                 .lean = -12,
                 .nod = -6,
                 .farArm = 16,
                 .nearArm = -60,
                 .weapon = -2,
                 .farLeg = 22,
                 .nearLeg = -8,
                 .flutter = 18,
                 .face = kFierce}};
    // The eyes are closed while the light gathers and open with the release, when the aura falls
    // from 0.6 to 0.3.
    case Style::kCast:
        return {{.x = -8,
                 .y = -8,
                 .stretch = 0.05f,
                 .lean = -10,
                 .nod = -5,
                 .farArm = 50,
                 .nearArm = -40,
                 .weapon = -6,
                 .aura = 0.6f,
                 .face = Face::kBlink},
                {.x = 20,
                 .crouch = 3,
                 .lean = 13,
                 .nod = -6,
                 .farArm = 36,
                 .nearArm = -55,
                 .weapon = 30,
                 .farLeg = 18,
                 .nearLeg = -22,
                 .flutter = 24,
                 .aura = 0.3f,
                 .face = kFierce}};
    // Leaves the switch for the return below, which thus also covers every path that the cases
    // don't.
    case Style::kPounce: break;
    }
    return {{.x = -22,
             .stretch = -0.14f,
             .crouch = 6,
             .lean = 14,
             .nod = 6,
             .farArm = 50,
             .nearArm = 50,
             .flutter = 14,
             .face = kFierce},
            {.x = 62,
             .y = -22,
             .stretch = 0.06f,
             .lean = -26,
             .nod = 10,
             .farArm = 150,
             .nearArm = 120,
             .farLeg = -40,
             .nearLeg = -48,
             .flutter = -18,
             .face = kFierce}};
}

// Works on a copy, so one hit can serve several keys with its trail at different lengths.
Stance withStrike(Stance stance, float strike) {
    stance.strike = strike;
    return stance;
}

Move attack(const Blow& blow) {
    // Naming the wind-up twice holds it from 0.23 to 0.3 s. The hit is reached with the trail at
    // 0.45, and the trail grows to its full length while the body stays put. The last key has no
    // strike, so the trail is gone from the first frame of the way back.
    return keyed("attack", {},
                 {{0.23f, blow.windUp},
                  {0.3f, blow.windUp},
                  {0.4f, withStrike(blow.hit, 0.45f)},
                  {0.57f, withStrike(blow.hit, 1)},
                  {0.83f, {}}});
}

// "begin" ends on this stance, "conjure" sways around it and "end" starts from it, so a change
// here keeps the three joined.
constexpr Stance kChanneling{.y = -12,
                             .stretch = 0.03f,
                             .lean = -5,
                             .nod = -7,
                             .farArm = 52,
                             .nearArm = -58,
                             .weapon = -2,
                             .farLeg = 8,
                             .nearLeg = -12,
                             .flutter = 20,
                             .aura = 0.85f,
                             .face = Face::kBlink};

Move conjure() {
    return cycle("conjure", 0.8f, [](float angle) {
        Stance stance = kChanneling;
        // All the sines are zero at angle 0, so the loop starts exactly on kChanneling. The aura
        // swings between 0.7 and 1 and so stays within its range.
        stance.y -= 4 * std::sin(angle);
        stance.flutter += 7 * std::sin(2 * angle);
        stance.aura += 0.15f * std::sin(angle);
        return stance;
    });
}

// The attack, out of a leap.
Move skill(Blow blow) {
    // The blow is a copy, so the attack isn't affected. The leap is added to the height that the
    // style already has, so a caster's -8 becomes -54, while the near leg and the aura are
    // replaced.
    blow.windUp.y -= 46, blow.windUp.nearLeg = -30, blow.windUp.aura = 1;
    blow.hit.aura = 0.8f;
    // Starts with some aura already lit instead of from rest, and the last key lets it go out.
    return keyed("skill", {.aura = 0.6f},
                 {{0.1f, {.stretch = -0.12f, .crouch = 5, .aura = 0.8f, .face = kFierce}},
                  {0.33f, blow.windUp},
                  {0.43f, withStrike(blow.hit, 0.45f)},
                  {0.73f, withStrike(blow.hit, 1)},
                  {1.0f, {}}});
}

Move vertigo() {
    return cycle("vertigo", 1.2f, [](float angle) {
        // The sway passes up the body: the lean follows the topple by 0.6 radians and the nod by
        // 1.3.
        return Stance{.topple = 4 * std::sin(angle),
                      .crouch = 4,
                      .lean = 5 + 6 * std::sin(angle - 0.6f),
                      .nod = 9 * std::sin(angle - 1.3f),
                      .farArm = -34,
                      .nearArm = 14,
                      .weapon = 48 + 6 * std::sin(angle - 1),
                      .flutter = 5 * std::cos(angle),
                      .stars = 1,
                      .face = Face::kDizzy};
    });
}

Move death(const Look& look) {
    const Stance struck{.x = -16,
                        .y = -14,
                        .topple = -12,
                        .lean = -14,
                        .nod = -12,
                        .farArm = 40,
                        .nearArm = 50,
                        .weapon = -20,
                        .farLeg = 30,
                        .flush = 1,
                        .face = kHurt};
    // Turned by 79 degrees, so the figure lies almost flat; y and x make up for the turn being
    // around its feet.
    Stance down{.x = 62,
                .y = -17,
                .topple = -79,
                .nod = 6,
                .farArm = -48,
                .nearArm = 30,
                .weapon = 138,
                .farLeg = 4,
                .nearLeg = -8,
                .flutter = -24,
                .face = Face::kOut};
    // A beast sinks where it stands, so the whole stance is replaced and `topple` goes back to 0.
    // A slime has only its height to lose, so it flattens by 0.42 and gets no crouch, lean or nod.
    if (look.isBeast()) {
        const bool melts = look.kind == Kind::kSlime;
        down = {.stretch = melts ? -0.42f : -0.1f,
                .crouch = melts ? 0.f : 24.f,
                .lean = melts ? 0.f : 22.f,
                .nod = melts ? 0.f : 14.f,
                .farArm = 235,
                .nearArm = 235,
                .farLeg = -75,
                .nearLeg = -75,
                .flutter = -50,
                .face = Face::kOut};
    }
    // `bounce` lifts the body 10 units for a moment before it drops back to `down`. `still`
    // differs from `down` by pallor alone, so in the last ten frames nothing moves and only the
    // colour drains.
    Stance bounce = down, still = down;
    bounce.y -= 10;
    still.pallor = 1;
    return keyed("death", {}, {{0.13f, struck}, {0.43f, down}, {0.53f, bounce}, {0.67f, down}, {1.0f, still}});
}

}  // namespace

// The kind is asked first, so a beast pounces whatever weapon its recipe names. The default takes
// in the sword, axe, hammer, club and scythe, and would take in a new weapon too.
Style styleOf(const Look& look) {
    if (look.isBeast()) return Style::kPounce;
    switch (look.weapon) {
    case Weapon::kFists:
    case Weapon::kDagger:
    case Weapon::kSpear: return Style::kThrust;
    case Weapon::kBow: return Style::kShoot;
    case Weapon::kStaff:
    case Weapon::kBook: return Style::kCast;
    default: return Style::kSwing;
    }
}

std::vector<Move> fighterMoves(const Look& look) {
    // One blow serves both the attack and the skill, so they show the same style.
    const Blow blow = blowOf(styleOf(look));
    const Stance gathered{.stretch = -0.08f,
                          .crouch = 6,
                          .lean = 8,
                          .nod = 8,
                          .farArm = -20,
                          .nearArm = 40,
                          .aura = 0.3f,
                          .face = Face::kBlink};
    const Stance aside{.x = -54,
                       .y = -16,
                       .topple = -9,
                       .lean = -8,
                       .farArm = 20,
                       .nearArm = -40,
                       .farLeg = 30,
                       .nearLeg = 12,
                       .flutter = -16};
    const Stance landed{.x = -60, .stretch = -0.07f, .crouch = 4, .lean = 6, .flutter = 8};
    // Used for two keys in a row, which holds the guard from 0.07 to 0.3 s.
    const Stance guard{.x = -12,
                       .stretch = -0.06f,
                       .crouch = 6,
                       .lean = -6,
                       .nod = 10,
                       .farArm = 22,
                       .nearArm = 105,
                       .weapon = 16,
                       .farLeg = 20,
                       .nearLeg = -16,
                       .flutter = -8,
                       .face = kFierce};
    const Stance struck{.x = -24,
                        .topple = -6,
                        .stretch = -0.06f,
                        .lean = -15,
                        .nod = -12,
                        .farArm = 34,
                        .nearArm = 56,
                        .weapon = 16,
                        .farLeg = 26,
                        .flutter = -18,
                        .flush = 1,
                        .face = kHurt};
    // Keeps a little of the flush, so the colour fades in two stages: 1 to 0.2 here, then to 0 on
    // the way back to rest.
    const Stance reeling{.x = -18, .crouch = 4, .lean = 6, .nod = 7, .flutter = 8, .flush = 0.2f, .face = kHurt};
    return {stand(look),
            attack(blow),
            keyed("begin", {}, {{0.23f, gathered}, {0.6f, kChanneling}}),
            conjure(),
            keyed("end", kChanneling, {{0.3f, {}}}),
            skill(blow),
            vertigo(),
            keyed("dodge", {}, {{0.13f, aside}, {0.27f, landed}, {0.53f, {}}}),
            keyed("parry", {}, {{0.07f, guard}, {0.3f, guard}, {0.5f, {}}}),
            keyed("hard straight", {}, {{0.07f, struck}, {0.27f, reeling}, {0.47f, {}}}),
            death(look)};
}

}  // namespace rig
