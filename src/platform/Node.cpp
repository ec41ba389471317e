/*
 * Keeps the scene tree and runs component callbacks as parts of it become active, inactive or
 * destroyed. Tree and activity changes raise global counters, and a change of effective activity
 * is passed down the subtree. Callbacks may add or destroy nodes and components, so the
 * activating, deactivating and resizing walks copy handles first and look each one up again before
 * use. World positions and scales are worked out from the parent chain on each call. Destruction
 * has two steps: Destroy marks and queues, and DestroyNow later runs OnDestroy and kills the
 * tokens.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/World.h"

namespace {
unsigned long g_changeStamp = 1;
unsigned long g_structureStamp = 1;
}

unsigned long Node::ChangeStamp() { return g_changeStamp; }
void Node::MarkDirty() { ++g_changeStamp; }
unsigned long Node::StructureStamp() { return g_structureStamp; }
void Node::MarkStructureChanged() { ++g_structureStamp; }

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children and components go with the node; their tokens die with them.
    life_.Kill();
    for (auto& c : components_) c->life_.Kill();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

Node* Node::AddChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    MarkDirty();
    MarkStructureChanged();
    return raw;
}

// Moves ownership out of the parent's list to the caller, who must keep the result: dropping it
// deletes this node. Gives null for a node without a parent.
std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
    if (it == sib.end()) return nullptr;
    std::unique_ptr<Node> self = std::move(*it);
    sib.erase(it);
    parent_ = nullptr;
    MarkStructureChanged();
    return self;
}

void Node::SetParent(Node* parent) {
    // A descendant is refused as the new parent because it would close a cycle cut off from the
    // rest of the tree.
    if (parent == parent_ || parent == this || !parent || IsAncestorOf(parent)) return;
    // Must be read before Detach, which clears parent_ and with it the ancestors the answer
    // depends on.
    bool wasActive = ActiveInHierarchy();
    auto self = Detach();
    if (!self) return;
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    MarkStructureChanged();
    bool nowActive = ActiveInHierarchy();
    // Moving between two active parents gives no callbacks; only a change of the effective state
    // does.
    if (wasActive != nowActive) PropagateActive(nowActive);
    MarkDirty();
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetAsLastSibling() {
    if (!parent_) return;
    Node* p = parent_;
    auto self = Detach();
    // Detach cleared parent_, so it is put back by hand. The ancestors are the same as before, so
    // no activity callbacks are due.
    parent_ = p;
    p->children_.push_back(std::move(self));
    MarkDirty();
    MarkStructureChanged();
}

Node* Node::Find(const std::string& name, bool activeOnly) {
    if (activeOnly && !ActiveInHierarchy()) return nullptr;
    // A node waiting to be destroyed is not returned itself, but its children are still searched.
    if (name_ == name && !destroyPending_) return this;
    for (auto& c : children_)
        if (Node* f = c->Find(name, activeOnly)) return f;
    return nullptr;
}

Node* Node::FindChild(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

bool Node::IsAncestorOf(const Node* other) const {
    // The walk starts at the parent of `other`, so a node does not count as its own ancestor.
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active == activeSelf_) return;
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    bool nowActive = ActiveInHierarchy();
    MarkDirty();
    MarkStructureChanged();
    // Under an inactive parent the flag changes but the effective state does not, so the callbacks
    // wait until the parent becomes active.
    if (wasActive != nowActive) PropagateActive(nowActive);
}

void Node::PropagateActive(bool becameActive) {
    if (becameActive) ActivateComponents();
    else DeactivateComponents();
}

void Node::ActivateComponents() {
    if (!ActiveInHierarchy()) return;
    // Snapshot: Awake may add components or children.
    std::vector<Handle<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c || c->destroyPending_ || !ActiveInHierarchy()) continue;
        // The flag is set before the call so that an activation started from inside Awake does not
        // run it a second time. Awake runs for disabled components too; only OnEnable asks for
        // enabled_.
        if (!c->awoken_) { c->awoken_ = true; c->Awake(); }
        // Awake may have destroyed this component or switched the node off, so everything is
        // checked again.
        if ((c = h.Get()) && c->enabled_ && ActiveInHierarchy()) c->OnEnable();
    }
    std::vector<NodeHandle> kids;
    for (auto& ch : children_) kids.emplace_back(ch.get());
    // A child with its own flag off stays asleep with its whole subtree until its SetActive(true).
    for (auto& k : kids)
        if (Node* n = k.Get(); n && n->activeSelf_) n->ActivateComponents();
}

void Node::DeactivateComponents() {
    std::vector<Handle<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        // A component that was never woken got no OnEnable, so it gets no OnDisable either.
        if (!c || !c->awoken_) continue;
        if (c->enabled_) c->OnDisable();
        // Routines stop when their object is deactivated.
        if (World::HasCurrent() && (c = h.Get())) World::Current().Routines().StopOwnedBy(c);
    }
    std::vector<NodeHandle> kids;
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& k : kids)
        if (Node* n = k.Get(); n && n->activeSelf_) n->DeactivateComponents();
}

void Node::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->node_ = this;
    components_.push_back(std::move(c));
    MarkDirty();
    MarkStructureChanged();
    // On an inactive node the component is only stored; ActivateComponents wakes it later.
    if (ActiveInHierarchy()) {
        Handle<Component> h(raw);
        raw->awoken_ = true;
        raw->Awake();
        if (h && raw->enabled_ && ActiveInHierarchy()) raw->OnEnable();
    }
}

Vector3 Node::LossyScale() const {
    Vector3 s = localScale_;
    for (const Node* p = parent_; p; p = p->parent_) s = s.Scaled(p->localScale_);
    return s;
}

Vector3 Node::TransformPoint(Vector3 local) const {
    return Position() + local.Scaled(LossyScale());
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    Vector3 s = LossyScale();
    Vector3 d = world - Position();
    // A zero scale on an axis gives 0 there instead of an infinite or undefined coordinate.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

Vector3 Node::Position() const {
    if (!parent_) return localPosition_;
    Vector3 local = localPosition_;
    // Shifts the origin from the parent's pivot to the anchor point. With parent width 200, parent
    // pivot 0.5, anchor 1 and local x -10, the shift is 100 and x becomes 90; a parent at x 300
    // with scale 2 then gives 480.
    if (parent_->hasRect_) {
        local.x += (anchor_.x - parent_->pivot_.x) * parent_->size_.x;
        local.y += (anchor_.y - parent_->pivot_.y) * parent_->size_.y;
    }
    return parent_->TransformPoint(local);
}

// Undoes Position step by step: first the parent's position and scale, then the anchor shift, so
// the two must change together.
Vector3 Node::LocalPositionFor(Vector3 world) const {
    if (!parent_) return world;
    Vector3 local = parent_->InverseTransformPoint(world);
    if (parent_->hasRect_) {
        local.x -= (anchor_.x - parent_->pivot_.x) * parent_->size_.x;
        local.y -= (anchor_.y - parent_->pivot_.y) * parent_->size_.y;
    }
    return local;
}

void Node::SetPosition(Vector3 world) { SetLocalPosition(LocalPositionFor(world)); }

void Node::SetSize(Vector2 size) {
    // The first size counts as a change even when it equals the stored default, because the node
    // only now gains a rectangle.
    bool changed = !hasRect_ || !(size == size_);
    hasRect_ = true;
    size_ = size;
    MarkDirty();
    if (!changed) return;
    std::vector<Handle<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& h : comps)
        if (Component* c = h.Get(); c && c->awoken_ && !c->destroyPending_) c->OnRectSizeChanged();
}

std::array<Vector3, 4> Node::GetWorldCorners() const {
    Vector3 p = Position();
    Vector3 s = LossyScale();
    float w = size_.x * s.x, h = size_.y * s.y;
    // The position is where the pivot lies. Width 100 at scale 2 with pivot 0.25 and x 300 gives w
    // 200, a left edge at 250 and a right edge at 450.
    float x0 = p.x - pivot_.x * w, y0 = p.y - pivot_.y * h;
    return {Vector3{x0, y0, p.z}, Vector3{x0, y0 + h, p.z}, Vector3{x0 + w, y0 + h, p.z}, Vector3{x0 + w, y0, p.z}};
}

RectF Node::WorldRect() const {
    auto c = GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

Node* Node::Instantiate(const Node* original, Node* parent) {
    if (!original) return nullptr;
    auto copy = CloneTree(original);
    Node* raw = copy.get();
    // Without a given parent the copy goes beside the original, or under the scene root if the
    // original has no parent.
    Node* target = parent ? parent : (original->parent_ ? original->parent_ : nullptr);
    if (!target && World::HasCurrent()) target = World::Current().SceneRoot();
    raw->parent_ = target;
    // Hold Awake back until the whole copy is in place, as a loaded object would.
    std::vector<Node*> stack{raw};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // CloneTree stores components without Attach, so their node is set here, before any Awake
        // can ask for it.
        for (auto& c : n->components_) c->node_ = n;
        for (auto& ch : n->children_) { ch->parent_ = n; stack.push_back(ch.get()); }
    }
    target->children_.push_back(std::move(copy));
    MarkDirty();
    MarkStructureChanged();
    if (raw->ActiveInHierarchy()) raw->ActivateComponents();
    return raw;
}

std::unique_ptr<Node> Node::CloneTree(const Node* src) {
    auto n = std::make_unique<Node>(src->Name());
    // Flags and size are copied while the new node has no components or children, so these setters
    // find nothing to call back.
    n->SetActive(src->ActiveSelf());
    n->SetLocalPosition(src->LocalPosition());
    n->SetLocalScale(src->LocalScale());
    // SetPivot and SetSize both turn the rectangle on, so they are skipped for a node that has
    // none.
    if (src->HasRect()) {
        n->SetPivot(src->Pivot());
        n->SetSize(src->Size());
    }
    n->SetAnchor(src->Anchor());
    n->SetClipsChildren(src->ClipsChildren());
    n->SetChildrenInsideRect(src->ChildrenInsideRect());
    n->SetBlocksPointer(src->BlocksPointer());
    for (auto& c : src->Components()) {
        if (c->DestroyPending()) continue;
        n->components_.push_back(c->CloneComponent());
    }
    for (Node* ch : src->Children()) {
        if (ch->DestroyPending()) continue;
        auto cc = CloneTree(ch);
        cc->parent_ = n.get();
        n->children_.push_back(std::move(cc));
    }
    return n;
}

void Node::Destroy(Node* node) {
    if (!node || node->destroyPending_) return;
    // The mark makes repeated requests harmless and hides the node from Find while it is still in
    // the tree.
    node->destroyPending_ = true;
    if (World::HasCurrent()) World::Current().QueueDestroy(node);
}

void Node::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    if (World::HasCurrent()) World::Current().QueueDestroy(component);
}

void Node::DestroyNow() {
    // Children first, then this node's components.
    for (auto& ch : children_) ch->DestroyNow();
    bool active = ActiveInHierarchy();
    for (auto& c : components_) {
        // Keeps OnDestroy to one call if this component has already been through here.
        if (c->destroyed_) continue;
        if (c->awoken_ && active && c->enabled_) c->OnDisable();
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
        // Killed only after OnDestroy, so handles to the component still resolve during its last
        // callbacks.
        c->life_.Kill();
    }
    life_.Kill();
}
