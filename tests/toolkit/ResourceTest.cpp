/*
 * Checks how game ids become pictures, and how the textures behind them are cached and freed. The
 * first tests follow the path from a resource table through a path pattern to a sprite, with the
 * fallbacks for missing pictures and bad tables. Later ones read pixels back from the stage to
 * check framing and masking. The last ones fill the shared texture cache and look at what clearing
 * and trimming leave. There an inner autorelease pool matters, since a texture counts as idle once
 * nothing but the cache holds it.
 */
#include "app/GameApp.h"
#include "app/GameManager.h"
#include "armature/Armature.h"
#include "components/ArmatureLoader.h"
#include "components/ResourceManager.h"
#include "engine/base/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/Sprite.h"
#include "tests/toolkit/Toolkit.h"
#include "utils/TableRow.h"

using engine::Sprite;
using R = ResourceManager;

namespace {

struct Resources : Toolkit {
    Resources() { GameApp::loadShaders(); }
    // Comparing textures works because the cache hands out one texture per file, so equal pointers
    // mean the same picture.
    static bool shows(Sprite* sprite, const std::string& file) {
        return sprite->getTexture() == engine::TextureCache::shared()->addImage(file);
    }
};

TEST_F(Resources, AMissingPictureFallsBackToTheDefault) {
    // The number goes into the pattern. If that file is missing, default.png from the same folder
    // takes its place, and a path without a pattern comes back as it is.
    EXPECT_EQ(resources()->getResPath("images/item/%d.png", 1001)->getValue(), "images/item/1001.png");
    EXPECT_EQ(resources()->getResPath("images/item/%d.png", 5)->getValue(), "images/item/default.png");
    EXPECT_EQ(resources()->getResPath("plain.png", 5)->getValue(), "plain.png");
    // The getters in this list must share one signature, or the type of the loop variable cannot
    // be deduced. No picture has the id 987654, so each has to find a fallback.
    for (auto getter : {&R::getItemIcon40P, &R::getEquipIcon50P, &R::getGoodsIcon80P, &R::getWarriorIcon50P,
                        &R::getGundamIcon, &R::getGundamIcon40P, &R::getGundamBgImage, &R::getSkillIcon,
                        &R::getRechargeIcon, &R::getTutorialEmotion, &R::getAlchemyIcon, &R::getStarIcon,
                        &R::getDestinyIcon, &R::getSceneThumbIconForTeam, &R::getSettlementTitle}) {
        EXPECT_TRUE((resources()->*getter)(987654)->getTexture());
    }
    // These two fail in different ways: a bad level gives a sprite without a texture, a bad
    // alchemy type gives no sprite at all.
    EXPECT_FALSE(resources()->getUpLevel(-1)->getTexture());
    EXPECT_TRUE(shows(resources()->getAlchemyType(0), "ui/alchemy/fong_attack.png"));
    EXPECT_FALSE(resources()->getAlchemyType(4));
}

TEST_F(Resources, AReplacedTableIsReadAfterAnUpdate) {
    std::string lines = "name\tpath\n";
    // Copies the table and changes one row, so that the other kinds of picture keep their paths.
    for (const TableRow& row : readTable("data/resource")) {
        lines += row.text(0) + '\t' + (row.text(0) == "skill" ? "images/skill/default.png" : row.text(1)) + '\n';
    }
    EXPECT_TRUE(shows(resources()->getSkillIcon(1), "images/skill/1.png"));
    test::provideTable("data/resource", lines);
    // The icon above has already made the manager read the old table; this makes it read the new
    // one.
    GameManager::sharedGameManager()->forgetContent();
    EXPECT_TRUE(shows(resources()->getSkillIcon(1), "images/skill/default.png"));
}

TEST_F(Resources, ABadTableIsLoggedAndHarmless) {
    // The pattern asks for strings where a number is passed, and the table lacks every other row,
    // so the warrior's lookup fails as well.
    test::provideTable("data/resource", "name\tpath\nskill\timages/%s%n%s.png\n");
    test::LoggedErrors errors;
    EXPECT_FALSE(resources()->getSkillIcon(1)->getTexture());
    EXPECT_FALSE(resources()->getWarriorIcon50P(301)->getTexture());
    EXPECT_FALSE(resources()->getUIAnimate("absent"));
    EXPECT_TRUE(errors.mention("gundam_head") && errors.mention("ui/animation/absent.png"));
}

TEST_F(Resources, EverySampleRecordHasItsOwnPicture) {
    // Each entry gives a table, the column that holds the picture's number, and the folder.
    const std::tuple<const char*, int, const char*> kinds[] = {{"items", 8, "item"},
                                                               {"equips", 20, "equip"},
                                                               {"alchemys", 13, "alchemy"},
                                                               {"star_Info", 5, "stars"},
                                                               {"destiny", 0, "destiny"},
                                                               {"skill", 18, "skill"},
                                                               {"warrior_base_info", 16, "warrior"},
                                                               {"gundam_baseinfo", 0, "gundam"}};
    for (auto [table, column, folder] : kinds) {
        for (const TableRow& row : readTable(fmt::format("data/{}", table))) {
            std::string file = fmt::format("images/{}/{}.png", folder, row.text(column));
            // The file itself is looked for, because a getter would hide a gap behind the default
            // picture.
            EXPECT_TRUE(engine::FileUtils::shared().isFileExist(file)) << file;
        }
    }
}

TEST_F(Resources, AHeadFillsItsFrameAndNoMore) {
    // White and not square, so a head that is scaled or clipped along one axis alone would show up
    // against the black stage.
    test::providePicture("images/warrior/1.png", 300, 260);
    for (auto [getter, side] : {std::pair(&R::getWarriorIcon50P, 100),
                                {&R::getWarriorIcon50PForList, 100},
                                {&R::getWarriorIconForAward, 100},
                                {&R::getWarriorIcon40P, 80},
                                {&R::getWarriorIcon40PForMatch, 80},
                                {&R::getWarriorIcon40PForDestiny, 80},
                                {&R::getWarriorIcon40PForFormation, 80},
                                {&R::getWarriorIcon50PForMall, 160}}) {
        Sprite* head = stage.add((resources()->*getter)(1), {300, 300});
        // Probes 3 points to either side of each edge: for a side of 100 that is 47 and 53 from
        // the centre.
        for (engine::Point way : {engine::Point(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            engine::Point inside = way * (side / 2 - 3), outside = way * (side / 2 + 3);
            EXPECT_EQ(stage.pixel(300 + inside.x, 300 + inside.y), engine::kWhite) << side;
            EXPECT_EQ(stage.pixel(300 + outside.x, 300 + outside.y), engine::kBlack) << side;
        }
        head->removeFromParent();
    }
}

TEST_F(Resources, ProductsShowWhatTheySellAndTopGradeGearIsMarked) {
    test::provideTable("data/products",
                       "id\ttype\titem\n1\t2\t4101\n2\t3\t10501\n3\t3\t10401\n4\t4\t301\n5\t9\t1001\n");
    EXPECT_TRUE(shows(resources()->getProductIconForList(1), "images/item/4101.png"));
    // Both products are of type 3, but 10501 carries one child, the mark, and 10401 carries none.
    EXPECT_EQ(resources()->getProductIconForList(2)->getChildren().size(), 1u);
    EXPECT_EQ(resources()->getProductIconForShow(3)->getChildren().size(), 0u);
    EXPECT_TRUE(shows(resources()->getProductIconForList(4), "images/warrior/301.png"));
    EXPECT_EQ(resources()->getProductIconForShow(4)->getScaleX(), 2);
    // There is no goods picture for this item, so the default stands in, while product 6 is not in
    // the table and gives no sprite.
    EXPECT_TRUE(shows(resources()->getProductIconForShow(5), "images/goods/default.png"));
    EXPECT_FALSE(resources()->getProductIconForShow(6));
}

TEST_F(Resources, MaskSpriteCutsOnceAndCaches) {
    engine::Image half(20, 20, {255, 255, 255, 255});
    // Clears the first half of the pixels, which are the upper rows of the picture.
    std::fill_n(half.pixels.begin(), half.pixels.size() / 2, typename decltype(half.pixels)::value_type{});
    test::provideFile("half.png", half.encodePng());
    test::providePicture("red.png", 20, 20, {255, 0, 0, 255});
    Sprite *image = Sprite::create("red.png"), *mask = Sprite::create("half.png");
    // Half of 20 centres both sprites in the 20 x 20 result.
    for (Sprite* sprite : {image, mask}) sprite->setPosition({10, 10});
    Sprite* cut = stage.add(resources()->maskSprite(image, mask, "a", "b", engine::PixelFormat::kRGBA8888), {100, 100});
    // The cut covers 90 to 110, and y grows upwards: 95 lies in the half that the mask keeps, 105
    // in the cleared one.
    EXPECT_EQ(stage.pixel(100, 95), engine::kRed);
    EXPECT_EQ(stage.pixel(100, 105), engine::kBlack);
    // The two names are the cache key. On a hit the sprites are not needed, so null is accepted
    // here.
    EXPECT_EQ(resources()->maskSprite(nullptr, nullptr, "a", "b", {})->getTexture(), cut->getTexture());
}

TEST_F(Resources, ClearingTheCacheKeepsWhatIsOnStage) {
    {
        // When the pool ends, the scene picture is held by the cache alone, while the two figures
        // are held by the stage.
        engine::AutoreleasePool pool;
        EXPECT_EQ(resources()->getSceneIcon(1)->getTexture()->getPixelFormat(), engine::PixelFormat::kRGB565);
        stage.add(resources()->getUnitAnimate(301), {200, 200});
        stage.add(resources()->getWarriorAnimateAsync(302), {440, 200});
    }
    stage.run(0.2);
    std::size_t before = engine::Texture::totalBytes();
    resources()->clearCache();
    // The scene picture takes 2 bytes a pixel in this format, so at least 720 * 1140 * 2 =
    // 1,641,600 bytes must come free.
    EXPECT_GE(before - engine::Texture::totalBytes(), 720u * 1140 * 2);
    stage.run(0.2);
    EXPECT_NE(stage.pixel(200, 260), engine::kBlack);
    EXPECT_NE(stage.pixel(440, 290), engine::kBlack);
}

TEST_F(Resources, TrimmingKeepsIdleTexturesUntilTheyPassTheBudget) {
    auto addIdle = [](const std::string& key, int side) {
        // The pool releases the new texture at the end of the call, which leaves it idle in the
        // cache.
        engine::AutoreleasePool pool;
        engine::TextureCache::shared()->addImage(engine::Image(side, side, {}), key);
    };
    addIdle("idle", 2);
    resources()->trimCache();
    EXPECT_NE(engine::TextureCache::shared()->textureForKey("idle"), nullptr);

    // 4200 * 4200 * 4 is about 70.6 MB, past the budget by itself, so dropping the older small one
    // is not enough and both go.
    addIdle("large", 4200);
    resources()->trimCache();
    EXPECT_EQ(engine::TextureCache::shared()->textureForKey("idle"), nullptr);
    EXPECT_EQ(engine::TextureCache::shared()->textureForKey("large"), nullptr);
}

TEST_F(Resources, TrimmingDropsTheLeastRecentlyUsedIdleTexturesDownToTheBudget) {
    auto* cache = engine::TextureCache::shared();
    auto addIdle = [cache](const std::string& key) {
        engine::AutoreleasePool pool;
        cache->addImage(engine::Image(3000, 3000, {}), key);  // 36 MB: two of them pass the budget
    };
    addIdle("old");
    addIdle("read ahead");
    resources()->trimCache();
    // Together they take 72 MB. Dropping the older one leaves 36 MB, which fits, so trimming stops
    // there.
    EXPECT_EQ(cache->textureForKey("old"), nullptr);
    EXPECT_NE(cache->textureForKey("read ahead"), nullptr);

    addIdle("newer");
    cache->textureForKey("read ahead");  // used again, so now the newer one is the oldest in use
    // The order of use decides and not the order of loading: "newer" was loaded last but goes
    // first.
    resources()->trimCache();
    EXPECT_EQ(cache->textureForKey("newer"), nullptr);
    EXPECT_NE(cache->textureForKey("read ahead"), nullptr);
    EXPECT_FALSE(ResourceManager::isOverTextureBudget());
}

TEST_F(Resources, KeptPicturesOutlastEveryTrim) {
    auto* cache = engine::TextureCache::shared();
    // Keys can be marked before their texture exists.
    cache->keep({"kept"});
    for (const char* key : {"kept", "idle"}) {
        engine::AutoreleasePool pool;
        cache->addImage(engine::Image(3000, 3000, {}), key);  // 36 MB each: together past the budget
    }
    cache->textureForKey("idle");  // the kept one is now the least recently used
    resources()->trimCache();
    EXPECT_EQ(cache->textureForKey("idle"), nullptr);
    ASSERT_NE(cache->textureForKey("kept"), nullptr);
    resources()->clearCache();
    EXPECT_NE(cache->textureForKey("kept"), nullptr);
    // The cache is shared, so the kept texture is removed by hand; neither trimming nor clearing
    // would free its 36 MB.
    cache->removeTextureForKey("kept");
}

}  // namespace
