#pragma once
// A scene object: a tree of nodes with an active flag, a local position and scale, an optional
// UI rectangle (size and pivot in canvas units, anchored to the parent's rectangle) and a list
// of components. A node owns its children and components. Destroy() takes effect at the end of
// the frame.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/Math.h"

class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- tree ---
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Node* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    std::vector<Node*> Children() const;
    // Creates a child; it is active (unless a parent is inactive) once the call returns.
    Node* AddChild(std::string name);
    // Moves this node under another parent, keeping its local values (like SetParent(p, false)).
    void SetParent(Node* parent);
    int SiblingIndex() const;
    void SetAsLastSibling();
    // Depth-first search of this node's subtree (this node included) by name.
    Node* Find(const std::string& name, bool activeOnly = false);
    Node* FindChild(const std::string& name) const;  // direct children only
    bool IsAncestorOf(const Node* other) const;

    // --- activity ---
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- transform (world space is scene units, or pixels under a screen canvas) ---
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; MarkDirty(); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; MarkDirty(); }
    // Set by a scale tween in the frames it moves this node: its scale is then passing, and
    // the renderer scales cached pictures instead of drawing them anew at every size.
    void MarkScaleAnimated(long frame) { scaleAnimatedFrame_ = frame; }
    bool ScaleAnimatedIn(long frame) const { return scaleAnimatedFrame_ == frame; }
    Vector3 Position() const;          // world position
    void SetPosition(Vector3 world);   // sets the local position that gives this world position
    Vector3 LocalPositionFor(Vector3 world) const;  // the one SetPosition would set
    Vector3 LossyScale() const;        // world scale
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // --- UI rectangle ---
    bool HasRect() const { return hasRect_; }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { hasRect_ = true; pivot_ = pivot; MarkDirty(); }
    // Point of the parent's rectangle (0..1 on each axis) that the local position is measured from.
    Vector2 Anchor() const { return anchor_; }
    void SetAnchor(Vector2 anchor) { anchor_ = anchor; MarkDirty(); }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    // World corners in the order lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    RectF WorldRect() const;  // lower-left corner and world size
    // Children are drawn and hit only inside this node's rectangle (scroll views).
    bool ClipsChildren() const { return clipChildren_; }
    void SetClipsChildren(bool clip) { clipChildren_ = clip; }
    // A promise that its children draw and take the pointer only inside this node's rectangle,
    // without clipping them: where the rectangle is out of sight (or away from the pointer) they
    // are not visited at all (a long list of cards with dozens of lines each).
    bool ChildrenInsideRect() const { return childrenInside_; }
    void SetChildrenInsideRect(bool inside) { childrenInside_ = inside; }
    // A node that catches the pointer even without a handler (panels, popups).
    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool block) { blocksPointer_ = block; }

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (includeInactive || ch->ActiveInHierarchy())
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->ActiveInHierarchy()) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // --- life ---
    std::weak_ptr<const void> Life() const { return life_.Weak(); }
    bool DestroyPending() const { return destroyPending_; }

    // Deep copy of a subtree with its components; the copy keeps the original's active flag.
    static Node* Instantiate(const Node* original, Node* parent);
    // Takes effect at the end of the frame.
    static void Destroy(Node* node);
    static void Destroy(Component* component);

    // Change counter of anything that affects drawing (the frame loop skips unchanged frames).
    static unsigned long ChangeStamp();
    static void MarkDirty();
    // Grows whenever a node or component is added, removed, moved in the tree or switched on or
    // off: while it stays, the frame loop's walk would find the same components to update.
    static unsigned long StructureStamp();
    static void MarkStructureChanged();

private:
    friend class World;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void ActivateComponents();         // Awake + OnEnable of a subtree becoming active
    void DeactivateComponents();       // OnDisable of a subtree becoming inactive
    void PropagateActive(bool becameActive);
    std::unique_ptr<Node> Detach();
    void DestroyNow();                 // OnDestroy of the subtree, then kill tokens
    static std::unique_ptr<Node> CloneTree(const Node* src);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    Vector3 localPosition_{};
    Vector3 localScale_{1, 1, 1};
    long scaleAnimatedFrame_ = -1;
    bool hasRect_ = false;
    Vector2 size_{};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchor_{0.5f, 0.5f};
    bool clipChildren_ = false;
    bool childrenInside_ = false;
    bool blocksPointer_ = false;
    bool destroyPending_ = false;
    LifeToken life_;
};

using NodeHandle = Handle<Node>;
