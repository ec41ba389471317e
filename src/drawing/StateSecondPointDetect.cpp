/*
 * Hands the context a new StateDrawingBetweenPointsDetect, which leads on to StateDrawingLine.
 */
#include "drawing/StateSecondPointDetect.h"

#include <memory>

#include "drawing/Context.h"
#include "drawing/StateDrawingBetweenPointsDetect.h"

void StateSecondPointDetect::Handle(Context& context) { context.SetState(std::make_unique<StateDrawingBetweenPointsDetect>()); }
