/*
 * Installs a global callback that turns a grid point into a screen pixel, using the field and the
 * current world. The latest hook enabled owns the callback, and OnDestroy removes it only for that
 * owner.
 */
#include "layouts/GridScriptHook.h"

#include "field/FieldManager.h"
#include "model/StateManager.h"
#include "platform/ScriptHooks.h"
#include "platform/World.h"

namespace {
const GridScriptHook* g_registered = nullptr;
}

void GridScriptHook::OnEnable() {
    // The callback is stored globally and may outlast this hook, so it holds a handle and answers
    // nothing once the hook is gone.
    Handle<GridScriptHook> self(this);
    g_registered = this;
    ScriptHooks::gridToScreen = [self](Vector2 grid) -> std::optional<Vector2> {
        GridScriptHook* hook = self.Get();
        FieldManager* field = hook ? hook->fieldManager.Get() : nullptr;
        if (!field || !World::HasCurrent()) return std::nullopt;
        const World& world = World::Current();
        const Vector3 p = field->PositionByLevel(StateManager::GetInstance()->level, grid.x, grid.y);
        const Vector2 px = world.WorldToScreen(field->GetNode(), p);
        const Vector2 screen = world.ScreenSize();
        if (px.x < 0 || px.y < 0 || px.x > screen.x || px.y > screen.y) return std::nullopt;
        return px;
    };
}

void GridScriptHook::OnDestroy() {
    // Only clear the mapping this hook registered; a newer field may have replaced it.
    if (g_registered != this) return;
    g_registered = nullptr;
    ScriptHooks::gridToScreen = nullptr;
}
