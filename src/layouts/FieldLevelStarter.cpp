/*
 * Starts a level in two stages: first the field is rebuilt, then a composition is put into the
 * shared state and the drawing engine is reset to its first figure. After that each passed line
 * triggers a check of the progress counts, which announces the finished picture once. StateManager
 * carries the level, the pointer and the figure colours between these steps.
 */
#include "layouts/FieldLevelStarter.h"

#include "content/CompositionsLoader.h"
#include "drawing/Drawing.h"
#include "drawing/FieldEventManager.h"
#include "field/FieldManager.h"
#include "model/Progress.h"
#include "model/StateManager.h"

void FieldLevelStarter::Awake() {
    FieldEventManager::OnLinePassed.Subscribe(this, [this] { LinePassedHandler(); });
    if (!startOnAwake) return;
    StateManager* state = StateManager::GetInstance();
    Generate(state->level);
    CompositionInit(state->levelDrawing[state->level]);
}

// The subscribed lambda holds a raw this, so it must be removed before the object goes away.
void FieldLevelStarter::OnDestroy() { FieldEventManager::OnLinePassed.Unsubscribe(this); }

void FieldLevelStarter::LinePassedHandler() {
    Progress* progress = Progress::Instance();
    // A zero maximum would make the division below meaningless, so nothing is announced before a
    // composition has been counted.
    if (!progress || progress->MaxProgressCount() == 0) return;
    const float done = static_cast<float>(progress->ProgressCount()) / static_cast<float>(progress->MaxProgressCount());
    // With 10 lines, 9 passed give 0.9 and nothing happens, while 10 give 1.0 and announce. The
    // flag stops later line events from announcing the same picture again.
    if (done > 0.99f && !announced_) {
        announced_ = true;
        FieldEventManager::SendOnAllFiguresPassed();
    }
}

void FieldLevelStarter::Generate(Level level) {
    FieldManager* field = fieldManager.Get();
    if (!field) return;
    StateManager* state = StateManager::GetInstance();
    // The old field goes first, and the aim comes last because it is placed on the newly generated
    // field.
    field->DestroyField();
    field->CellSizeUpdate();
    field->FieldGenerate(level);
    field->AimPLace(state->pointerCoord.x, state->pointerCoord.y, level);
}

bool FieldLevelStarter::CompositionInit(int number) {
    CompositionsLoader* loader = compositionsLoader.Get();
    if (!loader) return false;
    auto result = loader->LoadLevelFromJSON2(StateManager::GetInstance()->level, number);
    if (!result) return false;  // the loader has logged why
    CompositionInit(*result);
    return true;
}

void FieldLevelStarter::CompositionInit(const Composition& composition) {
    StateManager* state = StateManager::GetInstance();
    Drawing* d = drawing.Get();
    if (!d) return;
    // Rearms the announcement, otherwise a second picture started on this object would finish
    // silently.
    announced_ = false;
    d->LineRenderersDestroy();
    d->ResetToDefault();
    // Stored before the steps below, since the progress count is loaded from the state's
    // composition, not from the parameter.
    state->currentComposition = composition;
    d->FigureRead(0);
    d->ResetCurrentIndex();
    if (Progress* progress = Progress::Instance()) progress->LoadProgressCount(state->currentComposition);
    d->IndicatorChangeColor(state->previewFigureColor, state->figureColor, state->nextFigureColor);
    d->UpdatePointLabels();
    FieldEventManager::SendOnStateManagerInitiated();
    state->LinePassedIndexReset();
    // The passed count is cleared last, after the initiated event has gone out, so the new picture
    // starts from nothing done.
    if (Progress* progress = Progress::Instance()) progress->ProgressCountClear();
}
