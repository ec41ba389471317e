#pragma once
// The two marks that show point A and point B of the current line were accepted: a check in
// the accepted point's colour (a cross would read as "wrong" to a child).
// Either mark may be missing from a layout; then it is skipped.
#include <string>

#include "model/ColorIndex.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Node.h"

class CrossButtons : public ComponentT<CrossButtons> {
public:
    NodeHandle _firstCross;
    NodeHandle _secondCross;

    void FirstCrossShow(ColorIndex colour) { SetShown(_firstCross, true, colour); }
    void SecondCrossShow(ColorIndex colour) { SetShown(_secondCross, true, colour); }
    void FirstCrossHide() { SetShown(_firstCross, false); }
    void SecondCrossHide() { SetShown(_secondCross, false); }

    static std::string MarkSprite(ColorIndex colour) {
        const size_t i = static_cast<size_t>(colour);
        return "sprites/mark_check_" + std::string(kColorWords[i < kColorWords.size() ? i : 0]);
    }

private:
    static void SetShown(const NodeHandle& mark, bool shown, ColorIndex colour = ColorIndex::Red) {
        Node* n = mark.Get();
        if (!n) return;
        if (shown)
            if (Image* image = n->GetComponent<Image>()) image->SetSprite(MarkSprite(colour));
        n->SetActive(shown);
    }
};
