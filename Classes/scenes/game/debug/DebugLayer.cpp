/*
 * Shows a column of text commands and runs the one tapped. An item's tag is its index in
 * kCommands, which execute uses to find the member function. The battle commands end in a
 * kStartBattle notification, posted after a server reply or after data was parsed locally. The
 * panel observes that same notification to keep a record of the battle, which ReloadBattle plays
 * again. The input box supplies the stage, the player or the file name.
 */
#include "scenes/game/debug/DebugLayer.h"

#include "components/BaseTips.h"
#include "components/DesignSize.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/Menu.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/battle/BattleEvents.h"
#include "model/battle/BattleModel.h"
#include "model/platform/PlatformModel.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"
#include "utils/Crypto.h"
#include "utils/Lang.h"
#include "utils/SystemUtil.h"

using engine::Director;

namespace {

constexpr float kItemFontSize = 32, kTopMargin = 100;
constexpr engine::Size kInputSize{80, 40};
// Row 2, counted from 0, is TestPve: the input box stands beside it, so reordering kCommands moves
// the box to another command.
constexpr int kInputLength = 10, kInputRow = 2;
constexpr float kInputIndent = 200;
constexpr double kSlowFrameSeconds = 0.5;

engine::FileUtils& files() { return engine::FileUtils::shared(); }

// The notification doesn't carry the battle, so the battle model must have parsed it before this
// call.
void replayBattle() { globalEvents()->postNotification(kStartBattle, engine::Integer::create(0)); }

}  // namespace

// An entry's position is both its row on the panel and its tag; adding at the end leaves the other
// rows and the input box where they are.
const DebugLayer::Command DebugLayer::kCommands[] = {
    {"TestBattle", &DebugLayer::testBattle},     {"ReloadBattle", &DebugLayer::reloadBattle},
    {"TestPve", &DebugLayer::testPve},           {"TestPvp", &DebugLayer::testPvp},
    {"ChangeServer", &DebugLayer::changeServer}, {"DumpTexture", &DebugLayer::dumpTextures},
    {"ShowFPS", &DebugLayer::toggleStats},       {"HideMouseCursor", &DebugLayer::hideMouseCursor},
    {"RemoveDebug", &DebugLayer::removeDebug},   {"setFPS", &DebugLayer::slowFrames},
    {"LoadBattle", &DebugLayer::loadBattle},     {"SerilizationBattleData", &DebugLayer::serializeBattle},
};

engine::MenuItem* DebugLayer::textItem(const std::string& title, Callback<engine::MenuItem*> callback) {
    return engine::MenuItemLabel::create(engine::TtfLabel::create(title, "Arial", kItemFontSize), std::move(callback));
}

bool DebugLayer::init() {
    if (!DPopup::init()) return false;
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    for (int tag = 0; const Command& command : kCommands) {
        engine::MenuItem* item = textItem(command.title, {this, &DebugLayer::execute});
        // With an item height of 40, tag 3 stands 3 * 40 + 100 = 220 below the top edge.
        item->setPosition(kDesignSize.width / 2,
                          kDesignSize.height - (float(tag) * item->getContentSize().height + kTopMargin));
        menu->addChild(item, 0, tag++);
    }
    addChild(menu);

    m_input = engine::EditBox::create(kInputSize, engine::NineSlice::create("ui/chat/bg_level.png"));
    m_input->setName("m_input");
    m_input->setFont("Arial", BaseTips::fontSize());
    m_input->setFontColor(engine::kWhite);
    m_input->setMaxLength(kInputLength);
    // The menu's items must exist by now. As the menu lies at 0, 0, an item's position is valid
    // for the layer's own children too.
    m_input->setPosition(menu->getChildByTag(kInputRow)->getPosition() - engine::Point(kInputIndent, 0));
    addChild(m_input);

    // Registered once in init and not on each opening, because battles start elsewhere and are to
    // be recorded with the panel closed as well.
    observeAlways(globalEvents(), kStartBattle, &DebugLayer::cacheBattle);
    return true;
}

void DebugLayer::execute(engine::MenuItem* sender) {
    // The tag is read as unsigned, so a negative one becomes a huge number and fails the size
    // test. With 12 commands, tags 0 to 11 run.
    if (unsigned tag = sender->getTag(); tag < std::size(kCommands)) (this->*kCommands[tag].run)();
}

void DebugLayer::cacheBattle() {
    if (!m_removed) models()->getBattleModel()->serilization(m_battleRecord);
}

void DebugLayer::requestBattle(const char* method, const char* key, const std::string& value) {
    httpClient()->doBattleRequset({this, &DebugLayer::startBattle}, true, Request{"Test", method},
                                  json_serializer() << key << value);
}

void DebugLayer::startBattle(JsonView, JsonView reply) {
    if (succeeded(reply)) globalEvents()->postNotification(kStartBattle);
}

void DebugLayer::testBattle() {
    // A missing file and an empty one are treated alike: nothing is sent. Base64 lets the file's
    // quotes and line breaks travel inside one JSON string.
    const std::string setUp = files().getFileData("debug.json").value_or("");
    if (!setUp.empty()) requestBattle("battle", "filecontent", base64_encode(setUp));
}

void DebugLayer::reloadBattle() {
    if (m_battleRecord.empty()) return tips()->inform("No Battle Info!");
    // The record is in the form that serilization wrote, hence the string overload; loadBattle
    // passes parsed JSON instead.
    models()->getBattleModel()->parseInfo(std::string_view(m_battleRecord));
    replayBattle();
}

void DebugLayer::testPve() { requestBattle("enterStage", "mid", m_input->getText()); }

void DebugLayer::testPvp() { requestBattle("attack", "platId", m_input->getText()); }

void DebugLayer::changeServer() {
    const std::string server = models()->getPlatformModel()->getServerURL();
    // A toggle: the platform's URL is cleared if it is in use, and any other URL is replaced by
    // it.
    httpClient()->setURL(httpClient()->getURL() == server ? "" : server);
}

void DebugLayer::dumpTextures() { engine::logInfo("{}", engine::TextureCache::shared()->summary()); }

void DebugLayer::toggleStats() { Director::shared()->setDisplayStats(!Director::shared()->isDisplayStats()); }

void DebugLayer::hideMouseCursor() { SystemUtil::hideMouseCursor(); }

void DebugLayer::removeDebug() {
    if (m_ctrlButton) m_ctrlButton->removeFromParent();
    // The observer from init stays registered, so this flag is what stops cacheBattle.
    m_removed = true;
    m_ctrlButton = nullptr;
}

// Half a second a frame gives 2 frames a second; no command here sets the former interval again.
void DebugLayer::slowFrames() { Director::shared()->setAnimationInterval(kSlowFrameSeconds); }

void DebugLayer::loadBattle() {
    std::optional<std::string> text = files().getFileData("battle.json");
    if (!text) return tips()->inform(localText("not found battle.json!"));
    models()->getBattleModel()->parseInfo(JsonDocument::parse(*text).view());
    replayBattle();
}

void DebugLayer::serializeBattle() {
    const std::string name = formatText("plotdata/%s.json", m_input->getText());
    // An input of "intro" reads plotdata/intro.json and writes the result under the same name in
    // the writable path. If no target path can be formed, the source isn't read and the message is
    // the same as for a missing file.
    std::optional<std::string> target = engine::joinInside(files().getWritablePath(), name);
    std::optional<std::string> text = target ? files().getFileData(name) : std::nullopt;
    if (!text) return tips()->inform(localText("not found %s!", name));

    std::string bytes;
    models()->getBattleModel()->serilization(JsonDocument::parse(*text).view(), bytes);
    // Empty output counts as a failed conversion, so it never replaces an earlier file.
    if (bytes.empty() || !engine::writeFileAtomically(*target, bytes)) tips()->inform("Cannot convert " + name);
}
