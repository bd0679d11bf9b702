/*
 * Keeps the bag of stars and the divination state in step with the server. A request goes out
 * through the HTTP client, and the matching "on" method applies the reply and then posts the event
 * that screens wait for. The two dirty flags decide whether a fetch is sent or the event is posted
 * at once from what is already held. Inlay and removal remember their box until the reply comes,
 * so a second one started before that would overwrite the first.
 */
#include "model/stars/StarsModel.h"

#include "model/Lists.h"
#include "model/Prompts.h"
#include "model/stars/StarsEvents.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"
#include "utils/Lang.h"

using namespace stars;

namespace {

// The whole tuple is compared in descending order, so any box number ranks ahead of the 0 of stars
// in the bag, and box 3 comes before box 1. Grade, level and kind only break ties.
void sortStars(const ArrayOf<StarCurInfo>& list) {
    const auto rank = [](StarCurInfo* star) {
        return std::tuple(star->getPos(), star->getGrade(), star->getLv(), star->getSid());
    };
    list.sort([&](StarCurInfo* a, StarCurInfo* b) { return rank(a) > rank(b); });
}

}  // namespace

// After a relogin or the daily restart both the draws and the bag are fetched again.
void StarsModel::reset() {
    m_userDirty = m_bagDirty = true;
    Model::reset();
}

StarCurInfo* StarsModel::findStarInBags(unsigned id) const {
    return m_bag.find([&](Star* star) { return star->getId() == id; });
}

void StarsModel::getSeleteBagStarsNotUser(engine::Array* out) const {
    ArrayOf<Star>(out).addAll(m_bag.filter([](Star* star) { return !star->isInlaid(); }));
}

// Sorting covers the whole output array, including whatever the caller had put there before.
void StarsModel::getSellStars(engine::Array* out, StarGrade grade) const {
    ArrayOf<Star>(out).addAll(m_bag.filter([&](Star* star) { return !star->isInlaid() && star->getGrade() == grade; }));
    sortStars(out);
}

void StarsModel::getSeleteStars(StarPType side, engine::Array* out) const {
    ArrayOf<Star>(out).addAll(m_bag.filter([&](Star* star) { return !star->isInlaid() && star->isOfSide(side); }));
    sortStars(out);
}

// Builds a separate star and leaves the bag alone; addStar or mergeStars puts stars in.
StarCurInfo* StarsModel::parseStar(JsonView json) const {
    if (!json.isObject()) return nullptr;
    Star* star = Star::create(json["sid"].asUInt());
    star->setId(json["id"].asUInt());
    star->setLv(std::min(json["lv"].asUInt(star->getLv()), highestLevel()));  // none goes beyond the table
    star->setPos(json["pos"].asUInt());
    return star;
}

void StarsModel::addStar(Star* star) {
    m_bag.add(star);
    sortStars(m_bag);
}

// A star already owned is updated in place, so pointers to it stay current; only its level and box
// are taken over. Stars that the reply leaves out stay in the bag.
void StarsModel::mergeStars(JsonView array) {
    for (JsonView json : array.elements()) {
        Star* sent = parseStar(json);
        if (Star* owned = sent ? findStarInBags(sent->getId()) : nullptr) {
            owned->setLv(sent->getLv());
            owned->setPos(sent->getPos());
        } else {
            m_bag.add(sent);
        }
    }
    sortStars(m_bag);
}

void StarsModel::readDraws(JsonView json) {
    json.read("dvTimes", m_drawsLeft);
    json.read("dvTs", m_drawTime);
    json.read("isFirst", m_firstDraw);
}

void StarsModel::parseStarUser(JsonView json) {
    readDraws(json);
    postNotification(kStarUserUpdate);
}

// The dirty flag falls only when the reply arrives, so a request that gets no answer can be
// repeated by calling this again.
void StarsModel::getStars() {
    if (!m_bagDirty) return postNotification(kStarBagUpdate);
    httpClient()->starGetStars();
}

void StarsModel::onStarGetStars(JsonView array) {
    m_bagDirty = false;
    mergeStars(array);
    postNotification(kStarBagUpdate);
    postNotification(kStarUserUpdate);
}

void StarsModel::starGetStarUser() {
    if (!m_userDirty) return postNotification(kStarUserUpdate);
    httpClient()->starGetStarUser();
}

void StarsModel::onStarGetStarUser(JsonView data) {
    m_userDirty = false;
    onStarUser(data);
}

// Also usable for replies that carry divination results without a full fetch, since it leaves the
// dirty flag as it is.
void StarsModel::onStarUser(JsonView data) {
    readDraws(data["starUser"]);
    mergeStars(data["stars"]);
    postNotification(kStarUserUpdate);
}

void StarsModel::starLvUp(unsigned id) { httpClient()->starLvUp(id); }

void StarsModel::starAutoLvUp(unsigned id) { httpClient()->starAutoLvUp(id); }

// The event is posted twice: by the star for observers of that one star, and by the model for
// those that watch them all.
void StarsModel::onStarLvUp(JsonView json) {
    Star* star = findStarInBags(json["id"].asUInt());
    if (!star) return;
    star->setLv(std::min(json["lv"].asUInt(star->getLv()), highestLevel()));  // none goes beyond the table
    star->postNotification(kStarDataUpdate);
    postNotification(kStarDataUpdate);
}

void StarsModel::emptyPendingBox() {
    if (Star* star = findStarByPos(m_pendingBox)) star->setPos(0);
    m_changed = true;
}

// The reply handler takes no data, so both the star and the box have to be remembered here.
void StarsModel::StarInlayInlay(Star* star, unsigned box) {
    if (!star) return;
    m_pendingStar = star->getId();
    m_pendingBox = box;
    httpClient()->starInlay(m_pendingStar, box);
}

// The old occupant must leave before the new star moves in, or the search by box could find the
// new one. If star 5 sits in box 2 and star 7 is inlaid there, 5 goes to box 0 and then 7 gets box
// 2.
void StarsModel::onStarInlay() {
    emptyPendingBox();
    if (Star* star = findStarInBags(m_pendingStar)) star->setPos(m_pendingBox);
    sortStars(m_bag);
    postNotification(kStarUserUpdate);
}

void StarsModel::StarRemove(unsigned box) {
    m_pendingBox = box;
    httpClient()->starRemove(box);
}

void StarsModel::onStarRemove(JsonView json) {
    emptyPendingBox();
    if (Star* star = findStarInBags(json["id"].asUInt())) star->setPos(0);
    postNotification(kStarDataUpdate);
}

void StarsModel::starDecompose(engine::Array* chosen) {
    if (!chosen) return;
    // A copy is kept because the answer to the question may come after the caller has changed its
    // own array.
    m_selection = chosen->copy();
    if (m_selection.empty()) return prompts::tip(localText("StarDecomposeNoSelect"));
    // Purple and red stars count as valuable, and so does any star above level 1.
    const bool valuable =
        m_selection.find([](Star* star) { return star->getGrade() > kStarGradeBlue || star->getLv() > 1; });
    prompts::confirmIf(valuable, "ConfirmDecomposeStar", {this, &StarsModel::doDecompose});
}

void StarsModel::confirmDecomposeStar(MessageType answer, DMessageBox*) {
    if (answer != kMessageTypeCancel) doDecompose();
}

void StarsModel::doDecompose() {
    if (!m_selection.empty()) httpClient()->starDecompose(jsonArray(idsOf(m_selection)));
}

void StarsModel::onStarDecompose(JsonView ids) {
    for (unsigned id : ids.asUInts()) m_bag.remove(findStarInBags(id));
    postNotification(kStarListUpdate);
}
