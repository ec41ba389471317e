#pragma once
// The two cross marks that show point A and point B of the current line were accepted.
// Either mark may be missing from a layout; then it is skipped.
#include "platform/Component.h"
#include "platform/Node.h"

class CrossButtons : public ComponentT<CrossButtons> {
public:
    NodeHandle _firstCross;
    NodeHandle _secondCross;

    void FirstCrossShow() { SetShown(_firstCross, true); }
    void SecondCrossShow() { SetShown(_secondCross, true); }
    void FirstCrossHide() { SetShown(_firstCross, false); }
    void SecondCrossHide() { SetShown(_secondCross, false); }

private:
    static void SetShown(const NodeHandle& cross, bool shown) {
        if (Node* n = cross.Get()) n->SetActive(shown);
    }
};
