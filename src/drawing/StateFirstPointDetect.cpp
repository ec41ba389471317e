/*
 * Hands the context a new StateSecondPointDetect; four more such steps bring the cycle back here.
 */
#include "drawing/StateFirstPointDetect.h"

#include <memory>

#include "drawing/Context.h"
#include "drawing/StateSecondPointDetect.h"

void StateFirstPointDetect::Handle(Context& context) { context.SetState(std::make_unique<StateSecondPointDetect>()); }
