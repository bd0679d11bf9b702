/*
 * Checks the bag of items: its order and notices, what using an item costs, what stops a use, the
 * awards of packages and the texts for shortages. The fixture supplies a small item table of its
 * own, while the last test reads the sample game's table instead. Counts change through pushed
 * data, through direct calls on the model and through replies to Item_useItem, and all of these
 * end in the same list.
 */
#include "model/config/ConfigModel.h"
#include "model/drop/DropModel.h"
#include "model/item/ItemModel.h"
#include "tests/support/Models.h"
#include "utils/TableRow.h"

using namespace test;
using item::ItemInfo;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

struct Items : testing::Test {
    Items() {
        provideRows("items",
                    {"1 0 Key - 0 0 0 5 1 1 1", "2 1 Box a\\nb\\nc 1 1 3 9 2 2 0", "3 9 Shard - 1 3 10 5 3 1 2",
                     "4 0 Ore - 0 0 0 5 4 1 1", "5 0 Hen - 0 6 1", "6 0 Egg - 0 5 1", "7 5 Charter - 1"});
        bag = models()->getItemModel();
    }

    std::vector<unsigned> order() const { return each<ItemInfo>(bag->getItemInfoVec(), &ItemInfo::getItemId); }
    std::vector<unsigned> counts() const { return each<ItemInfo>(bag->getItemInfoVec(), &ItemInfo::getNum); }

    // The model belongs to models(); the fixture only points to it.
    ItemModel* bag;
    Events* events = engine::construct<Events>();
};

TEST_F(Items, AreOrderedByPriorityGradeAndIdAndLeaveAtZero) {
    // Item 99 has no row in the table and is left out, here and in the change below. Item 2 is not
    // held yet, so its change creates it.
    receive("'items':[{'itemId':1,'num':1},{'itemId':4,'num':1},{'itemId':99,'num':1},{'itemId':3,'num':1}]");
    receive("'items_change':[{'itemId':2,'num':2},{'itemId':99,'num':2}]");
    EXPECT_THAT(order(), ElementsAre(2, 3, 4, 1));
    // The table holds a backslash and an n, which become a real line break.
    EXPECT_EQ(bag->getItemBaseByID(2)->getItemDesc(), "a\nb\nc");
    events->listen(bag->getItemInfoByID(4), {"update itemInfo"});
    events->listen(bag, {"update itemList"});
    // At 0 the item tells its own listeners first, then the list tells that it is gone.
    receive("'item':{'itemId':4,'num':0}");
    EXPECT_THAT(events->take(), ElementsAre("update itemInfo", "update itemList"));
    // The smallest int has no positive counterpart in int; the one key held must simply leave.
    bag->changeItemNumByID(1, std::numeric_limits<int>::min());
    EXPECT_THAT(order(), ElementsAre(2, 3));
    bag->reset();
    EXPECT_THAT(order(), IsEmpty());
}

TEST_F(Items, AReductionTakesTheKeyToo) {
    receive("'items':[{'itemId':1,'num':10},{'itemId':2,'num':2},{'itemId':3,'num':25}]");
    // A use of item 3 costs ten of itself, so 25 become 15. Using a box costs one box and three
    // keys: 2 become 1 and 10 become 7.
    bag->reduceItemNumByID(3, 1);
    feedReply("Item_useItem", "{}", "{'id':2}");
    EXPECT_THAT(counts(), ElementsAre(1, 15, 7));
    // The keys follow the count asked for, not the one box held: 2 x 3 leave 1 of 7. The second
    // call finds no box and takes nothing.
    bag->reduceItemNumByID(2, 2);
    bag->reduceItemNumByID(2, 2);
    EXPECT_THAT(counts(), ElementsAre(15, 1));

    LoggedErrors errors;
    // Items 5 and 6 are each other's key, so the reduction has to notice the loop and stop.
    receive("'items':[{'itemId':5,'num':99},{'itemId':6,'num':99}]");
    bag->reduceItemNumByID(5, 1);
    EXPECT_TRUE(errors.mention("circle"));
}

TEST_F(Items, ABoxNeedsItsKeysAndRoomForEquipment) {
    FakeServer server;
    events->listen(globalEvents(), {"not enough items", "EquipNumLimit"});
    models()->getConfigModel()->setConfigByKey("EQUIP_MAX_NUM", "1");
    receive("'items':[{'itemId':1,'num':2},{'itemId':2,'num':1},{'itemId':7,'num':1}]");
    // Two keys are too few for the three needed. The third key lets the request out; with no
    // answer to it the box stays, and the next try meets the equipment limit of 1. Item 4 is not
    // held, so using it gives neither event nor request.
    bag->useItem(2);
    bag->addItemNumByID(1, 1);
    bag->useItem(2);
    receive("'equip':{'id':1,'eid':10101}");
    bag->useItem(2);
    bag->useItem(4);
    feedReply("Item_useItem", "{}", "{'id':7}");
    EXPECT_THAT(events->take(), ElementsAre("not enough items", "EquipNumLimit"));
    EXPECT_THAT(server.sent(), ElementsAre("Item_useItem {'id':2,'newName':''}", "User_privileges"));
}

TEST(VipPackages, ListTheirKnownAwardsInOrder) {
    // Package 1 has four rows, but the one of type 8 gives no line; the rest keep the table's
    // order.
    provideRows("vip_box", {"1 6 0 200", "2 7 0 9", "1 1 5001 3", "1 8 0 1", "1 4 301 5"});
    std::vector<std::string> lines;
    for (drop::Drop* award : ArrayOf<drop::Drop>(models()->getItemModel()->getVipPkgInfo(1)))
        lines.push_back(DropModel::dropContent(award));
    EXPECT_THAT(lines, ElementsAre(EndsWith("200"), "Training Pillx3", testing::StartsWith("Kael")));
    // An unknown package gives an empty list, not null.
    EXPECT_TRUE(models()->getItemModel()->getVipPkgInfo(3)->empty());
}

}  // namespace

// A shortage says which item is short: every material of the sample game, and the naming scroll, has a text of its own
// that names it, so that the default row's text is only ever a last resort.
TEST(SampleItems, EachThatCanRunShortIsNamedWhenItDoes) {
    ItemModel* bag = models()->getItemModel();
    int checked = 0;
    for (const TableRow& row : readTable("data/items")) {
        unsigned id = row.asUInt(0);
        auto type = item::ItemType(row.asInt(1));
        // Takes normal and compound items from id 2000 up, and 2003 whatever its type.
        if (id < 2000 || (type != item::kItemTypeNormal && type != item::kItemTypeCompound && id != 2003)) continue;
        item::ItemUnenoughInfo* shortage = bag->getUnenoughInfo(id);
        ASSERT_NE(shortage, nullptr);
        EXPECT_EQ(shortage->getItemID(), id) << row.text(2);
        EXPECT_THAT(shortage->getContent(), testing::HasSubstr(row.text(2))) << id;
        ++checked;
    }
    // Keeps the test from passing when the table is empty or the filter skips nearly everything.
    EXPECT_GT(checked, 40);
}
