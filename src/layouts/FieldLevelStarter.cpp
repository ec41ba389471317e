#include "layouts/FieldLevelStarter.h"

#include "content/CompositionsLoader.h"
#include "drawing/Drawing.h"
#include "drawing/FieldEventManager.h"
#include "field/FieldManager.h"
#include "model/Progress.h"
#include "model/StateManager.h"

void FieldLevelStarter::Awake() {
    StateManager* state = StateManager::GetInstance();
    if (FieldManager* field = fieldManager.Get()) {
        field->DestroyField();
        field->CellSizeUpdate();
        field->FieldGenerate(state->level);
        field->AimPLace(state->pointerCoord.x, state->pointerCoord.y, state->level);
    }
    CompositionInit(state->levelDrawing[state->level]);
}

bool FieldLevelStarter::CompositionInit(int number) {
    StateManager* state = StateManager::GetInstance();
    Drawing* d = drawing.Get();
    CompositionsLoader* loader = compositionsLoader.Get();
    if (!d || !loader) return false;
    d->LineRenderersDestroy();
    d->ResetToDefault();
    auto result = loader->LoadLevelFromJSON2(state->level, number);
    if (!result) return false;  // the loader has logged why
    state->currentComposition = *result;
    d->FigureRead(0);
    d->ResetCurrentIndex();
    if (Progress* progress = Progress::Instance()) progress->LoadProgressCount(state->currentComposition);
    d->IndicatorChangeColor(state->previewFigureColor, state->figureColor, state->nextFigureColor);
    d->UpdatePointLabels();
    FieldEventManager::SendOnStateManagerInitiated();
    state->LinePassedIndexReset();
    if (Progress* progress = Progress::Instance()) progress->ProgressCountClear();
    return true;
}
