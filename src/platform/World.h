#pragma once
// The running game: the loaded scene, the objects that survive scene loads, the camera, the
// routine scheduler, the tweens and the input router. One frame:
//   input events -> Start/Update -> routines -> tweens -> render -> end-of-frame routines
//   -> deferred destruction -> pending scene load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

class RenderBackend;
class World;

// Builds one scene's objects under `root` (the layouts).
using SceneBuilder = std::function<void(World& world, Node* root)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    Node* SceneRoot() const { return sceneRoot_.get(); }
    Node* PersistentRoot() const { return persistentRoot_.get(); }
    // Moves a node under the root that survives scene loads.
    void DontDestroyOnLoad(Node* node);
    Camera& MainCamera() { return camera_; }
    RoutineRunner& Routines() { return routines_; }
    TweenManager& Tweens() { return tweens_; }

    // --- scenes, by build index ---
    void RegisterScene(int index, SceneBuilder builder);
    void LoadScene(int index);     // at the end of this frame
    void LoadSceneNow(int index);  // start-up and tests
    int ActiveSceneIndex() const { return activeScene_; }
    int ScenesLoaded() const { return scenesLoaded_; }
    void Quit();
    bool QuitRequested() const { return quit_; }

    // --- frame ---
    void SetScreenSize(Vector2 pixels);
    Vector2 ScreenSize() const { return screen_; }
    void BeginFrame(float dt);
    void DispatchInput(const std::vector<InputEvent>& events);
    void UpdatePhase();
    // Draws what changed since the last frame drawn on `backend` (all of it when `whole`).
    void Render(RenderBackend& backend, bool whole = false);
    // Pixels the last Render drew again (the whole output, the damage, or none).
    float LastRedrawnArea() const { return lastRedrawn_; }
    void EndFrame();
    // All of the above.
    void RunFrame(float dt, const std::vector<InputEvent>& events, RenderBackend* backend);
    bool NeedsRedraw() const;
    bool Animating() const { return tweens_.AnyRunning(); }
    // After a frame: seconds of game time until the next frame has anything to do (0 while
    // something animates, changed in this frame or waits for a redraw; infinity when only
    // input can change anything). The window loop sleeps that long.
    double SecondsUntilDue() const;
    // Rasterizes what the last frame drawn on `backend` hid under a cover, while `more()`
    // says there is time (see DrawList::WarmHidden); true while some is left.
    bool WarmHidden(RenderBackend& backend, const std::function<bool()>& more);
    // Moves game time on by time spent asleep, beyond what the next frame's step adds, so
    // timed waits end when they are due rather than a capped step at a time.
    static void PassIdleTime(double seconds);

    // --- queries ---
    RectF ScreenRectOf(const Node* node) const;  // a node's rectangle in pixels
    Vector2 ScreenPointOf(const Node* node) const;
    Vector2 WorldToScreen(const Node* node, Vector3 world) const;
    bool InScreenSpace(const Node* node) const;  // under a screen canvas
    Node* FindActive(const std::string& name) const;
    // Topmost node under the pointer that takes input (a handler or a pointer-blocking node).
    Node* HitTest(Vector2 px) const;
    // Every node under a screen canvas, inactive ones too, the one drawn on top first: canvases
    // by sorting order (the persistent root's first on a tie), later siblings before earlier
    // ones, children before their parent. Stops when visit returns true (the back key).
    void VisitTopmostFirst(const std::function<bool(Node*)>& visit) const;

    // --- engine internals ---
    void QueueDestroy(Node* node);
    void QueueDestroy(Component* component);
    Component* RunningOwner() const { return runningOwner_; }
    void SetRunningOwner(Component* c) { runningOwner_ = c; }
    // Called after each scene build (the services wire components here).
    std::function<void(int index, Node* root)> onSceneBuilt;

private:
    void DestroyQueued();
    void DoLoadScene(int index);
    void ForEachComponent(Node* root, const std::function<void(Component*)>& fn);
    void CollectCanvases(Node* n, std::vector<Node*>& out) const;
    // Per-frame walks descend only into active nodes, so a child's own flags say whether it is
    // active in the hierarchy: no walk up the parents for every node.
    static bool ActiveUnderActiveParent(const Node* n) { return n->activeSelf_; }
    enum DrawKind : unsigned char { kKindsKnown = 1, kCanvasKind = 2, kLineKind = 4, kImageKind = 8, kTextKind = 16 };
    static unsigned char DrawKinds(const Component* c);
    static bool HasCanvas(const Node* n);
    struct DrawItem;
    static void CollectWorldItems(const Node* n, std::vector<DrawItem>& out);
    void RouteDown(const InputEvent& e);
    void RouteMove(const InputEvent& e);
    void RouteUp(const InputEvent& e);
    void RouteWheel(const InputEvent& e);
    Node* HitTestIn(Node* n, Vector2 px, bool wantScroll) const;

    std::unique_ptr<Node> sceneRoot_;
    std::unique_ptr<Node> persistentRoot_;
    Camera camera_;
    RoutineRunner routines_;
    TweenManager tweens_;
    // What the update walk found under each root (persistent, scene), and when.
    struct UpdateList {
        const Node* root = nullptr;
        unsigned long stamp = 0;
        std::vector<Handle<Component>> comps;
    };
    UpdateList updateLists_[2];
    std::vector<NodeHandle> destroyNodes_;
    std::vector<Handle<Component>> destroyComponents_;
    std::map<int, SceneBuilder> scenes_;
    int pendingScene_ = -1;
    int activeScene_ = -1;
    int scenesLoaded_ = 0;
    bool quit_ = false;
    Vector2 screen_{540, 960};
    bool screenChanged_ = true;
    unsigned long renderedStamp_ = ~0ul;
    unsigned long frameStartStamp_ = 0;
    bool transientDrawn_ = false;
    float lastRedrawn_ = 0;
    std::map<const RenderBackend*, DrawList> drawLists_;  // the last frame drawn on each  // the last frame scaled a cached picture: redraw it at rest
    Component* runningOwner_ = nullptr;
    struct Press {
        NodeHandle node;
        Vector2 start, last;
        bool active = false;
    };
    std::map<int, Press> presses_;
    World* previous_ = nullptr;
};
