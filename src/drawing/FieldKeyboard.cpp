/*
 * Lets the keyboard play the field by turning keys into the same actions as taps and button
 * clicks. Arrow keys move a grid point kept in aim_, and Return or Space passes it to
 * Drawing::TapAtGrid, which sends it through the normal press handling. Colour keys click the
 * on-screen buttons, so they work only while those are active and interactable.
 */
#include "drawing/FieldKeyboard.h"

#include <algorithm>
#include <string>

#include "drawing/Drawing.h"
#include "field/FieldManager.h"
#include "model/Difficulties.h"
#include "model/StateManager.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/World.h"

FieldKeyboard::FieldKeyboard() : stateManager(StateManager::GetInstance()) {}

void FieldKeyboard::Start() { FocusRing::SetField(this, this); }

bool FieldKeyboard::TakesKeys() const {
    const Drawing* d = drawing.Get();
    return d && d->CurrentState() && stateManager->IsPointerAllow();
}

void FieldKeyboard::ShowAim() {
    Drawing* d = drawing.Get();
    if (!d) return;
    if (Node* aim = d->_aim.Get()) aim->SetActive(true);
    d->AimPlace(aim_);
}

bool FieldKeyboard::ClickNamed(const std::string& name) {
    if (!World::HasCurrent()) return false;
    Node* n = World::Current().FindActive(name);
    Button* b = n ? n->GetComponent<Button>() : nullptr;
    if (!b || !b->interactable) return false;
    b->Click();
    return true;
}

// Returns true when the key was used; for colour keys that means a button was really clicked.
bool FieldKeyboard::OnFieldKey(int key) {
    Drawing* d = drawing.Get();
    if (!d) return false;
    const DifficultyRow& paper = DifficultyOf(d->gameLevel);
    const auto low = static_cast<float>(paper.lowest), high = static_cast<float>(paper.highest);
    switch (key) {
        case Key::Left: case Key::Right: case Key::Up: case Key::Down: {
            const Vector2 step = key == Key::Left ? Vector2{-1, 0} : key == Key::Right ? Vector2{1, 0}
                               : key == Key::Up   ? Vector2{0, 1}  : Vector2{0, -1};
            // Clamping keeps the aim on the paper: with a range of -5 to 5, Right at x = 5 stays
            // at 5.
            aim_ = {std::clamp(aim_.x + step.x, low, high), std::clamp(aim_.y + step.y, low, high)};
            ShowAim();
            return true;
        }
        case Key::Return:
        case Key::Space:
            d->TapAtGrid(aim_);
            ShowAim();  // the cross stays where the keys put it
            return true;
        case 'c': return ClickNamed("SetColorButton");
        case Key::PreviousColour:
        case Key::NextColour: {
            const int now = static_cast<int>(stateManager->colorIndex);
            // Adding kColorCount - 1 steps back without a negative remainder: with 6 colours,
            // going back from 0 gives (0 + 5) % 6 = 5.
            const int next = (now + (key == Key::NextColour ? 1 : kColorCount - 1)) % kColorCount;
            return ClickNamed("Button_" + std::to_string(next));
        }
        default:
            // Digits count from 1 and button names from 0, so '1' clicks Button_0.
            if (key >= '1' && key < '1' + kColorCount) return ClickNamed("Button_" + std::to_string(key - '1'));
            return false;
    }
}
