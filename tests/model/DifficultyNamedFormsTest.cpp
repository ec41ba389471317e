// The field's and the collection's forms named after Easy, Medium and Hard read those rows of
// the difficulty table: with the shipped table they give the documented numbers, with another
// table they follow its ranges, and a row past the three works through the general forms.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "field/FieldManager.h"
#include "menus/CollectionAction.h"
#include "model/Difficulties.h"
#include "model/TempFolder.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace {
constexpr float s = FieldManager::kDefaultCellStep;
const Level kFourth = static_cast<Level>(3);

std::string Row(const std::string& name, int lowest, int highest) {
    return R"({"name": ")" + name + R"(", "nameKey": "level)" + name + R"(", "rangeKey": "range)" + name +
           R"(", "levels": 2, "lowest": )" + std::to_string(lowest) + R"(, "highest": )" + std::to_string(highest) +
           R"(, "menuColor": "#3DA35D", "pictogram": "sprites/difficulty_easy"})";
}

// A resource folder holding only a difficulty table, in use while the object lives.
struct OtherTable {
    TempFolder root;
    std::string original = Resources::Root();
    explicit OtherTable(const std::string& rows) {
        root.Write("difficulties.json", R"({"difficulties": [)" + rows + "]}");
        EXPECT_TRUE(Resources::SetRoot(root.Path()));
    }
    ~OtherTable() { Resources::SetRoot(original); }
};

struct DifficultyNamedFormsTest : ::testing::Test {
    World world;
    FieldManager* field = world.SceneRoot()->AddChild("Field")->AddComponent<FieldManager>();
    // A block four units wide.
    const std::array<Vector3, 4> corners{{{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}}};
};

void ExpectScale(CollectionAction::MathValue got, float coef, float halfSize) {
    EXPECT_FLOAT_EQ(got.coef, coef);
    EXPECT_FLOAT_EQ(got.halfSize, halfSize);
}
}  // namespace

TEST_F(DifficultyNamedFormsTest, TheShippedTableGivesTheDocumentedNumbers) {
    EXPECT_EQ(field->countNumbersInEasy(), 5);
    EXPECT_EQ(field->countNumbersInMedium(), 10);
    EXPECT_EQ(field->countNumbersInHard(), 5);
    EXPECT_FLOAT_EQ(field->HardOffsetX(), 5);
    EXPECT_FLOAT_EQ(field->HardOffsetY(), 5);
    // The per-axis formulas, offsets included.
    field->cellOffsetX = 1;
    field->cellOffsetY = -2;
    for (float v : {-5.0f, -1.5f, 0.0f, 2.0f, 5.0f, 10.0f}) {
        SCOPED_TRACE(v);
        EXPECT_FLOAT_EQ(field->ex(v), s * (2 * v - 5) - s * 1);
        EXPECT_FLOAT_EQ(field->ey(v), s * (2 * v - 3) + s * 2);
        EXPECT_FLOAT_EQ(field->mx(v), s * (v - 5) - s * 1);
        EXPECT_FLOAT_EQ(field->my(v), s * (v - 3) + s * 2);
        EXPECT_FLOAT_EQ(field->hx(v), s * (v + 5 - 5) - s * 1);
        EXPECT_FLOAT_EQ(field->hy(v), s * (v + 5 - 3) + s * 2);
    }
    // The collection's scale: the range's width over the block's share, centred on its middle.
    ExpectScale(CollectionAction::mathValueEasy(corners, 0.6f), 4.0f / 5 * 0.6f, 4.0f / 5 * 0.6f * 2.5f);
    ExpectScale(CollectionAction::mathValueMedium(corners, 0.6f), 4.0f / 10 * 0.6f, 4.0f / 10 * 0.6f * 5);
    ExpectScale(CollectionAction::mathValueHard(corners, 0.5f), 4.0f / 10 * 0.5f, 0);
}

TEST_F(DifficultyNamedFormsTest, AnotherTableMovesEveryNamedFormWithItsRow) {
    // Hard off centre, so that no form can assume its middle is zero; a fourth row too.
    OtherTable table(Row("Easy", 0, 4) + "," + Row("Medium", 0, 20) + "," + Row("Hard", -2, 3) + "," +
                     Row("Giant", -10, 10));
    ASSERT_EQ(Difficulties::Count(), 4) << Difficulties::Error();

    EXPECT_EQ(field->countNumbersInEasy(), 4);
    EXPECT_EQ(field->countNumbersInMedium(), 20);
    EXPECT_EQ(field->countNumbersInHard(), 3);
    EXPECT_FLOAT_EQ(field->HardOffsetX(), 4) << "Hard's zero is two units of two cells in";

    struct Case {
        Level level;
        float (FieldManager::*x)(float) const;
        float (FieldManager::*y)(float) const;
        float lowest, highest;
    };
    const Case cases[] = {
        {Level::Easy, &FieldManager::ex, &FieldManager::ey, 0, 4},
        {Level::Medium, &FieldManager::mx, &FieldManager::my, 0, 20},
        {Level::Hard, &FieldManager::hx, &FieldManager::hy, -2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LevelIndex(c.level));
        // Each range still spans the paper's ten cells.
        EXPECT_FLOAT_EQ((field->*c.x)(c.lowest), -5 * s);
        EXPECT_FLOAT_EQ((field->*c.x)(c.highest), 5 * s);
        EXPECT_FLOAT_EQ((field->*c.y)(c.lowest), -3 * s);
        EXPECT_FLOAT_EQ((field->*c.y)(c.highest), 7 * s);
        for (float v : {c.lowest, 1.0f, c.highest}) {
            EXPECT_FLOAT_EQ((field->*c.x)(v), field->PositionByLevel(c.level, v, 0).x);
            EXPECT_FLOAT_EQ((field->*c.y)(v), field->PositionByLevel(c.level, 0, v).y);
        }
    }
    EXPECT_FLOAT_EQ(field->hx(0), field->CellPosition(field->HardOffsetX(), 0).x);

    // The fourth row has no named form; the general ones serve it.
    EXPECT_FLOAT_EQ(field->PositionByLevel(kFourth, -10, -10).x, -5 * s);
    EXPECT_FLOAT_EQ(field->PositionByLevel(kFourth, 10, 10).y, 7 * s);
    EXPECT_FLOAT_EQ(field->PositionByLevel(kFourth, 0, 0).x, 0);

    const float easyCoef = 4.0f / 4 * 0.6f, mediumCoef = 4.0f / 20 * 0.6f, hardCoef = 4.0f / 5 * 0.6f;
    ExpectScale(CollectionAction::mathValueEasy(corners, 0.6f), easyCoef, easyCoef * 2);
    ExpectScale(CollectionAction::mathValueMedium(corners, 0.6f), mediumCoef, mediumCoef * 10);
    ExpectScale(CollectionAction::mathValueHard(corners, 0.6f), hardCoef, hardCoef * 0.5f);
    ExpectScale(CollectionAction::ScaleFor(kFourth, corners, 0.6f), 4.0f / 20 * 0.6f, 0);
}

TEST_F(DifficultyNamedFormsTest, EachNamedNumbersBuildLabelsItsOwnRange) {
    Node* root = world.SceneRoot();
    field->parent = root->AddChild("Parent");
    auto label = [&](const std::string& name) {
        Node* n = root->AddChild(name);
        n->SetActive(false);
        return n;
    };
    struct Case {
        void (*build)(FieldManager&);
        Level level;
        NodeHandle* highest;  // the label of the range's highest number
        float x, y;           // where it stands, in the row's numbers
        NodeHandle* unused;   // a label the range has no number for
    };
    for (int i = 0; i <= 10; ++i) field->numbers.emplace_back(label(std::to_string(i)));
    for (int k = 0; k < 5; ++k) field->numbersNegative.emplace_back(label(std::to_string(-(k + 1))));
    const Case cases[] = {
        {[](FieldManager& f) { f.NumbersGenerateEasy(); }, Level::Easy, &field->numbers[5], 5, -0.375f, &field->numbers[6]},
        {[](FieldManager& f) { f.NumbersGenerateMedium(); }, Level::Medium, &field->numbers[10], 10, -0.75f, &field->numbersNegative[0]},
        {[](FieldManager& f) { f.NumbersGenerateHard(); }, Level::Hard, &field->numbersNegative[4], -5, -6, &field->numbers[6]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LevelIndex(c.level));
        for (auto* list : {&field->numbers, &field->numbersNegative})
            for (NodeHandle& n : *list) n->SetActive(false);
        c.build(*field);
        const Vector3 at = (*c.highest)->Position(), expected = field->PositionByLevel(c.level, c.x, c.y);
        EXPECT_TRUE((*c.highest)->ActiveSelf());
        EXPECT_NEAR(at.x, expected.x, 1e-5f);
        EXPECT_NEAR(at.y, expected.y, 1e-5f);
        EXPECT_FALSE((*c.unused)->ActiveSelf());
    }
}
