/*
 * Closes the ring by handing the context a new StateFirstPointDetect.
 */
#include "drawing/StateReset.h"

#include <memory>

#include "drawing/Context.h"
#include "drawing/StateFirstPointDetect.h"

void StateReset::Handle(Context& context) { context.SetState(std::make_unique<StateFirstPointDetect>()); }
