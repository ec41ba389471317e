/*
 * Moves keyboard focus between buttons and shares the keys with a registered field. Each Update
 * first drops the focus if its button is no longer a candidate, then handles Tab, the arrows,
 * Return, Space and the field's other keys, and finishes by placing the ring. Candidates are
 * worked out afresh from the current world's two node trees whenever they are needed. The
 * instance, the field and its owner are static, while the focused node belongs to the component.
 */
#include "platform/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace {
constexpr float kRowTolerance = 24;  // pixels: buttons this close in height share a row
constexpr float kPadding = 10;       // canvas units between a button and its ring
constexpr Color kRingColor{255, 138, 0, 255};

bool IsUnder(const Node* n, const Node* ancestor) {
    for (; n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

// An inactive or dying node ends the walk for its whole subtree. A button without a click handler
// is left out, but its children are still visited.
void Collect(Node* n, std::vector<Node*>& out) {
    if (!n->ActiveInHierarchy() || n->DestroyPending()) return;
    if (auto* b = n->GetComponent<Button>(); b && b->interactable && b->onClick) out.push_back(n);
    for (Node* c : n->Children()) Collect(c, out);
}
}  // namespace

void FocusRing::SetField(KeyboardField* field, Component* owner) {
    field_ = field;
    fieldOwner_ = owner;
}

// The field is a plain pointer that nothing clears when its object dies, so it is handed out only
// while the owner's handle still resolves. Read it through here, not from field_.
KeyboardField* FocusRing::Field() const { return fieldOwner_.Get() ? field_ : nullptr; }

void FocusRing::Awake() { instance = this; }
void FocusRing::OnDestroy() {
    // Another ring may have woken since and taken the place; only the current one may clear it.
    if (instance.Get() == this) instance = Handle<FocusRing>{};
}

std::vector<Node*> FocusRing::Candidates() const {
    std::vector<Node*> all, out;
    if (!World::HasCurrent()) return out;
    World& world = World::Current();
    Collect(world.SceneRoot(), all);
    Collect(world.PersistentRoot(), all);
    const Vector2 screen = world.ScreenSize();
    for (Node* n : all) {
        const Vector2 c = world.ScreenPointOf(n);
        // A button counts as on screen by its centre alone, the same point the hit test uses.
        if (c.x < 0 || c.y < 0 || c.x > screen.x || c.y > screen.y) continue;
        // In reach only when a tap at its centre would reach it: dialogs hide what they cover.
        if (Node* hit = world.HitTest(c); hit && IsUnder(hit, n)) out.push_back(n);
    }
    std::stable_sort(out.begin(), out.end(), [&](Node* a, Node* b) {
        const Vector2 pa = world.ScreenPointOf(a), pb = world.ScreenPointOf(b);
        if (std::fabs(pa.y - pb.y) > kRowTolerance) return pa.y > pb.y;  // y grows upwards
        return pa.x < pb.x;
    });
    return out;
}

void FocusRing::Focus(Node* node) {
    focused_ = node;
    PlaceRing();
}

void FocusRing::MoveFocus(int key) {
    const std::vector<Node*> list = Candidates();
    if (list.empty()) return Focus(nullptr);
    Node* current = focused_.Get();
    auto at = std::find(list.begin(), list.end(), current);
    // With nothing in focus, or a focus out of reach, a key starts at an end of the list:
    // Shift+Tab at the last button, Tab or an arrow at the first.
    if (at == list.end()) return Focus(key == Key::ShiftTab ? list.back() : list.front());
    // Tab and Shift+Tab wrap round at the ends; the arrows below do not.
    if (key == Key::Tab) return Focus(at + 1 == list.end() ? list.front() : *(at + 1));
    if (key == Key::ShiftTab) return Focus(at == list.begin() ? list.back() : *(at - 1));
    // An arrow: the nearest button that way, a straight line counting more than a slant.
    World& world = World::Current();
    const Vector2 from = world.ScreenPointOf(current);
    const Vector2 dir = key == Key::Left ? Vector2{-1, 0} : key == Key::Right ? Vector2{1, 0}
                      : key == Key::Up   ? Vector2{0, 1}  : Vector2{0, -1};
    Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Node* n : list) {
        if (n == current) continue;
        const Vector2 d = world.ScreenPointOf(n) - from;
        const float along = d.x * dir.x + d.y * dir.y;
        // Buttons behind, level with, or at most one pixel ahead of the current one are not in
        // this direction.
        if (along <= 1) continue;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Sideways distance counts double. Going right, a button 100 ahead and level scores 100,
        // while one 60 ahead and 40 to the side scores 60 + 80 = 140, so the level one wins
        // although the other is closer.
        const float score = along + 2 * across;
        if (score < bestScore) bestScore = score, best = n;
    }
    if (best) Focus(best);
}

void FocusRing::Update() {
    KeyboardField* field = Field();
    const bool fieldKeys = field && field->TakesKeys();
    // A button that went away or came under a dialog leaves the ring.
    if (Node* f = focused_.Get()) {
        const std::vector<Node*> list = Candidates();
        if (std::find(list.begin(), list.end(), f) == list.end()) Focus(nullptr);
    } else if (focused_) {
        Focus(nullptr);
    }
    // Tab is handled before the check for text input, so it moves the ring while text is being
    // typed too.
    if (Input::GetKeyDown(Key::Tab)) MoveFocus(Key::Tab);
    if (Input::GetKeyDown(Key::ShiftTab)) MoveFocus(Key::ShiftTab);
    // The arrows, Space and Enter edit the text being typed (TextField), and Tab ends it.
    if (Input::TextInputOn()) {
        PlaceRing();
        return;
    }
    for (int arrow : {Key::Left, Key::Right, Key::Up, Key::Down}) {
        if (!Input::GetKeyDown(arrow)) continue;
        if (fieldKeys) {
            Focus(nullptr);  // the arrows bring the child back to the field's aim
            field->OnFieldKey(arrow);
        } else {
            MoveFocus(arrow);
        }
    }
    for (int press : {Key::Return, Key::Space}) {
        if (!Input::GetKeyDown(press)) continue;
        // A focused button takes the press ahead of the field. The focus is read again for each
        // key because a click may have changed it.
        if (Node* f = focused_.Get()) {
            if (auto* b = f->GetComponent<Button>()) b->Click();
        } else if (fieldKeys) {
            field->OnFieldKey(press);
        }
    }
    // These keys reach the field even while a button is in the ring, and they leave the focus
    // alone.
    if (fieldKeys) {
        for (int key : {int('1'), int('2'), int('3'), int('4'), int('5'), int('6'), int('7'), int('c'),
                        Key::PreviousColour, Key::NextColour})
            if (Input::GetKeyDown(key)) field->OnFieldKey(key);
    }
    // Placed anew on each update, so the ring follows a button that moves or changes size.
    PlaceRing();
}

void FocusRing::PlaceRing() {
    Node* r = ring.Get();
    if (!r) return;
    Node* f = focused_.Get();
    r->SetActive(f != nullptr);
    if (!f || !World::HasCurrent()) return;
    Node* canvasNode = r->Parent();
    const Canvas* canvas = canvasNode ? canvasNode->GetComponent<Canvas>() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    World& world = World::Current();
    const RectF px = world.ScreenRectOf(f);
    const Vector2 screen = world.ScreenSize();
    // Screen pixels from the bottom-left become canvas units from the centre. On a 1000 x 800
    // screen at scale 2, a 200 x 100 button centred at (700, 500) gives centre (100, 50) and, with
    // the padding, size 120 x 70.
    const Vector2 centre = (px.Center() - screen * 0.5f) * (1 / scale);
    const Vector2 size{px.w / scale + 2 * kPadding, px.h / scale + 2 * kPadding};
    r->SetLocalPosition({centre.x, centre.y, 0});
    r->SetSize(size);
    // Four bars: crisp at any size, and nothing inside covers the button.
    const float t = kRingThickness;
    // Top, bottom, left, right: the order in which BuildFocusRing adds the bars. Half a thickness
    // inwards keeps them within the size: at height 70 and thickness 7 the top bar sits at 35 -
    // 3.5 = 31.5.
    const Vector2 pos[4] = {{0, size.y / 2 - t / 2}, {0, -size.y / 2 + t / 2}, {-size.x / 2 + t / 2, 0}, {size.x / 2 - t / 2, 0}};
    const Vector2 dim[4] = {{size.x, t}, {size.x, t}, {t, size.y}, {t, size.y}};
    for (size_t i = 0; i < 4 && i < r->ChildCount(); ++i) {
        Node* bar = r->Child(i);
        bar->SetLocalPosition({pos[i].x, pos[i].y, 0});
        bar->SetSize(dim[i]);
    }
}

void BuildFocusRing(Node* persistentRoot) {
    if (persistentRoot->FindChild("FocusRing")) return;
    Node* canvasNode = persistentRoot->AddChild("FocusRing");
    auto* canvas = canvasNode->AddComponent<Canvas>();
    canvas->sortingOrder = 10000;  // over every screen and dialog
    canvas->inputEnabled = false;
    if (World::HasCurrent()) canvas->Fit(World::Current().ScreenSize());
    Node* r = canvasNode->AddChild("Ring");
    r->SetSize({100, 100});
    // PlaceRing finds the bars by index, so this order must match its arrays.
    for (const char* name : {"Top", "Bottom", "Left", "Right"}) {
        Node* bar = r->AddChild(name);
        bar->SetSize({10, 10});
        bar->AddComponent<Image>()->SetColor(kRingColor);
    }
    r->SetActive(false);
    // The component goes on the canvas node, so switching the ring node off does not switch off
    // the node that handles the keys.
    auto* focus = canvasNode->AddComponent<FocusRing>();
    focus->ring = r;
}
