/*
 * Builds a scene of bare nodes and checks what FieldManager puts on the drawing field: grid lines,
 * axis pieces, number labels and clones. SetUp wires hidden templates, bounds markers and labels
 * into the component; the tests run generation steps and read the result from one container's
 * children and from the active flags of the originals. Destroyed nodes stay in the container until
 * World::EndFrame, so a rebuild goes DestroyField, EndFrame, generate. Label and axis spots are
 * expected through PositionByLevel, so these tests check the chosen coordinates and not the
 * conversion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/FieldManager.h"
#include "platform/World.h"

namespace {
// A bare field: templates, markers, axis pieces and number labels as plain nodes.
struct FieldConstructionTest : ::testing::Test {
    World world;
    FieldManager* field = nullptr;
    Node* container = nullptr;
    Node* hLine = nullptr;
    Node* vLine = nullptr;
    const float s = 0.375f;

    void SetUp() override {
        Node* root = world.SceneRoot();
        field = root->AddChild("Field")->AddComponent<FieldManager>();
        container = root->AddChild("Parent");
        // Lines and number copies land under this node, while templates and originals stay under
        // the root, so counting its children counts generated nodes only.
        field->parent = container;
        hLine = Inactive(root, "HLine");
        vLine = Inactive(root, "VLine");
        field->lineHorizontal = hLine;
        field->lineVertical = vLine;
        // Needs field to be set, since it also assigns the four markers. Ten cells up and 8.5
        // across yield the 11 horizontal and 8 vertical lines expected below.
        SetBounds(10, 8.5f);
        for (const char* n : {"AxisX", "AxisY", "ArrowX", "ArrowY", "LabelX", "LabelY"}) Inactive(root, n);
        field->axisX = root->FindChild("AxisX");
        field->axisY = root->FindChild("AxisY");
        field->arrow_axis_x = root->FindChild("ArrowX");
        field->arrow_axis_y = root->FindChild("ArrowY");
        field->labelX = root->FindChild("LabelX");
        field->labelY = root->FindChild("LabelY");
        for (int i = 0; i <= 10; ++i) field->numbers.emplace_back(Inactive(root, std::to_string(i)));
        // Index k holds the label -(k + 1), so numbersNegative[2] is "-3", while numbers[i] above
        // holds i itself.
        for (int k = 0; k < 5; ++k) field->numbersNegative.emplace_back(Inactive(root, std::to_string(-(k + 1))));
    }
    Node* Inactive(Node* parent, const std::string& name) {
        Node* n = parent->AddChild(name);
        n->SetActive(false);
        return n;
    }
    // Markers `cellsUp` cells apart vertically and `cellsAcross` horizontally.
    void SetBounds(float cellsUp, float cellsAcross) {
        Node* root = world.SceneRoot();
        for (const char* n : {"Left", "Right", "Up", "Down"})
            if (!root->FindChild(n)) root->AddChild(n);
        root->FindChild("Left")->SetLocalPosition({-cellsAcross * s / 2, 0, 0});
        root->FindChild("Right")->SetLocalPosition({cellsAcross * s / 2, 0, 0});
        root->FindChild("Up")->SetLocalPosition({0, cellsUp * s / 2, 0});
        root->FindChild("Down")->SetLocalPosition({0, -cellsUp * s / 2, 0});
        field->leftMarker = root->FindChild("Left");
        field->rightMarker = root->FindChild("Right");
        field->upMarker = root->FindChild("Up");
        field->downMarker = root->FindChild("Down");
    }
    std::vector<float> CopiesOf(const std::string& name, bool wantY) const {
        std::vector<float> out;
        // Nodes marked for destruction remain children until the frame ends, so they are skipped.
        // The result keeps child order, which the grid test compares element by element.
        for (Node* c : container->Children())
            if (c->Name() == name && !c->DestroyPending()) out.push_back(wantY ? c->Position().y : c->Position().x);
        return out;
    }
    // Texts visible on each edge: the active originals plus the copies.
    int ActiveNumbers() const {
        int n = 0;
        for (auto& h : field->numbers) n += h->ActiveSelf();
        for (auto& h : field->numbersNegative) n += h->ActiveSelf();
        return n;
    }
    int NumberCopies() const {
        int n = 0;
        for (Node* c : container->Children())
            if (c->Name() != "HLine" && c->Name() != "VLine" && !c->DestroyPending()) ++n;
        return n;
    }
};

// Expected line positions in the order of ks: step -5 with base 0.75 gives -5 * 0.375 + 0.75 =
// -1.125.
std::vector<float> Cells(std::initializer_list<int> ks, float s, float base = 0) {
    std::vector<float> out;
    for (int k : ks) out.push_back(s * k + base);
    return out;
}
}  // namespace

TEST_F(FieldConstructionTest, OneGridLinePerCellCentredOnTheTemplates) {
    // An off-centre template shows that the horizontal lines spread from its height and not from
    // zero.
    hLine->SetLocalPosition({0, 0.75f, 0});
    field->CellGenerate(CellParam(container, hLine, vLine, 0, 0, s));
    std::vector<float> hy = CopiesOf("HLine", true), vx = CopiesOf("VLine", false);
    ASSERT_EQ(hy.size(), 11u);  // k = -5..5
    ASSERT_EQ(vx.size(), 8u);   // k = -4..3
    std::vector<float> wantH = Cells({-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}, s, 0.75f);
    std::vector<float> wantV = Cells({-4, -3, -2, -1, 0, 1, 2, 3}, s);
    for (size_t i = 0; i < hy.size(); ++i) EXPECT_FLOAT_EQ(hy[i], wantH[i]);
    for (size_t i = 0; i < vx.size(); ++i) EXPECT_FLOAT_EQ(vx[i], wantV[i]);
    for (Node* c : container->Children()) EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(hLine->ActiveSelf());  // the templates themselves stay hidden

    // Offsets move the lines by whole steps.
    for (Node* c : container->Children()) Node::Destroy(c);
    world.EndFrame();
    // The fourth argument shifts the horizontal lines and the fifth the vertical ones: the lowest
    // line goes from -1.125 to -0.75, the leftmost from -1.5 to -2.25.
    field->CellGenerate(CellParam(container, hLine, vLine, 1, -2, s));
    EXPECT_FLOAT_EQ(CopiesOf("HLine", true).front(), -5 * s + s + 0.75f);
    EXPECT_FLOAT_EQ(CopiesOf("VLine", false).front(), -4 * s - 2 * s);
}

TEST_F(FieldConstructionTest, AxesAndNamesPerDifficulty) {
    struct Case { Level level; Vector3 axisX, arrowY, labelX; };
    // Easy is expected at Medium coordinates, as both cover the same ten cells. Hard counts from
    // the middle, so its x of 0.3 and Medium's 5.3 both lie 0.3 cells right of the centre, while
    // the height of the axis differs.
    const Case cases[] = {
        {Level::Easy, field->PositionByLevel(Level::Medium, 5.3f, 0), field->PositionByLevel(Level::Medium, 0, 10.6f),
         field->PositionByLevel(Level::Medium, 11.5f, -0.2f)},
        {Level::Medium, field->PositionByLevel(Level::Medium, 5.3f, 0), field->PositionByLevel(Level::Medium, 0, 10.6f),
         field->PositionByLevel(Level::Medium, 11.5f, -0.2f)},
        {Level::Hard, field->PositionByLevel(Level::Hard, 0.3f, 0), field->PositionByLevel(Level::Hard, 0, 5.7f),
         field->PositionByLevel(Level::Hard, 6.5f, -0.2f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.level));
        field->AxisGenerate(1.5f, c.level);
        EXPECT_EQ(field->axisX->Position(), c.axisX);
        EXPECT_EQ(field->arrow_axis_y->Position(), c.arrowY);
        EXPECT_EQ(field->labelX->Position(), c.labelX);
        EXPECT_TRUE(field->labelY->ActiveSelf());
        // The first argument times 100 becomes the x and y scale, 1.5 * 100 = 150; z is 100.
        EXPECT_EQ(field->axisY->LocalScale(), (Vector3{150, 150, 100}));
    }
}

TEST_F(FieldConstructionTest, NumbersPerDifficulty) {
    struct Case { Level level; int originals, copies; };
    // Easy: 0 once and 1..5 on each axis; Medium: 0 once and 1..10 on each axis;
    // Hard: -5..5 on the bottom edge and on the left edge.
    const Case cases[] = {{Level::Easy, 6, 5}, {Level::Medium, 11, 10}, {Level::Hard, 11, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.level));
        // The originals are not in the container, so they are hidden by hand before counting. If
        // 6..10 stayed on after Medium, Hard would show 16 originals instead of 11.
        for (auto& h : field->numbers) h->SetActive(false);
        for (auto& h : field->numbersNegative) h->SetActive(false);
        field->DestroyField();
        // The scale check below walks the children without testing DestroyPending, so the old
        // copies must be gone by then.
        world.EndFrame();
        field->NumbersGenerate(c.level);
        EXPECT_EQ(ActiveNumbers(), c.originals);
        EXPECT_EQ(NumberCopies(), c.copies);
        for (Node* copy : container->Children()) EXPECT_EQ(copy->LocalScale(), (Vector3{100, 100, 100}));
    }
    // Spots from the tables: Medium 10 stands at (10, -0.75), its copy at (-0.75, 10);
    // Hard -3 at (-3, -6) with its copy at (-5.85, -3).
    field->DestroyField();
    world.EndFrame();
    field->NumbersGenerate(Level::Medium);
    EXPECT_EQ(field->numbers[10]->Position(), field->PositionByLevel(Level::Medium, 10, -0.75f));
    EXPECT_EQ(container->FindChild("10")->Position(), field->PositionByLevel(Level::Medium, -0.75f, 10));
    EXPECT_EQ(container->FindChild("4")->Position(), field->PositionByLevel(Level::Medium, -0.85f, 4));
    field->DestroyField();
    world.EndFrame();
    field->NumbersGenerate(Level::Hard);
    EXPECT_EQ(field->numbersNegative[2]->Position(), field->PositionByLevel(Level::Hard, -3, -6));
    EXPECT_EQ(container->FindChild("-3")->Position(), field->PositionByLevel(Level::Hard, -5.85f, -3));
    EXPECT_EQ(container->FindChild("0")->Position(), field->PositionByLevel(Level::Hard, -5.85f, 0));
}

TEST_F(FieldConstructionTest, RebuildReplacesTheOldGridAndCopies) {
    field->FieldGenerate(Level::Medium);
    const size_t first = container->ChildCount();
    // 11 horizontal and 8 vertical lines plus the copies of 1..10 make 29. The axis pieces stay
    // under the root and are not counted.
    EXPECT_EQ(first, 11u + 8u + 10u);
    field->DestroyField();
    world.EndFrame();  // destruction takes effect at the end of the frame
    EXPECT_EQ(container->ChildCount(), 0u);
    field->FieldGenerate(Level::Medium);
    EXPECT_EQ(container->ChildCount(), first);
}

TEST_F(FieldConstructionTest, CloneV2KeepsTheScaleAndAValueOutsideTheTableBuildsTheFirstRowsPaper) {
    Node* marker = world.SceneRoot()->AddChild("Marker");
    marker->SetLocalScale({0.5f, 0.5f, 1});
    // Number copies end up at scale 100, but this copy keeps the scale of its source. The pair {3,
    // 4} is in Easy units, not scene units.
    Node* copy = field->CloneV2(marker, container, {3, 4}, Level::Easy);
    EXPECT_EQ(copy->LocalScale(), (Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(copy->Position(), field->PositionByLevel(Level::Easy, 3, 4));
    // Removed before the count below, which would otherwise be 25 instead of 24.
    Node::Destroy(copy);
    world.EndFrame();

    // The table has no row for 9, so the first row, Easy, is used: labels 0..5 active and 1..5
    // copied.
    field->FieldGenerate(static_cast<Level>(9));
    EXPECT_EQ(container->ChildCount(), 11u + 8u + 5u) << "the grid and Easy's five number copies";
    EXPECT_EQ(ActiveNumbers(), 6);
    EXPECT_TRUE(field->axisX->ActiveSelf());
}
