/*
 * Ties a component's enable hooks and routines to the state of its node and the current World.
 */
#include "platform/Component.h"

#include "platform/Node.h"
#include "platform/World.h"

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Node::MarkDirty();
    // On an inactive node or before Awake only the flag changes, and no hook runs.
    if (!node_ || !node_->ActiveInHierarchy() || !awoken_) return;
    if (enabled) OnEnable();
    else OnDisable();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Without a World there is no scheduler, so the caller gets an empty handle.
    if (!World::HasCurrent()) return {};
    return RoutineHandle(World::Current().Routines().Start(std::move(routine), this));
}
