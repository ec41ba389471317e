/*
 * Covers the choice and display of banners: the module that picks a picture by screen ratio,
 * locale and random draw, the strip that picks a footer, and the card that covers another element.
 * Locale, screen size and randomness are functions on the components, so the tests replace them
 * with fixed answers. Most expectations use the game's own records, and opened links are observed
 * through the log.
 */
#include <gtest/gtest.h>

#include <deque>

#include "layouts/BannerLayout.h"
#include "localization/LocalizationManager.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/LocalizationService.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "services/BannerModule.h"
#include "platform/TablesReading.h"

namespace {

// The null check covers an OnEnable that arrives before the test has assigned `count`.
struct EnableCounter : ComponentT<EnableCounter> {
    int* count = nullptr;
    void OnEnable() override {
        if (count) ++*count;
    }
};

// Draws come from a script; each draw checks the range the code asked for.
struct ScriptedFloats {
    // The function from Source points back to this object, so a test can refill `values` after
    // handing it out, but the object has to outlive its use.
    std::deque<float> values;
    float lo = -1, hi = -1;
    UniformFloat Source() {
        return [this](float a, float b) {
            lo = a;
            hi = b;
            // Running out of values fails the test instead of supplying a default, so an unwanted
            // draw is noticed. The returned 0 merely lets the test continue.
            if (values.empty()) {
                ADD_FAILURE() << "unexpected random draw";
                return 0.0f;
            }
            float v = values.front();
            values.pop_front();
            return v;
        };
    }
};

struct BannerTest : ::testing::Test {
    World world;
    ScriptedFloats draws;

    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearRecent();
        Resources::Locate("");
        Device::SetHeadless(true);
    }
    void TearDown() override {
        Device::SetHeadless(false);
        Log::SetQuiet(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    }
    // Runs no frame. Callers use the module at once, so its record has to be loaded by the time
    // AddComponent returns.
    BannerModule* Module(std::string locale = "en", Vector2 screen = {1080, 1920}) {
        auto* m = world.SceneRoot()->AddChild("BannerModule")->AddComponent<BannerModule>();
        m->localeCode = [locale] { return locale; };
        m->screenSize = [screen] { return screen; };
        m->random = draws.Source();
        return m;
    }
};

// The shape is height divided by width: 1080x1920 gives 1.778 and index 4, 1200x1920 gives 1.6 and
// index 2. Screens beyond either end take the nearest end, so 1000x900 (0.9) gets index 0 and
// 500x5000 (10) gets index 5.
TEST_F(BannerTest, NearestRatioPicksTheClosestPictureShape) {
    struct Case {
        Vector2 screen;
        int index;
    };
    auto* m = Module();
    for (Case c : {Case{{1080, 1920}, 4}, Case{{1080, 2400}, 5}, Case{{1536, 2048}, 0}, Case{{1200, 1920}, 2},
                   Case{{720, 1080}, 1}, Case{{1000, 1700}, 3}, Case{{1000, 900}, 0}, Case{{500, 5000}, 5}}) {
        m->screenSize = [c] { return c.screen; };
        EXPECT_EQ(m->GetBannerIndex(), c.index) << c.screen.x << "x" << c.screen.y;
    }
    // Exactly halfway between two shapes: the lower index wins.
    m->bannerRatios = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
    // 2500 / 1000 is 2.5, equally far from 2.0 at index 1 and 3.0 at index 2.
    m->screenSize = [] { return Vector2{1000, 2500}; };
    EXPECT_EQ(m->GetBannerIndex(), 1);
}

TEST_F(BannerTest, PicturesFollowTheLocaleAndUnknownCodesGetEnglish) {
    struct Case {
        const char* locale;
        const char* lang;
    };
    for (Case c : {Case{"en", "en"}, Case{"ru", "ru"}, Case{"uk", "uk"}, Case{"de", "en"}, Case{"", "en"}}) {
        auto* m = Module(c.locale, {1080, 2400});
        ASSERT_TRUE(m->_banners) << "the record ships with the game";
        const std::string lang = c.lang;
        // 1080x2400 has a ratio of 2.222, the same as the 900x2000 pictures. The order matters
        // too: norrel comes before tavvik.
        EXPECT_EQ(m->GetBannersByScreenRatio(),
                  (std::vector<std::string>{"Banners/full/norrel_" + lang + "_900x2000", "Banners/full/tavvik_" + lang + "_900x2000"}))
            << c.locale;
        EXPECT_EQ(m->GetFooterBanners(),
                  (std::vector<std::string>{"Banners/footer/norrel_" + lang, "Banners/footer/tavvik_" + lang}));
        // The old module must be gone before the next case, because a later module removes itself
        // while the first one exists.
        Node::Destroy(m->GetNode());
        Frames(1);
    }
}

TEST_F(BannerTest, RandomBannerSplitsAtOneHalfBetweenNorrelAndTavvik) {
    struct Case {
        float u;
        const char* app;
    };
    auto* m = Module("uk", {1536, 2048});
    // A draw of exactly 0.5 still belongs to norrel; anything above it gives tavvik. The 1.333
    // screen takes the 1300x1690 picture, whose ratio is 1.3. The range is checked too, and `lo`
    // and `hi` start at -1, so they match only after a real draw.
    for (Case c : {Case{0.0f, "norrel"}, Case{0.5f, "norrel"}, Case{0.5001f, "tavvik"}, Case{1.0f, "tavvik"}}) {
        draws.values = {c.u};
        RandomBanner b = m->GetRandomBanner();
        const std::string app = c.app;
        EXPECT_EQ(b.link, "https://tavvik.app/apps/" + app) << c.u;
        EXPECT_EQ(b.fullScreenBanner, "Banners/full/" + app + "_uk_1300x1690");
        EXPECT_EQ(b.footerBanner, "Banners/footer/" + app + "_uk");
        EXPECT_EQ(draws.lo, 0.0f);
        EXPECT_EQ(draws.hi, 1.0f);
    }
}

// Guards the shipped data: a misspelled picture name in a record would otherwise show up only when
// that banner is drawn.
TEST_F(BannerTest, EveryPictureTheRecordsNameExists) {
    auto content = BannersContent::Load(BannerModule::kContentPath);
    auto down = BannersDownContent::Load(BannerDown::kContentPath);
    ASSERT_TRUE(content && down);
    std::vector<std::string> all;
    for (auto* list : {&content->TavvikImagesEn, &content->TavvikImagesRu, &content->TavvikImagesUa, &content->NorrelImagesEn,
                       &content->NorrelImagesRu, &content->NorrelImagesUa, &content->PemmetImagesEn, &content->PemmetImagesRu,
                       &content->PemmetImagesUa, &content->SolluImagesEn, &content->SolluImagesRu, &content->SolluImagesUa}) {
        // One picture for each of the six screen shapes, since GetBannerIndex returns 0 to 5.
        EXPECT_EQ(list->size(), 6u);
        all.insert(all.end(), list->begin(), list->end());
    }
    for (auto* list : {&down->NorrelFooters, &down->TavvikFooters, &down->PemmetFooters, &down->SolluFooters}) {
        // One footer for each of the three languages.
        EXPECT_EQ(list->size(), 3u);
        all.insert(all.end(), list->begin(), list->end());
    }
    for (const auto& s : {content->TavvikFootersEn, content->NorrelFootersRu, content->SolluFootersUa}) all.push_back(s);
    // Records name pictures without an extension, so it is added here.
    for (const auto& s : all) EXPECT_TRUE(Resources::LoadText(s + ".svg")) << s;
    EXPECT_EQ(down->Links.size(), 4u);
    for (const auto& l : down->Links) EXPECT_TRUE(Device::IsSafeUrl(down->LinkPrefix + l)) << l;
}

TEST_F(BannerTest, MissingOrForeignRecordGivesNoContent) {
    EXPECT_FALSE(BannersContent::Load("Banners/NoSuchRecord"));
    // Both files exist and parse, so only the type stored in the record can cause the refusal.
    EXPECT_FALSE(BannersContent::Load(BannerDown::kContentPath)) << "a record of the other type is not taken";
    EXPECT_FALSE(BannersDownContent::Load(BannerModule::kContentPath));
}

TEST_F(BannerTest, ALaterBannerModuleRemovesItselfAndTheFirstSurvivesSceneLoads) {
    world.RegisterScene(0, [](World&, Node* root) { root->AddChild("BannerModule")->AddComponent<BannerModule>(); });
    world.LoadSceneNow(0);
    BannerModule* first = BannerModule::Instance();
    ASSERT_NE(first, nullptr);
    // The second load builds another BannerModule while the first is still alive. The following
    // frame lets the duplicate's removal take effect before the count.
    world.LoadSceneNow(0);
    Frames(1);
    EXPECT_EQ(BannerModule::Instance(), first);
    std::vector<BannerModule*> all;
    world.SceneRoot()->GetComponentsInChildren(all, true);
    world.PersistentRoot()->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 1u);
}

// The draw runs from 0 to 3 and is rounded to the nearest entry, so the two ends cover half a unit
// each and the middle two a whole one. Ties go to the even entry: 0.5 gives 0 (norrel), while both
// 1.5 and 2.5 give 2 (pemmet).
TEST_F(BannerTest, StripPicksByLanguageWithTavvikAndPemmetTwiceAsLikely) {
    struct Case {
        float u;
        const char* app;
    };
    Node* canvas = world.SceneRoot()->AddChild("Canvas");
    canvas->AddComponent<Canvas>();
    BannerDown* strip = BuildBannerStrip(canvas);
    strip->localeCode = [] { return std::string("ru"); };
    strip->random = draws.Source();
    // The strip draws once when it starts, so a value must be waiting before the first frame.
    draws.values = {0.2f};
    Frames(1);  // Start: load the record and pick
    EXPECT_EQ(strip->_bannerImage->Sprite(), "Banners/footer/norrel_ru");
    EXPECT_EQ(draws.hi, 3.0f);
    for (Case c : {Case{0.5f, "norrel"}, Case{0.51f, "tavvik"}, Case{1.49f, "tavvik"}, Case{1.5f, "pemmet"},
                   Case{2.5f, "pemmet"}, Case{2.51f, "sollu"}, Case{3.0f, "sollu"}}) {
        draws.values = {c.u};
        strip->ChangeSelectedSpite();
        EXPECT_EQ(strip->_bannerImage->Sprite(), std::string("Banners/footer/") + c.app + "_ru") << c.u;
        EXPECT_EQ(strip->_link, std::string("https://tavvik.app/apps/") + c.app);
    }

    Log::ClearRecent();
    // The last case left the strip on sollu, so that is the link the tap must use.
    strip->GetNode()->GetComponent<Button>()->Click();
    EXPECT_TRUE(Log::Contains("https://tavvik.app/apps/sollu")) << "a tap logs the link it opens";
}

TEST_F(BannerTest, StripFollowsALanguageChange) {
    localization_test::FreshTables().Initialize();
    Frames(1);

    Node* canvas = world.SceneRoot()->AddChild("Canvas");
    canvas->AddComponent<Canvas>();
    BannerDown* strip = BuildBannerStrip(canvas);
    strip->random = draws.Source();
    // One draw for the start and one for the language change: 0.0 gives norrel, 1.0 gives tavvik.
    // A changed picture therefore proves that the strip drew again, beyond swapping the language
    // suffix.
    draws.values = {0.0f, 1.0f};
    Frames(1);
    EXPECT_EQ(strip->_bannerImage->Sprite(), "Banners/footer/norrel_en");
    EXPECT_EQ(strip->_link, "https://tavvik.app/apps/norrel");

    LocalizationManager::SetLanguage("uk");
    Frames(3);
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "uk");
    EXPECT_EQ(strip->_bannerImage->Sprite(), "Banners/footer/tavvik_uk");
    EXPECT_EQ(strip->_link, "https://tavvik.app/apps/tavvik");

    Node::Destroy(strip->GetNode());
    Frames(1);
    // With the script empty, any draw by the destroyed strip is reported as a failure.
    draws.values.clear();
    LocalizationManager::SetLanguage("en");
    Frames(3);  // a destroyed strip no longer listens: no draw may happen
    // Gives later tests new tables in place of the ones whose language was switched here.
    localization_test::FreshTables();
}

TEST_F(BannerTest, CardHidesWhatItCoversUntilItIsClosed) {
    Node* canvas = world.SceneRoot()->AddChild("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->GetComponent<Canvas>()->Fit({1080, 1920});
    Node* collection = canvas->AddChild("CollectionCard");
    int wakes = 0;
    collection->AddComponent<EnableCounter>()->count = &wakes;
    BannerCard card = BuildBannerCard(canvas, collection);
    // Puts the covered element behind the card in sibling order, so it still exists when the card
    // is torn down, which is the case where the card could wake it.
    collection->SetAsLastSibling();  // torn down after the card
    Frames(1);
    EXPECT_TRUE(collection->ActiveSelf()) << "the card starts hidden";

    card.field->SpriteChange("Banners/full/tavvik_en_900x1600");
    card.field->SetBannerLink("https://tavvik.app/apps/tavvik");
    // Showing the card is what hides the collection; closing it brings the collection back.
    card.root->SetActive(true);
    Frames(1);
    EXPECT_FALSE(collection->ActiveSelf());
    EXPECT_EQ(card.field->picture->Sprite(), "Banners/full/tavvik_en_900x1600");
    EXPECT_EQ(world.FindActive("BannerCloseButton"), card.closeButton->GetNode());

    Log::ClearRecent();
    card.root->FindChild("BannerPicture")->GetComponent<Button>()->Click();
    EXPECT_TRUE(Log::Contains("Open link: https://tavvik.app/apps/tavvik"));

    card.closeButton->Click();
    EXPECT_FALSE(card.root->ActiveSelf());
    EXPECT_TRUE(collection->ActiveSelf());

    // Loading another scene must not wake the covered element again while it is torn down.
    card.root->SetActive(true);
    EXPECT_FALSE(collection->ActiveSelf());
    world.RegisterScene(1, [](World&, Node*) {});
    // The card is open at this point, so its teardown is the moment when a stray OnEnable on the
    // collection would raise the counter.
    const int wakesBefore = wakes;
    world.LoadSceneNow(1);
    EXPECT_EQ(wakes, wakesBefore);
}

TEST_F(BannerTest, CardRefusesLinksThatAreNotWebPages) {
    Node* canvas = world.SceneRoot()->AddChild("Canvas");
    canvas->AddComponent<Canvas>();
    // A card may cover nothing: null is accepted in place of the covered element.
    BannerCard card = BuildBannerCard(canvas, nullptr);
    card.field->SetBannerLink("file:///etc/passwd");
    // Cleared after the link is set, so the refusal found below must come from RunPlayMarket,
    // which checks the link when it is about to open it.
    Log::ClearRecent();
    card.field->RunPlayMarket();
    EXPECT_FALSE(Log::Contains("Open link: file:///etc/passwd"));
    EXPECT_TRUE(Log::Contains("Refused to open a link that is not http(s): file:///etc/passwd"));
}

}  // namespace
