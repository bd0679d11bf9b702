/*
 * Gives up equipment, pills and stars through their models and checks the dialogue around it: a
 * question for some goods, one request after OK, and a tip for an empty list. The fixture fills
 * the bags through the same channels as server data, collects message boxes under one node and
 * tips under the scene. Reading server.sent() also empties it, which lets one test hold several
 * dialogues in a row and compare just the newest requests.
 */
#include "components/BaseTips.h"
#include "components/DMessageBox.h"
#include "engine/widget/Label.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/equip/EquipModel.h"
#include "model/stars/StarsModel.h"
#include "tests/support/Models.h"
#include "tests/support/Stage.h"
#include "utils/Lang.h"

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Searches depth first, the node itself before its children, and matches a label's whole text, not
// a part of it.
bool shows(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) return true;
    return node->getChildren().find([&](engine::Node* child) { return shows(child, text); });
}

struct GivingUp : testing::Test {
    GivingUp() {
        DMessageBox::setContainer(boxes);
        tips()->setParent(stage.scene());
        receive(R"('equips':[{'id':1,'eid':10101},{'id':2,'eid':10201},{'id':3,'eid':10301}],
                   'alchemyPills':[{'id':1,'aid':714},{'id':2,'aid':711,'lv':2}])");
        feedReply("Star_getStars", "{'stars':[{'id':1,'sid':812},{'id':2,'sid':813},{'id':3,'sid':811,'lv':2}]}");
    }

    // The last child is the box opened last. The cast is unchecked, so call this only once a box
    // is open.
    DMessageBox* box() const { return static_cast<DMessageBox*>(boxes->getChildren().back()); }

    // Nothing is sent before OK, or after cancel.
    void expectQuestion(const std::function<void()>& act, const char* textKey, const std::string& request) {
        // Asks twice because cancelling ends the first question. The one check for emptiness then
        // covers both the cancelled box and the one still waiting.
        act();
        // A failure here leaves only this helper, before box() reaches for a child that may not
        // exist; the calling test goes on.
        ASSERT_TRUE(shows(boxes, localText(textKey)));
        box()->onTouchCancel();
        act();
        EXPECT_THAT(server.sent(), IsEmpty());
        box()->onTouchOk();
        EXPECT_THAT(server.sent(), ElementsAre(request));
    }

    static engine::Array* listOf(std::initializer_list<engine::Object*> records) {
        engine::Array* list = engine::Array::create();
        for (engine::Object* record : records) list->addObject(record);
        return list;
    }

    Stage stage;
    FakeServer server;
    // Must stay below stage, which its initializer uses: members are built in the order of
    // declaration.
    engine::Node* boxes = stage.add(engine::Node::create());
};

TEST_F(GivingUp, Equipment) {
    EquipModel* model = models()->getEquipModel();
    const auto piece = [&](unsigned id) { return model->getEquipCurInfoByID(id); };
    expectQuestion([&] { model->sellEquip(piece(3)); }, "ConfirmSellEquip", "Equip_sell {'id':3}");
    expectQuestion(
        [&] {
            // The action runs twice, so the list is built inside it, anew for both runs.
            model->decomposeEquip(listOf({piece(1), piece(2)}));
        },
        "ConfirmDecomposeEquip", "Equip_decompose {'ids':[1,2]}");
    // Queued only now, so the sale confirmed above got no such answer and the 800 coins belong to
    // the sale of piece 2.
    server.reply("Equip_sell", "{'coin_change':800}");
    model->decomposeEquip(listOf({}));
    // Pieces 1 and 2 together raised the question; piece 1 alone is sent at once, and so is the
    // sale of piece 2.
    model->decomposeEquip(listOf({piece(1)}));
    model->sellEquip(piece(2));
    EXPECT_THAT(server.sent(), ElementsAre("Equip_decompose {'ids':[1]}", "Equip_sell {'id':2}"));
    stage.runFrames(5);
    EXPECT_TRUE(shows(stage.scene(), localText("EquipDecomposeNoSelect")) &&
                shows(stage.scene(), "You got 800 coins."));
}

TEST_F(GivingUp, Pills) {
    AlchemyModel* model = models()->getAlchemyModel();
    expectQuestion([&] { model->decomposeAlchemy(model->getAlchemyList()); }, "ConfirmDecomposeAlchemy",
                   "Alchemy_decompose {'aids':[1,2]}");
    // The request confirmed above had no reply and removed nothing. This one is answered, so pill
    // 1 leaves and pill 2 stays.
    server.reply("Alchemy_decompose");
    model->decomposeAlchemy(listOf({}));
    model->decomposeAlchemy(listOf({model->getAlchemyCurInfoByID(1)}));
    stage.runFrames(5);
    EXPECT_THAT(idsOf<alchemy::AlchemyCurInfo>(model->getAlchemyList()), ElementsAre(2));
    EXPECT_TRUE(shows(stage.scene(), localText("AlchemyDecomposeNoSelect")));
}

TEST_F(GivingUp, Stars) {
    StarsModel* model = models()->getStarsModel();
    // Star 2 and the enhanced star 3 each raise the question alone, while star 1 below goes out
    // unasked.
    for (unsigned id : {2, 3}) {
        expectQuestion([&] { model->starDecompose(listOf({model->findStarInBags(id)})); }, "ConfirmDecomposeStar",
                       fmt::format("Star_decompose {{'ids':[{}]}}", id));
    }
    model->starDecompose(listOf({}));
    model->starDecompose(listOf({model->findStarInBags(1)}));
    EXPECT_THAT(server.sent(), ElementsAre("Star_decompose {'ids':[1]}"));
    EXPECT_TRUE(shows(stage.scene(), localText("StarDecomposeNoSelect")));
}

}  // namespace
