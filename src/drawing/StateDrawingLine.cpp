/*
 * Hands the context a new StateReset, which leads back to StateFirstPointDetect.
 */
#include "drawing/StateDrawingLine.h"

#include <memory>

#include "drawing/Context.h"
#include "drawing/StateReset.h"

void StateDrawingLine::Handle(Context& context) { context.SetState(std::make_unique<StateReset>()); }
