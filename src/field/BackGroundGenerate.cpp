/*
 * Takes the line spacing from the canvas height and has the generator draw the rulings, at once on
 * creation and at the end of the frame after a size change.
 */
#include "field/BackGroundGenerate.h"

#include "platform/Log.h"

void BackGroundGenerate::Awake() { Build(); }

void BackGroundGenerate::OnRectSizeChanged() {
    if (!canvas || !canvas->ActiveInHierarchy()) return;
    StartRoutine(RebuildAtEndOfFrame());
}

void BackGroundGenerate::Build() {
    LinesGenerate* generator = linesGenerate.Get();
    if (!generator) {
        Log::Error("Background grid: no line generator");
        return;
    }
    generator->cellStep =
        LinesGenerate::cellStepDefault / generator->GetScaleCoefficient(canvas.Get(), ScaleDependense::Power).forwardPow;
    generator->CellGenerate(parent.Get(), lineHorizontal.Get(), lineVertical.Get());
    ++builds;
}

Routine BackGroundGenerate::RebuildAtEndOfFrame() {
    // Counted before the wait: three routines waiting together see 3, 2 and 1 as they resume, so
    // one rebuild serves them all.
    ++pendingRebuilds;
    co_await EndOfFrame{};
    // Only the last routine of a burst to resume finds itself alone.
    if (pendingRebuilds == 1) {
        if (LinesGenerate* generator = linesGenerate.Get()) generator->LinesClear(parent.Get());
        Build();
    }
    --pendingRebuilds;
}
