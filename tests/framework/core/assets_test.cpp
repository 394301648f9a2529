/*
 * Exercises the helpers that find, load and copy assets: lists searched by name, files read from a
 * resource folder, scene templates and deep copies. The small types below exist to be loaded and
 * copied, and their single number tells a copy from its source. Throughout, the tests separate a
 * miss that is answered with a fallback or an empty result from one that throws.
 */
#include <map>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/templates.h"
#include "engine/storage/files.h"
#include "framework/core/assets/assets_list.h"
#include "framework/core/assets/loader.h"
#include "framework/core/locator/service_locator_lazy.h"
#include "framework/core/serialization/object_copier.h"
#include "framework/core/utilities/utils.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Zentha::Common;
using Assets = EngineTest;

struct Lantern : Component {
    int oil = 0;
};

// Clone is not virtual and makes a plain Recipe, so it would cut down a derived object. The
// virtual destructor lets the real type be told at run time, which the refusal of such objects
// depends on.
struct Recipe {
    virtual ~Recipe() = default;
    std::shared_ptr<Recipe> Clone() const { return std::make_shared<Recipe>(*this); }
    int cost = 0;
};

// LoadDataAsset reads a Recipe through this overload, found by its argument type; it belongs in
// the same namespace as Recipe.
void ReadConfig(ConfigReader& in, Recipe& recipe) { in.Required("cost", recipe.cost); }

TEST_F(Assets, AListFindsByNameInAnyCaseAndPassesOverWhatIsGone) {
    const Ref<SceneObject> gone = SceneObject::Create("Sword");
    const Ref<SceneObject> sword = SceneObject::Create("Sword");
    const Ref<SceneObject> fallBack = SceneObject::Create("Stick");
    SceneObjectList list;
    list.Init({nullptr, gone, sword, SceneObject::Create("SWORD")}, fallBack);
    // Must happen at once, since the lookups follow without a step. The list then holds an empty
    // entry, a dead one and two live ones.
    gone->DestroyNow();

    // GetAsset ignores case and returns the first live match, at index 2. GetAssetIndex wants the
    // exact spelling, hence 3 here and -1 for the lower case.
    EXPECT_EQ(list.GetAsset("SWORD"), sword);
    EXPECT_EQ(list.GetAssetIndex("SWORD"), 3);
    EXPECT_EQ(list.GetAssetIndex("sword"), -1);
    for (const auto& missed : {list.GetAsset("Axe"), list.GetAsset(""), list[-1], list[4]}) {
        EXPECT_EQ(missed, fallBack);
    }
    // Reading outside the list gives the fallback, but writing there throws: four entries end at
    // index 3.
    EXPECT_THROW(list.Set(4, sword), Error);

    SpritesList sprites;
    sprites.source = {Picture::Load("icons/gold")};
    EXPECT_EQ(sprites.GetAsset("Icons/Gold"), sprites.source[0]);
}

TEST_F(Assets, TextsAndRecordsLoadByTheirBareNames) {
    const TemporaryFolder root;
    ReplaceFile(root.Path() / "lore/prices.txt", "[3, 5]");
    ReplaceFile(root.Path() / "lore/soup.json", R"({"cost": 7})");
    ReplaceFile(root.Path() / "lore/map.png", "");
    // Declared after the folder and so ended before it, which keeps the resource root from
    // pointing at a deleted folder.
    const ScopedResourceRoot scope(root.Path());

    EXPECT_THAT(Loader::GetAllFileNameFrom("lore"), testing::ElementsAre("prices", "soup"));
    EXPECT_THAT(Loader::Load<std::vector<int>>("lore", "prices"), testing::ElementsAre(3, 5));
    // The file exists but holds an object where a list is wanted. The picture below fails because
    // it is not text.
    EXPECT_THROW(Loader::Load<std::vector<int>>("lore", "soup"), Error);
    EXPECT_THROW(Loader::LoadTexAsset("lore", "map"), Error);
    EXPECT_EQ(Utils::LoadDataAsset<Recipe>("lore/soup").value().cost, 7);
    // A missing record gives an empty result instead of an error.
    EXPECT_FALSE(Utils::LoadDataAsset<Recipe>("lore/stew"));
}

TEST_F(Assets, ATemplateIsCopiedUnderItsParentOrAsASingleton) {
    Templates::Define("Props/Lantern", [](SceneObject& root) {
        root.SetPosition({1, 0, 0});
        root.Add<Lantern>().oil = 3;
    });
    SceneObject& cart = SceneObject::Create("Cart");
    cart.SetPosition({0, 5, 0});
    const Lantern* hung = Utils::CreateFromTemplate<Lantern>("Props/Lantern", &cart);
    ASSERT_TRUE(hung);
    // The template's own position counts from the new parent: (1, 0, 0) under (0, 5, 0).
    EXPECT_EQ(hung->Position(), Vec3(1, 5, 0));
    EXPECT_THAT(Utils::GetPath(hung->Object()), testing::StartsWith("Cart/Lantern"));
    EXPECT_FALSE(Utils::CreateFromTemplate<Lantern>("Props/Torch"));
    EXPECT_THAT(log.Texts(LogLevel::Error),
                testing::ElementsAre(testing::HasSubstr("Props/Torch")));

    ServiceLocatorLazy& locator = ServiceLocatorLazy::Instance();
    // Registering checks nothing yet; the unknown template shows only when it is resolved. The
    // next registration then replaces this one.
    locator.RegisterSingleton<Lantern>("Props/Torch");
    EXPECT_THROW(locator.Resolve<Lantern>(), Error);
    locator.RegisterSingleton<Lantern>("Props/Lantern");
    // Reads 3 and leaves 2 behind, so the next line proves that the same instance came back. After
    // unregistering, a fresh copy has 3 again.
    EXPECT_EQ(locator.Resolve<Lantern>()->oil--, 3);
    EXPECT_EQ(locator.Resolve<Lantern>()->oil, 2);
    locator.UnRegisterSingleton<Lantern>();
    EXPECT_EQ(locator.Resolve<Lantern>()->oil, 3);
}

TEST(DeepCopy, SharesNothingWithItsSourceOrIsRefused) {
    struct Feast : Recipe {};
    const auto recipe = std::make_shared<Recipe>();
    recipe->cost = 4;
    const auto copy = ObjectCopier::Clone(recipe);
    const auto book = Utils::CloneDictionaryCloningValues(std::map{std::pair(1, recipe)});
    // Changed only after both copies were made; a shared object would show 9 in them.
    recipe->cost = 9;
    EXPECT_EQ(copy->cost, 4);
    EXPECT_EQ(book.at(1)->cost, 4);
    EXPECT_FALSE(ObjectCopier::Clone(std::shared_ptr<Recipe>()));

    // Refused by type, even for a null pointer, as Lantern has no Clone. A list of pointers would
    // share what they point to, and a Feast would lose its own type.
    EXPECT_THROW(ObjectCopier::Clone(std::shared_ptr<Lantern>()), Error);
    EXPECT_THROW(ObjectCopier::Clone(std::vector{recipe}), Error);
    EXPECT_THROW(ObjectCopier::Clone(std::shared_ptr<Recipe>(std::make_shared<Feast>())), Error);
}

}  // namespace
