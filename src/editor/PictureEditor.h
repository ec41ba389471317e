#pragma once
// The picture editor screen's controller: a blank squared field of the chosen range whose grid
// nodes take taps (PictureDraft does the drawing rules), the colour, lift, undo and save
// controls, and the lines redrawn on the field after every change. Saving writes a level file
// into the data folder's pictures/ folder (OwnPictures).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "editor/PictureDraft.h"
#include "platform/Component.h"
#include "platform/Injectable.h"
#include "platform/Input.h"
#include "platform/LifeToken.h"

class Node;
class Image;
class TextField;
class TextLabel;

class PictureEditor : public ComponentT<PictureEditor>, public IPointerHandler, public IInjectable {
public:
    // Set in the layout. This component's node is the touch area, half a cell or so larger
    // than the grid on every side so taps on the border nodes land; the grid is the centred
    // square of `side` units. `lines` holds the drawn segments, `grid` the rulings.
    float side = 600;
    Node* lines = nullptr;
    Node* grid = nullptr;
    TextLabel* nameText = nullptr;
    TextField* nameField = nullptr;        // the name the player types (shows in nameText)
    TextLabel* statusText = nullptr;
    Node* leaveQuestion = nullptr;          // asked before unsaved lines are left behind
    Node* rangeQuestion = nullptr;          // asked before they give way to another range
    std::vector<Image*> colourImages;       // the colour buttons, by ColorIndex
    // Shows which range is chosen on the range buttons (the layout knows their colours).
    std::function<void(Level)> showRange;
    std::vector<std::string> colourSprites;  // their sprite when chosen ("<sprite>_outline" otherwise)

    void Construct(std::shared_ptr<IVibrationService> v) { _vibrationService = std::move(v); }
    void InjectFrom(Container& c) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    void SetRange(Level range);
    // A range button: with lines not saved yet, asks first (rangeQuestion).
    void ChooseRange(Level range);
    void ChangeRange();  // the red answer of rangeQuestion
    // The layout scaled the field (a short screen): the grid and lines are drawn again.
    void Rescaled();
    void SelectColour(ColorIndex colour);
    void Lift();
    void Undo();
    void Save();
    // The back button and the back key: with lines not saved yet, asks first (leaveQuestion);
    // otherwise back to the main menu.
    void Back();
    void Leave();        // "Leave" in the question: the lines are dropped
    void KeepDrawing();  // "Keep drawing" in either question, or Back while one asks
    bool Asking() const;

    const PictureDraft& Draft() const { return draft_; }
    // The pixel (origin bottom-left) of a node of the grid; nullopt outside the range. Scripts'
    // grid-* commands reach the editor's grid through it.
    std::optional<Vector2> GridToScreen(Vector2 grid) const;
    const std::string& Title() const { return title_; }
    // The name field: what the player typed; an empty name goes back to the next free default.
    void EditName();
    void NameTyped(const std::string& text);
    void NameDone();
    // The name a save would use: the typed one without outer spaces, else the default.
    std::string NameToSave() const;

private:
    void Redraw();
    void DrawGrid();
    Vector2 Local(float gx, float gy) const;  // grid -> the field's local units
    void Feedback();
    void ShowColour();
    void ShowName();

    std::string defaultTitle_;
    bool nameTyped_ = false;
    Level askedRange_ = Level::Easy;  // the player typed a name of their own: a range change keeps it

    PictureDraft draft_;
    std::string title_;
    bool pressed_ = false;
    Handle<SoundPlayer> soundPlayer_;
    std::shared_ptr<IVibrationService> _vibrationService;
};
