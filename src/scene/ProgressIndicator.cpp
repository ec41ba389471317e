#include "scene/ProgressIndicator.h"

#include "drawing/FieldEventManager.h"
#include "model/Progress.h"

void ProgressIndicator::Start() {
    if (Progress* progress = Progress::Instance()) {
        progress->LoadProgressCount(stateManager->currentComposition);
        progress->ProgressCountClear();
    }
    maskRect = mask;
    if (Node* p = parent.Get()) maxWidth = p->Width();
    FieldEventManager::OnLinePassed.Subscribe(this, [this] { UpdateProgressBar(); });
}

void ProgressIndicator::OnDestroy() { FieldEventManager::OnLinePassed.UnsubscribeAll(this); }

void ProgressIndicator::UpdateProgressBar() {
    Progress* progress = Progress::Instance();
    if (!progress) return;
    // A 32-bit quotient compared as a double: with 100 or more lines completion comes before the
    // last line (99 / 100 as a float is above 0.99). An empty picture reads as nothing drawn
    // rather than a NaN width.
    const float count = static_cast<float>(progress->ProgressCount());
    const float max = static_cast<float>(progress->MaxProgressCount());
    percent = max > 0 ? count / max : 0.0f;
    if (Node* m = maskRect.Get()) m->SetSize({percent * maxWidth, m->Height()});
    if (static_cast<double>(percent) > 0.99) {
        FieldEventManager::SendOnAllFiguresPassed();
        stateManager->LinePassedIndexReset();
        if (!stateManager->ownPicture.empty()) {
            stateManager->OwnPictureFinished();
            return;
        }
        // One write for both: a failure between two would leave a collected picture unpassed.
        StateManager::SaveTogether together(*stateManager);
        stateManager->AddCurrentCompositionIndexToCollections();
        stateManager->PassedLevelsSet(stateManager->levelDrawing[stateManager->level] - 1, true);
    }
}
