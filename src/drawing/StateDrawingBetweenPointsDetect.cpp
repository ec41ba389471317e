/*
 * Hands the context a new StateDrawingLine, whose own Handle leads on to StateReset.
 */
#include "drawing/StateDrawingBetweenPointsDetect.h"

#include <memory>

#include "drawing/Context.h"
#include "drawing/StateDrawingLine.h"

void StateDrawingBetweenPointsDetect::Handle(Context& context) { context.SetState(std::make_unique<StateDrawingLine>()); }
