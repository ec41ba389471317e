/*
 * Runs the game frame by frame over two node trees, the current scene and a persistent one that
 * outlives scene loads. A frame moves the clock, routes input by hit testing, runs Start, Update,
 * routines and tweens, and draws; after that, queued objects are destroyed and a requested scene
 * is loaded, so neither happens in the middle of an update walk. Change stamps kept by Node tell
 * whether a redraw is due and whether the cached update lists still hold.
 */
#include "platform/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Memory.h"
#include "platform/RenderBackend.h"
#include "platform/TextLabel.h"
#include "platform/Time.h"

namespace {
World* g_current = nullptr;

// Where a text field's caret stands: after the first `caret` bytes of a one-line text, at the
// size the renderer draws it (shrunk to fit its rectangle).
RectF CaretRect(RenderBackend& b, const TextDraw& t, size_t caret) {
    caret = std::min(caret, t.text.size());
    const float full = t.text.empty() ? 0 : b.MeasureText(t.text, t.sizePx, t.bold).x;
    // With a text 200 wide in a rectangle of 100 the scale is 0.5, so a caret 80 into the unshrunk
    // text lands 40 from the left edge. Centering then adds nothing, as the shrunk text fills the
    // rectangle.
    const float scale = t.shrinkToFit && full > t.rect.w && full > 0 ? t.rect.w / full : 1;
    const float before = caret == 0 ? 0 : b.MeasureText(t.text.substr(0, caret), t.sizePx, t.bold).x * scale;
    float x = t.rect.x + before;
    if (t.align == TextAlign::Center) x += (t.rect.w - full * scale) / 2;
    else if (t.align == TextAlign::Right) x += t.rect.w - full * scale;
    const float h = std::min(t.rect.h, t.sizePx * scale * 1.1f), w = std::max(2.0f, std::round(t.sizePx * 0.07f));
    float y = t.rect.y + (t.rect.h - h) / 2;
    // The y axis points up, so the top of the rectangle is y + h.
    if (t.valign == TextVAlign::Top) y = t.rect.y + t.rect.h - h;
    else if (t.valign == TextVAlign::Bottom) y = t.rect.y;
    return {std::round(x - w / 2), y, w, h};
}

// The nearest canvas at or above the node; null means that the node lives in world space.
const Canvas* CanvasOf(const Node* n) {
    for (const Node* p = n; p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>()) return c;
    return nullptr;
}
}  // namespace

World::World()
    : sceneRoot_(std::make_unique<Node>("Scene")), persistentRoot_(std::make_unique<Node>("DontDestroyOnLoad")) {
    // The world that was current is remembered and put back by the destructor, so a world can be
    // made for a while inside another.
    previous_ = g_current;
    g_current = this;
    camera_.SetScreenSize(screen_);
}

World::~World() {
    // Components may still touch the world while they are destroyed.
    g_current = this;
    // Stopped here so that no routine outlives its nodes, and once more below for those that the
    // components' own destruction may have started.
    routines_.StopAll();
    if (sceneRoot_) sceneRoot_->DestroyNow();
    if (persistentRoot_) persistentRoot_->DestroyNow();
    routines_.StopAll();
    sceneRoot_.reset();
    persistentRoot_.reset();
    tweens_.Clear();
    g_current = previous_;
}

World& World::Current() {
    assert(g_current && "no World");
    return *g_current;
}
bool World::HasCurrent() { return g_current != nullptr; }

void World::DontDestroyOnLoad(Node* node) {
    if (!node || persistentRoot_->IsAncestorOf(node)) return;
    node->SetParent(persistentRoot_.get());
}

void World::RegisterScene(int index, SceneBuilder builder) { scenes_[index] = std::move(builder); }

// Just notes the index; EndFrame does the load. Of two calls in one frame the later wins: 2, then
// 3, loads 3 alone.
void World::LoadScene(int index) { pendingScene_ = index; }

void World::LoadSceneNow(int index) { DoLoadScene(index); }

void World::Quit() {
    if (quit_) return;
    // Set before the handlers run, so one that calls Quit again returns at once and each component
    // is told a single time.
    quit_ = true;
    ForEachComponent(persistentRoot_.get(), [](Component* c) { c->OnApplicationQuit(); });
    ForEachComponent(sceneRoot_.get(), [](Component* c) { c->OnApplicationQuit(); });
}

void World::DoLoadScene(int index) {
    auto it = scenes_.find(index);
    // An unknown index is refused before anything is torn down, so the running scene stays.
    if (it == scenes_.end()) {
        Log::Error("Scene " + std::to_string(index) + " is not registered");
        return;
    }
    // Objects already queued go first, through the usual path, while the old tree is still whole.
    DestroyQueued();
    if (sceneRoot_) {
        sceneRoot_->DestroyNow();
        sceneRoot_.reset();
        Memory::ReturnFreedMemory();  // the old scene's memory, before the new one is built
    }
    sceneRoot_ = std::make_unique<Node>("Scene");
    // UpdatePhase recognises its kept list by root address and structure stamp. A new root may get
    // the old one's address, so the stamp has to change.
    Node::MarkStructureChanged();
    // Build inactive so every component gets its fields before Awake, then wake the scene.
    sceneRoot_->SetActive(false);
    activeScene_ = index;
    ++scenesLoaded_;
    Input::Reset();
    // A pointer held down across the load loses its entry, so its later moves and release reach no
    // handler in the new scene.
    presses_.clear();
    it->second(*this, sceneRoot_.get());
    std::vector<Canvas*> canvases;
    sceneRoot_->GetComponentsInChildren<Canvas>(canvases, true);
    // Canvases are fitted before onSceneBuilt and before the scene wakes, so both find the layout
    // for the present screen. The true above takes in inactive canvases, as the whole scene is
    // inactive here.
    for (auto* c : canvases) c->Fit(screen_);
    if (onSceneBuilt) onSceneBuilt(index, sceneRoot_.get());
    sceneRoot_->SetActive(true);
    Node::MarkDirty();
}

void World::SetScreenSize(Vector2 pixels) {
    // Render calls this each time with the backend's size. Without the early return every frame
    // would count as changed and be redrawn in full.
    if (pixels == screen_) return;
    screen_ = pixels;
    camera_.SetScreenSize(pixels);
    screenChanged_ = true;
    std::vector<Canvas*> canvases;
    sceneRoot_->GetComponentsInChildren<Canvas>(canvases, true);
    persistentRoot_->GetComponentsInChildren<Canvas>(canvases, true);
    for (auto* c : canvases) c->Fit(screen_);
    Node::MarkDirty();
}

// Gathers handles for the whole tree before the first call, so fn may add, move or destroy nodes;
// a component that died meanwhile gives null and is skipped. Children go on the stack last to
// first, so they come off in tree order.
void World::ForEachComponent(Node* root, const std::function<void(Component*)>& fn) {
    if (!root) return;
    std::vector<Handle<Component>> comps;
    std::vector<Node*> stack{root};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (auto& c : n->Components()) comps.emplace_back(c.get());
        auto kids = n->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    for (auto& h : comps)
        if (Component* c = h.Get()) fn(c);
}

void World::BeginFrame(float dt) {
    g_current = this;
    Time::deltaTime = dt;
    // Time adds up in double, because a float would lose small steps after a long run; the float
    // copy is derived from it.
    Time::timeAsDouble += dt;
    Time::time = static_cast<float>(Time::timeAsDouble);
    ++Time::frameCount;
    Input::BeginFrame();
    // Taken before input and updates, so anything they change shows up as a difference in
    // SecondsUntilDue.
    frameStartStamp_ = Node::ChangeStamp();
}

// How long the main loop may sleep. Running tweens, a due redraw, changes made during this frame,
// a waiting scene load or queued destruction all give 0. Otherwise the earliest timer decides: due
// at 12.5 with the clock at 12.0 gives 0.5, and one already past gives 0.
double World::SecondsUntilDue() const {
    if (tweens_.AnyRunning() || NeedsRedraw() || Node::ChangeStamp() != frameStartStamp_ || pendingScene_ >= 0 ||
        !destroyNodes_.empty() || !destroyComponents_.empty())
        return 0;
    const double due = std::min(routines_.NextDue(), MainThread::NextDue());
    return std::max(0.0, due - Time::timeAsDouble);
}

// Moves the clock without touching deltaTime or frameCount, so time slept through brings timers
// due but does not make tweens jump.
void World::PassIdleTime(double seconds) {
    if (seconds <= 0) return;
    Time::timeAsDouble += seconds;
    Time::time = static_cast<float>(Time::timeAsDouble);
}

void World::DispatchInput(const std::vector<InputEvent>& events) {
    for (const auto& e : events) {
        // Input learns of the event before it is routed, so a handler that asks Input already sees
        // the new state.
        Input::Feed(e);
        switch (e.type) {
            case InputEvent::Type::Down: RouteDown(e); break;
            case InputEvent::Type::Move: RouteMove(e); break;
            case InputEvent::Type::Up: RouteUp(e); break;
            case InputEvent::Type::Wheel: RouteWheel(e); break;
            case InputEvent::Type::Key: break;  // components read keys through Input
            case InputEvent::Type::Text: break;  // read through Input::TextTyped by the field being edited
            case InputEvent::Type::Resize: SetScreenSize(e.size); break;
            case InputEvent::Type::Quit: Quit(); break;
            case InputEvent::Type::Pause:
            case InputEvent::Type::Resume: {
                bool paused = e.type == InputEvent::Type::Pause;
                // Pause and resume reach active, enabled components; Quit, in contrast, tells all
                // of them.
                ForEachComponent(persistentRoot_.get(), [&](Component* c) { if (c->IsActiveAndEnabled()) c->OnApplicationPause(paused); });
                ForEachComponent(sceneRoot_.get(), [&](Component* c) { if (c->IsActiveAndEnabled()) c->OnApplicationPause(paused); });
                break;
            }
        }
    }
}

void World::UpdatePhase() {
    auto run = [&](Node* root, UpdateList& list) {
        if (!root->ActiveInHierarchy()) return;
        // The walk finds what the last one found while nothing was added, removed, moved or
        // switched since (the collection's thousands of line objects): the list is kept, less
        // what has started and has nothing to update.
        auto& comps = list.comps;
        // Both must match: the root changes with a scene load, the stamp with changes to the tree.
        if (list.root == root && list.stamp == Node::StructureStamp()) {
            std::erase_if(comps, [](const Handle<Component>& h) {
                const Component* c = h.Get();
                // A component without an Update stays listed until it has started, since it still
                // needs its Start.
                return !c || (c->started_ && !c->HasUpdate());
            });
        } else {
            comps.clear();
            std::vector<Node*> stack{root};
            while (!stack.empty()) {
                Node* n = stack.back();
                stack.pop_back();
                for (auto& c : n->Components())
                    if (!c->started_ || c->HasUpdate()) comps.emplace_back(c.get());
                // Pushed last to first so that the stack gives children in tree order, which is
                // then the order of Start and Update.
                for (size_t i = n->ChildCount(); i-- > 0;)
                    if (Node* child = n->Child(i); ActiveUnderActiveParent(child)) stack.push_back(child);
            }
            list.root = root;
            // Stamped before any Start or Update runs. A node they add or switch makes the stamps
            // differ, and the next frame walks the tree again.
            list.stamp = Node::StructureStamp();
        }
        // Start first for everything that existed when the frame began, then Update.
        for (auto& h : comps) {
            Component* c = h.Get();
            if (c && !c->started_ && c->awoken_ && c->IsActiveAndEnabled() && !c->destroyPending_) {
                c->started_ = true;
                c->Start();
            }
        }
        // A second pass, so each Update can count on the Starts of this tree having run. What
        // those Starts add to the tree is not in the list and waits for the next frame.
        for (auto& h : comps) {
            Component* c = h.Get();
            if (c && c->started_ && c->IsActiveAndEnabled() && !c->destroyPending_) c->Update();
        }
    };
    run(persistentRoot_.get(), updateLists_[0]);
    run(sceneRoot_.get(), updateLists_[1]);
    routines_.RunUpdatePhase();
    // Tweens come last, so the values they set are the ones Render draws.
    tweens_.Update(Time::deltaTime);
}

void World::EndFrame() {
    routines_.RunEndOfFramePhase();
    DestroyQueued();
    if (pendingScene_ >= 0) {
        int index = pendingScene_;
        // Cleared before the load, so a LoadScene call made while the new scene is being built or
        // woken is kept for the next frame.
        pendingScene_ = -1;
        DoLoadScene(index);
    }
    Memory::FrameEnded();
}

void World::RunFrame(float dt, const std::vector<InputEvent>& events, RenderBackend* backend) {
    BeginFrame(dt);
    DispatchInput(events);
    UpdatePhase();
    if (backend) Render(*backend);
    EndFrame();
}

void World::QueueDestroy(Node* node) { destroyNodes_.emplace_back(node); }
void World::QueueDestroy(Component* component) { destroyComponents_.emplace_back(component); }

void World::DestroyQueued() {
    // Destruction may queue more (OnDestroy destroying others); loop until settled.
    for (int guard = 0; guard < 16 && (!destroyNodes_.empty() || !destroyComponents_.empty()); ++guard) {
        // The queue is moved out first, because the callbacks below may queue more and would
        // otherwise grow the vector being walked. The new entries are taken in the next round; any
        // left after 16 rounds wait for the next call.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : comps) {
            Component* c = h.Get();
            if (!c) continue;
            Node* n = c->GetNode();
            // OnDisable is called just where the component was awake, enabled and active;
            // OnDestroy needs it to have been awake. One that never woke gets neither.
            if (c->awoken_ && c->enabled_ && n && n->ActiveInHierarchy()) c->OnDisable();
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
            // Handles must stop resolving before the erase below frees the component.
            c->life_.Kill();
            if (n) {
                Node::MarkStructureChanged();
                auto& v = n->components_;
                // Looked up after the callbacks, since they may have changed the node's component
                // list.
                auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
                if (it != v.end()) v.erase(it);
            }
        }
        auto nodes = std::move(destroyNodes_);
        destroyNodes_.clear();
        for (auto& h : nodes) {
            Node* n = h.Get();
            // A node queued twice, or already freed along with its parent, gives null here.
            if (!n) continue;
            n->DestroyNow();
            auto owned = n->Detach();  // freed here
        }
        Node::MarkDirty();
    }
}

bool World::InScreenSpace(const Node* node) const { return CanvasOf(node) != nullptr; }

Vector2 World::WorldToScreen(const Node* node, Vector3 world) const {
    // Nodes under a canvas already have their positions in pixels, so the camera is left out.
    if (InScreenSpace(node)) return world.xy();
    return camera_.WorldToScreenPoint(world).xy();
}

RectF World::ScreenRectOf(const Node* node) const {
    RectF r = node->WorldRect();
    if (InScreenSpace(node)) return r;
    // Two opposite corners are projected and the size taken from their difference, so it follows
    // the camera's scale.
    Vector3 a = camera_.WorldToScreenPoint({r.x, r.y, 0});
    Vector3 b = camera_.WorldToScreenPoint({r.x + r.w, r.y + r.h, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Vector2 World::ScreenPointOf(const Node* node) const {
    if (node->HasRect()) return ScreenRectOf(node).Center();
    return WorldToScreen(node, node->Position());
}

Node* World::FindActive(const std::string& name) const {
    // Topmost first: later siblings and the persistent root draw over earlier ones.
    std::function<Node*(Node*)> search = [&](Node* n) -> Node* {
        // An inactive or dying node hides its whole subtree from the search.
        if (!n->ActiveInHierarchy() || n->DestroyPending()) return nullptr;
        auto kids = n->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (Node* f = search(*it)) return f;
        // The node itself is tested after its children, as they draw over it; a child of the same
        // name wins.
        return n->Name() == name ? n : nullptr;
    };
    if (Node* f = search(persistentRoot_.get())) return f;
    return search(sceneRoot_.get());
}

namespace {
// For presses, an enabled image that is a raycast target takes the pointer even without a handler,
// so it shields what lies beneath. For scrolling it does not count, so the wheel over an image
// inside a list still finds the list.
bool TakesPointer(const Node* n, bool wantScroll) {
    for (auto& c : n->Components()) {
        auto* h = dynamic_cast<IPointerHandler*>(c.get());
        if (h && c->Enabled() && (wantScroll ? h->WantsScroll() : h->WantsPointer())) return true;
        if (!wantScroll) {
            if (auto* img = dynamic_cast<Image*>(c.get()); img && img->raycastTarget && img->Enabled()) return true;
        }
    }
    return !wantScroll && n->BlocksPointer();
}
}  // namespace

Node* World::HitTestIn(Node* n, Vector2 px, bool wantScroll) const {
    // The walk comes down from active canvases, so a node's own flag tells whether it is active.
    if (!ActiveUnderActiveParent(n) || n->DestroyPending()) return nullptr;
    // Only a rectangle takes the pointer: a leaf without one (a drawn line) holds nothing to hit.
    if (!n->HasRect() && n->ChildCount() == 0) return nullptr;
    // A canvas with input switched off drops out with everything under it, letting the pointer
    // through to canvases below.
    if (auto* canvas = n->GetComponent<Canvas>(); canvas && !canvas->inputEnabled) return nullptr;
    // A rectangle scaled to nothing (a hidden cover) holds no point, not even its own centre.
    const RectF r = n->HasRect() ? ScreenRectOf(n) : RectF{};
    bool inside = r.w > 0 && r.h > 0 && r.Contains(px);
    // Children cut off by the clip are not visible outside it, so they cannot be hit there either.
    if (n->ClipsChildren() && !inside) return nullptr;
    // Children may stick out of a rectangle that neither clips nor promises to hold them, so they
    // are searched even when the point is outside. The last child is tried first because it is
    // drawn on top, and the node itself comes after them all.
    if (!n->ChildrenInsideRect() || inside)
        for (size_t i = n->ChildCount(); i-- > 0;)
            if (Node* hit = HitTestIn(n->Child(i), px, wantScroll)) return hit;
    if (inside && TakesPointer(n, wantScroll)) return n;
    return nullptr;
}

Node* World::HitTest(Vector2 px) const {
    // Screen canvases draw over the world; the higher sorting order first.
    std::vector<Node*> canvases;
    // Persistent canvases are gathered first, so the stable sort keeps them ahead of scene
    // canvases of equal order. This mirrors Render, which draws them later and so on top.
    CollectCanvases(persistentRoot_.get(), canvases);
    CollectCanvases(sceneRoot_.get(), canvases);
    std::stable_sort(canvases.begin(), canvases.end(), [](Node* a, Node* b) {
        return a->GetComponent<Canvas>()->sortingOrder > b->GetComponent<Canvas>()->sortingOrder;
    });
    for (Node* c : canvases)
        if (Node* hit = HitTestIn(c, px, false)) return hit;
    return nullptr;
}

// Unlike HitTest this also visits inactive nodes, leaving out just those being destroyed. Children
// come before their parent, and the walk ends as soon as visit returns true.
void World::VisitTopmostFirst(const std::function<bool(Node*)>& visit) const {
    std::vector<Node*> canvases;
    std::function<void(Node*)> collect = [&](Node* n) {
        if (n->DestroyPending()) return;
        if (HasCanvas(n)) {
            canvases.push_back(n);
            // A nested canvas is not listed by itself; it is walked as part of the outer one.
            return;
        }
        for (size_t i = 0; i < n->ChildCount(); ++i) collect(n->Child(i));
    };
    collect(persistentRoot_.get());
    collect(sceneRoot_.get());
    std::stable_sort(canvases.begin(), canvases.end(), [](Node* a, Node* b) {
        return a->GetComponent<Canvas>()->sortingOrder > b->GetComponent<Canvas>()->sortingOrder;
    });
    std::function<bool(Node*)> walk = [&](Node* n) {
        if (n->DestroyPending()) return false;
        for (size_t i = n->ChildCount(); i-- > 0;)
            if (walk(n->Child(i))) return true;
        return visit(n);
    };
    for (Node* c : canvases)
        if (walk(c)) return;
}

void World::CollectCanvases(Node* n, std::vector<Node*>& out) const {
    // The root needs the full check up its ancestors; below it, each node's own flag is enough,
    // because the walk enters active nodes alone.
    if (!n->ActiveInHierarchy()) return;
    std::vector<Node*> stack{n};
    while (!stack.empty()) {
        Node* at = stack.back();
        stack.pop_back();
        if (HasCanvas(at)) {
            out.push_back(at);
            continue;
        }
        for (size_t i = at->ChildCount(); i-- > 0;)
            if (Node* child = at->Child(i); ActiveUnderActiveParent(child)) stack.push_back(child);
    }
}

// Remembers the answers of several dynamic_casts as bits on the component, since drawing asks for
// them for each component in every frame. kKindsKnown is set even when nothing matches, so a
// component that draws nothing is not cast again.
unsigned char World::DrawKinds(const Component* c) {
    if (!(c->drawKinds_ & kKindsKnown)) {
        unsigned char k = kKindsKnown;
        if (dynamic_cast<const Canvas*>(c)) k |= kCanvasKind;
        if (dynamic_cast<const LineRenderer*>(c)) k |= kLineKind;
        else if (dynamic_cast<const Image*>(c)) k |= kImageKind;
        else if (dynamic_cast<const TextLabel*>(c)) k |= kTextKind;
        c->drawKinds_ = k;
    }
    return c->drawKinds_;
}

bool World::HasCanvas(const Node* n) {
    for (auto& c : n->Components())
        if (DrawKinds(c.get()) & kCanvasKind) return true;
    return false;
}

namespace {
void ForHandlers(Node* n, const std::function<void(IPointerHandler*)>& fn) {
    if (!n) return;
    // Handlers may destroy or disable components of this same node, so handles are copied first
    // and each is checked again just before its call.
    std::vector<Handle<Component>> comps;
    for (auto& c : n->Components()) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (auto* ph = dynamic_cast<IPointerHandler*>(c)) fn(ph);
    }
}
}  // namespace

void World::RouteDown(const InputEvent& e) {
    Node* hit = HitTest(e.position);
    // Recorded even when nothing was hit, with an empty node. Later moves and the release go to
    // the node pressed here, wherever the pointer has gone by then.
    Press& p = presses_[e.pointerId];
    p.node = hit;
    p.start = p.last = e.position;
    p.active = true;
    PointerEventData d{e.position, e.position, {}, e.pointerId};
    ForHandlers(hit, [&](IPointerHandler* h) { if (h->WantsPointer()) h->OnPointerDown(d); });
}

void World::RouteMove(const InputEvent& e) {
    auto it = presses_.find(e.pointerId);
    if (it == presses_.end() || !it->second.active) return;
    Press& p = it->second;
    // The last argument is the step since the previous event: from (10, 10) to (14, 9) it is (4,
    // -1). The press position stays, so a handler can also tell the whole distance.
    PointerEventData d{e.position, p.start, e.position - p.last, e.pointerId};
    p.last = e.position;
    ForHandlers(p.node.Get(), [&](IPointerHandler* h) { h->OnDrag(d); });
}

void World::RouteUp(const InputEvent& e) {
    auto it = presses_.find(e.pointerId);
    if (it == presses_.end() || !it->second.active) return;
    // Copied and erased before the handlers run, as one of them may load a scene and clear
    // presses_.
    Press p = it->second;
    presses_.erase(it);
    PointerEventData d{e.position, p.start, e.position - p.last, e.pointerId};
    ForHandlers(p.node.Get(), [&](IPointerHandler* h) { h->OnPointerUp(d); });
}

void World::RouteWheel(const InputEvent& e) {
    std::vector<Node*> canvases;
    CollectCanvases(persistentRoot_.get(), canvases);
    CollectCanvases(sceneRoot_.get(), canvases);
    for (Node* c : canvases) {
        Node* hit = HitTestIn(c, e.position, true);
        if (!hit) continue;
        PointerEventData d{e.position, e.position, {}, e.pointerId};
        ForHandlers(hit, [&](IPointerHandler* h) { if (h->WantsScroll()) h->OnScroll(d, e.wheel); });
        return;
    }
}

// A frame drawn while a scale tween was passing through has to be drawn again, so the item is also
// shown at its resting size.
bool World::NeedsRedraw() const { return screenChanged_ || transientDrawn_ || renderedStamp_ != Node::ChangeStamp(); }

namespace {
// The part of a node's scale that scale tweens are moving in this frame (1: none). A scale
// that is not uniform, or close to nothing, is drawn as it is.
float TransientScale(const Node* n) {
    float s = 1;
    for (const Node* a = n; a; a = a->Parent()) {
        if (!a->ScaleAnimatedIn(Time::frameCount)) continue;
        const Vector3 l = a->LocalScale();
        if (std::fabs(l.x - l.y) > 1e-4f || l.x < 0.05f) return 1;
        // Scales multiply up the tree: 1.1 on a parent and 0.9 on the node give 0.99. One
        // unsuitable scale on the way makes the whole answer 1.
        s *= l.x;
    }
    return std::fabs(s - 1) < 1e-4f ? 1 : s;
}
}  // namespace

// ---------------------------------------------------------------- rendering
struct World::DrawItem {
    int order;
    const Node* node;
    const Component* comp;
};

// `n` is active in the hierarchy (checked by the caller for the root, here for the rest).
void World::CollectWorldItems(const Node* n, std::vector<DrawItem>& out) {
    // Canvases and all below them are drawn later, over the world, so the walk stops here.
    if (HasCanvas(n)) return;
    for (auto& c : n->Components()) {
        if (!c->Enabled()) continue;
        const unsigned char k = DrawKinds(c.get());
        if (k & kLineKind) out.push_back({static_cast<const LineRenderer*>(c.get())->sortingOrder, n, c.get()});
        else if (k & kImageKind) out.push_back({static_cast<const Image*>(c.get())->sortingOrder, n, c.get()});
        else if (k & kTextKind) out.push_back({static_cast<const TextLabel*>(c.get())->sortingOrder, n, c.get()});
    }
    for (size_t i = 0; i < n->ChildCount(); ++i)
        if (const Node* child = n->Child(i); ActiveUnderActiveParent(child)) CollectWorldItems(child, out);
}

bool World::WarmHidden(RenderBackend& backend, const std::function<bool()>& more) {
    auto it = drawLists_.find(&backend);
    // A backend that Render has not yet drawn to has no list, so there is nothing to warm and the
    // answer is false.
    return it != drawLists_.end() && it->second.WarmHidden(backend, more);
}

void World::Render(RenderBackend& backend, bool whole) {
    // Comes first, because the camera's scale and the canvas layout used below depend on the
    // screen size.
    SetScreenSize(backend.OutputSize());
    transientDrawn_ = false;
    if (drawLists_.size() > 4 && !drawLists_.count(&backend)) drawLists_.clear();  // backends of ended tests
    DrawList& list = drawLists_[&backend];
    list.Begin(camera_.background, backend.OutputSize());
    const float ppu = camera_.PixelsPerUnit();

    std::vector<Vector2> px;
    auto drawComponent = [&](const Node* n, const Component* c, bool screenSpace) {
        const unsigned char kind = DrawKinds(c);
        if (!(kind & (kLineKind | kImageKind | kTextKind))) return;
        float unit = screenSpace ? 1.0f : ppu;  // pixels per node unit at scale 1
        if (kind & kLineKind) {
            auto* lr = static_cast<const LineRenderer*>(c);
            if (lr->Points().size() < 2) return;
            // One buffer for every line of the frame: the collection alone draws thousands.
            px.clear();
            for (auto p : lr->Points()) {
                Vector3 w = lr->useWorldSpace ? p : n->TransformPoint(p);
                px.push_back(screenSpace ? w.xy() : camera_.WorldToScreenPoint(w).xy());
            }
            // Points given in world space ignore the node's transform, so the width leaves out the
            // node's scale as well.
            float width = lr->widthMultiplier * unit * (lr->useWorldSpace ? 1.0f : n->LossyScale().x);
            float dash = 0;
            if (lr->material().dotted) {
                float perUnit = lr->material().mainTextureScale.x;
                if (lr->material().repeatsAlongLine) {
                    float length = 0;  // in node units, like `unit`
                    for (size_t i = 1; i < px.size(); ++i) length += (px[i] - px[i - 1]).Length();
                    length /= unit;
                    perUnit = length > 0 ? perUnit / length : 0;
                }
                // One repeat is half dash, half gap. With 100 pixels per unit and 2 repeats per
                // unit, a repeat takes 50 pixels and the dash 25. When the repeats are spread
                // along the line, 8 of them over 400 pixels, or 4 units, also come to 2 per unit.
                // Without a usable rate the dash is twice the width.
                dash = perUnit > 0 ? unit / perUnit / 2 : width * 2;
                dash = std::max(dash, 2.0f);
            }
            list.Polyline(backend, px, std::max(1.0f, width), lr->material().color, dash, lr->roundCaps);
            return;
        }
        if (!n->HasRect()) return;
        RectF r = screenSpace ? n->WorldRect() : ScreenRectOf(n);
        // Anything half a pixel or less across would not show, and this also drops rectangles
        // scaled to nothing.
        if (r.w <= 0.5f || r.h <= 0.5f) return;
        const float passing = TransientScale(n);
        list.SetTransientScale(passing);
        // Makes NeedsRedraw ask for another frame even if nothing else changes.
        if (passing != 1) transientDrawn_ = true;
        if (kind & kImageKind) {
            auto* im = static_cast<const Image*>(c);
            if (im->Sprite().empty()) list.Fill(backend, r, im->GetColor(), im->cornerRadius * unit * n->LossyScale().x);
            else list.Sprite(backend, im->Sprite(), r, im->GetColor(), im->preserveAspect);
        } else {
            auto* tl = static_cast<const TextLabel*>(c);
            // A negative caret means none is shown. An empty field being edited still goes on, to
            // draw its caret.
            if (tl->Text().empty() && tl->Caret() < 0) return;
            TextDraw t;
            t.text = tl->Text();
            t.sizePx = tl->FontSize() * unit * n->LossyScale().y;
            t.color = tl->GetColor();
            t.rect = r;
            t.align = tl->align;
            t.valign = tl->valign;
            t.bold = tl->bold;
            t.wrap = tl->wrap;
            t.shrinkToFit = tl->shrinkToFit;
            if (t.sizePx >= 1 && !t.text.empty()) list.Text(backend, t);
            if (t.sizePx >= 1 && tl->Caret() >= 0) list.Fill(backend, CaretRect(backend, t, static_cast<size_t>(tl->Caret())), t.color, 0);
        }
    };

    // World space, by sorting order (stable: tree order within an order).
    std::vector<DrawItem> items;
    if (sceneRoot_->ActiveInHierarchy()) CollectWorldItems(sceneRoot_.get(), items);
    // Gathered after the scene, so at equal sorting order persistent items are drawn later and lie
    // on top.
    if (persistentRoot_->ActiveInHierarchy()) CollectWorldItems(persistentRoot_.get(), items);
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.order < b.order; });
    for (auto& it : items) drawComponent(it.node, it.comp, false);

    // Screen canvases over the world, lower sorting order first.
    std::vector<Node*> canvases;
    CollectCanvases(sceneRoot_.get(), canvases);
    CollectCanvases(persistentRoot_.get(), canvases);
    std::stable_sort(canvases.begin(), canvases.end(), [](Node* a, Node* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    // Draws a node, then its children over it. The clip is passed down by value, so each level
    // still holds its own when a child returns.
    std::function<void(const Node*, RectF, bool)> drawTree = [&](const Node* n, RectF clip, bool clipped) {
        if (!ActiveUnderActiveParent(n)) return;  // the canvases themselves were found active
        for (auto& c : n->Components())
            if (c->Enabled()) drawComponent(n, c.get(), true);
        if (n->ClipsChildren() && n->HasRect()) {
            RectF r = n->WorldRect();
            if (clipped) {  // intersect with the outer clip
                float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
                float x1 = std::min(r.x + r.w, clip.x + clip.w), y1 = std::min(r.y + r.h, clip.y + clip.h);
                // An outer clip from x 0 to 100 and an inner one from 60 to 160 leave 60 to 100, a
                // width of 40. Where they do not meet, the size is held at 0 instead of going
                // negative.
                r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            // Where its content lies, so a scroll moves the kept pixels instead of drawing anew.
            if (const Node* content = n->Child(0); content && content->HasRect()) {
                const RectF at = content->WorldRect();
                list.SetClip(r, {at.x, at.y});
            } else {
                list.SetClip(&r);
            }
            for (size_t i = 0; i < n->ChildCount(); ++i) drawTree(n->Child(i), r, true);
            // The outer clip is put back, or clipping switched off, before the siblings that
            // follow are drawn.
            if (clipped) list.SetClip(&clip);
            else list.SetClip(nullptr);
            return;
        }
        // Children kept inside a rectangle that lies wholly out of sight need no visit.
        if (n->ChildrenInsideRect() && n->HasRect()) {
            // The node's own components are drawn by now, so this skips the children alone.
            // Without an outer clip, being in sight means touching the screen.
            if (!n->WorldRect().Overlaps(clipped ? clip : RectF{0, 0, screen_.x, screen_.y})) return;
        }
        for (size_t i = 0; i < n->ChildCount(); ++i) drawTree(n->Child(i), clip, clipped);
    };
    for (Node* c : canvases) drawTree(c, RectF{0, 0, screen_.x, screen_.y}, false);
    // A new screen size forces a full redraw, as does the caller's whole flag; otherwise the list
    // settles what to draw again.
    lastRedrawn_ = list.Replay(backend, whole || screenChanged_);
    backend.Present();
    // Read after drawing, so the change that SetScreenSize marks above counts as drawn and does
    // not ask for one more frame.
    renderedStamp_ = Node::ChangeStamp();
    screenChanged_ = false;
}
