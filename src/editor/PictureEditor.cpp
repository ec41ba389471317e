/*
 * Lets the player draw a picture on a grid and save it as a level file. A press and release on the
 * field become a grid node for draft_.Tap, and after a change Redraw rebuilds the segment nodes
 * from the draft. SetRange begins a blank draft and refreshes name, grid and colours; it runs at
 * the start, on a change of range and after a save. With segments drawn, leaving or changing the
 * range goes through a question node first, if the layout has one.
 */
#include "editor/PictureEditor.h"

#include <algorithm>
#include <cmath>

#include "drawing/Palette.h"
#include "editor/OwnPictures.h"
#include "layouts/UiBuilder.h"
#include "localization/LocalizationManager.h"
#include "menus/ButtonFeedback.h"
#include "model/SceneIndex.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ScriptHooks.h"
#include "platform/TextField.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace {
constexpr const char* kTable = "Editor";
// The editor that installed the current hook, so that another one being destroyed does not take it
// away.
const PictureEditor* g_hooked = nullptr;
}

void PictureEditor::InjectFrom(Container& c) { Construct(c.Resolve<IVibrationService>()); }

void PictureEditor::Start() {
    soundPlayer_ = StateManager::GetInstance()->soundPlayer;
    SetRange(Level::Easy);
    ShowColour();
}

void PictureEditor::OnEnable() {
    g_hooked = this;
    // The hook may be called after this editor is gone, so it captures a handle and checks it on
    // each call instead of keeping a bare `this`.
    Handle<PictureEditor> self(this);
    ScriptHooks::gridToScreen = [self](Vector2 grid) -> std::optional<Vector2> {
        const PictureEditor* editor = self.Get();
        return editor ? editor->GridToScreen(grid) : std::nullopt;
    };
}

void PictureEditor::OnDestroy() {
    // If another editor has been enabled since, the hook belongs to that one and stays.
    if (g_hooked != this) return;
    g_hooked = nullptr;
    ScriptHooks::gridToScreen = nullptr;
}

std::optional<Vector2> PictureEditor::GridToScreen(Vector2 grid) const {
    const float lo = static_cast<float>(draft_.Min()), hi = static_cast<float>(draft_.Max());
    if (grid.x < lo || grid.x > hi || grid.y < lo || grid.y > hi) return std::nullopt;
    const RectF r = GetNode()->WorldRect();
    if (r.w <= 0 || GetNode()->Size().x <= 0) return std::nullopt;
    // World size per local unit: a node 800 wide that shows 400 wide gives 0.5, so a local offset
    // of 100 becomes 50.
    const float perUnit = r.w / GetNode()->Size().x;
    const Vector2 local = Local(grid.x, grid.y);
    return r.Center() + Vector2{local.x * perUnit, local.y * perUnit};
}

void PictureEditor::Feedback() { ClickFeedback(soundPlayer_, _vibrationService); }

Vector2 PictureEditor::Local(float gx, float gy) const {
    const float cells = static_cast<float>(draft_.Max() - draft_.Min());
    // Measured from the field's centre: with range 0..5 and side 500, gx = 0 gives -250, 1 gives
    // -150 and 5 gives 250.
    return {(gx - draft_.Min()) / cells * side - side / 2, (gy - draft_.Min()) / cells * side - side / 2};
}

void PictureEditor::SetRange(Level range) {
    // The new draft also starts with red and no pencil, so the colour buttons and segments are
    // refreshed below.
    draft_ = PictureDraft(range);
    if (showRange) showRange(range);
    // The folder is listed anew each time, so a picture saved a moment ago already counts as
    // taken.
    defaultTitle_ = OwnPictures::DefaultTitle(OwnPictures::List(), LocalizationManager::GetLocalizedString(kTable, "defaultName"));
    // A name the player typed survives a change of range; only the default is replaced.
    if (!nameTyped_) title_ = defaultTitle_;
    ShowName();
    if (statusText) statusText->SetText("");
    DrawGrid();
    ShowColour();
    Redraw();
}

void PictureEditor::ShowName() {
    if (nameField) {
        // A field being edited is left alone, so the player's typing is not overwritten.
        if (nameField->Text() != title_ && !nameField->Editing()) nameField->SetText(title_);
    } else if (nameText) {
        nameText->SetText(title_);
    }
}

void PictureEditor::EditName() {
    if (!nameField || nameField->Editing()) return;
    Feedback();
    // The default name stands in until the player types one: typing replaces it, and a name
    // left empty gets it back (NameDone).
    if (!nameTyped_) nameField->SetText("");
    nameField->BeginEdit();
}

void PictureEditor::NameTyped(const std::string& text) {
    title_ = text;
    nameTyped_ = true;
    if (statusText) statusText->SetText("");
}

void PictureEditor::NameDone() {
    // A name typed away to nothing (or to spaces) becomes the default again.
    const std::string name = NameToSave();
    // Typing exactly the default counts as not typed, so the next SetRange may replace it with a
    // newer default.
    nameTyped_ = name != defaultTitle_;
    title_ = name;
    ShowName();
}

std::string PictureEditor::NameToSave() const {
    const size_t a = title_.find_first_not_of(' ');
    if (a == std::string::npos) return defaultTitle_;
    // Cuts spaces at both ends: for "  Boat " a is 2 and the last letter is at 5, so 4 characters
    // are kept.
    return title_.substr(a, title_.find_last_not_of(' ') - a + 1);
}

void PictureEditor::DrawGrid() {
    if (!grid) return;
    for (Node* child : grid->Children()) Node::Destroy(child);
    const Vector2 size{side, side};
    const int cells = draft_.Max() - draft_.Min();
    // On a short screen the field is shown scaled down: rulings and numbers keep their size.
    const float keep = 1 / std::clamp(GetNode()->LocalScale().x, 0.5f, 1.0f);
    // One more ruling than cells, since both edges are drawn: 0..5 has 5 cells and 6 rulings each
    // way.
    for (int i = 0; i <= cells; ++i) {
        const bool axis = draft_.Min() + i == 0;
        const Color c = axis ? ui::ToColor(kAxisColor) : ui::ToColor(kAccentColor, 110);
        const float w = (axis ? 5 : 3) * keep;
        // A point on the diagonal serves both rulings: v.x places the vertical one, v.y the
        // horizontal one.
        const Vector2 v = Local(static_cast<float>(draft_.Min() + i), static_cast<float>(draft_.Min() + i));
        const std::string number = std::to_string(i);  // appended: "V" + text warns wrongly at -O3
        ui::Panel(grid, std::string("V") += number, {w, size.y}, c, ui::kCenter, {v.x, 0});
        ui::Panel(grid, std::string("H") += number, {size.x, w}, c, ui::kCenter, {0, v.y});
        // Numbers along the axes, as on the game's field.
        const int value = draft_.Min() + i;
        const std::string n = value < 0 ? "\u2212" + std::to_string(-value) : std::to_string(value);
        // The numbers run along the zero lines: with side 500 the origin is (0, 0) for -5..5 and
        // (-250, -250) for 0..5.
        const Vector2 origin = Local(0, 0);
        // Zero is written once, with the x numbers, and only when the range begins at 0; for -5..5
        // it is left out.
        if (draft_.Min() + i != 0 || draft_.Min() == 0) {
            ui::Text(grid, "NX" + std::to_string(i), n == "0" ? "0" : n, 26 * keep, Vector2{60, 34} * keep, ui::kCenter,
                     {v.x, origin.y - 24 * keep}, ui::ToColor(kAxisColor));
            if (draft_.Min() + i != 0)
                ui::Text(grid, "NY" + std::to_string(i), n, 26 * keep, Vector2{60, 34} * keep, ui::kCenter,
                         {origin.x - 30 * keep, v.y}, ui::ToColor(kAxisColor));
        }
    }
}

void PictureEditor::Rescaled() {
    // Both steps size their parts by the node's scale, so both are redone when it changes. At
    // scale 0.5 `keep` is 2: a ruling of 3 is made 6 wide and shows as 3.
    DrawGrid();
    Redraw();
}

void PictureEditor::Redraw() {
    if (!lines) return;
    for (Node* child : lines->Children()) Node::Destroy(child);
    int n = 0;
    for (const Figure& f : draft_.Picture())
        for (const Line& l : f.lines) {
            Node* node = lines->AddChild("Segment" + std::to_string(n++));
            auto* lr = node->AddComponent<LineRenderer>();
            // The points come from Local and are relative to the field, not world positions.
            lr->useWorldSpace = false;
            lr->widthMultiplier = 9 / std::clamp(GetNode()->LocalScale().x, 0.5f, 1.0f);
            const Vector2 a = Local(l.pointA.x, l.pointA.y), b = Local(l.pointB.x, l.pointB.y);
            lr->SetPositions({{a.x, a.y, 0}, {b.x, b.y, 0}});
            const PaletteColor c = kDrawingPalette[static_cast<int>(f.colorIndex)];
            lr->SetMaterial(Material{{c.r, c.g, c.b, 255}});
        }
    // The pencil: where the next segment starts.
    if (auto p = draft_.Pencil()) {
        const PaletteColor c = kDrawingPalette[static_cast<int>(draft_.Colour())];
        ui::Panel(lines, "Pencil", {26, 26}, {c.r, c.g, c.b, 255}, ui::kCenter, Local(p->x, p->y), 13);
    }
}

// Only a release that follows a press on this field counts as a tap.
void PictureEditor::OnPointerDown(const PointerEventData&) { pressed_ = true; }

void PictureEditor::OnPointerUp(const PointerEventData& e) {
    if (!pressed_) return;
    pressed_ = false;
    // The nearest grid node to where the finger lifted.
    const RectF r = GetNode()->WorldRect();
    if (r.w <= 0 || r.h <= 0 || GetNode()->Size().x <= 0) return;
    const float px = side * r.w / GetNode()->Size().x;  // the grid's side in pixels
    const Vector2 c = r.Center();
    const float cells = static_cast<float>(draft_.Max() - draft_.Min());
    // The distance from the grid's edge, in cells, is rounded to the nearest node: with px = 500
    // and range 0..5, 260 pixels give 2.6 and so node 3. A release more than half a cell outside
    // rounds to a node beyond the range, which Tap refuses.
    const int gx = static_cast<int>(std::lround((e.position.x - (c.x - px / 2)) / px * cells)) + draft_.Min();
    const int gy = static_cast<int>(std::lround((e.position.y - (c.y - px / 2)) / px * cells)) + draft_.Min();
    // A refused tap, outside the range or on the pencil's own node, gives no sound and keeps the
    // status text.
    if (draft_.Tap(gx, gy)) {
        PlayUnderSoundSwitch(soundPlayer_, Sound::buttonClick);
        if (statusText) statusText->SetText("");
        Redraw();
    }
}

void PictureEditor::SelectColour(ColorIndex colour) {
    Feedback();
    draft_.SelectColour(colour);
    ShowColour();
    Redraw();
}

void PictureEditor::ShowColour() {
    // Stops at the end of the shorter list. The chosen colour gets its plain sprite, the others
    // the "_outline" one.
    for (size_t i = 0; i < colourImages.size() && i < colourSprites.size(); ++i)
        colourImages[i]->SetSprite(static_cast<int>(i) == static_cast<int>(draft_.Colour()) ? colourSprites[i]
                                                                                           : colourSprites[i] + "_outline");
}

void PictureEditor::Lift() {
    Feedback();
    draft_.LiftPencil();
    Redraw();
}

void PictureEditor::Undo() {
    Feedback();
    // With no segment drawn this changes nothing: a pencil set down by a first tap stays until it
    // is lifted.
    draft_.Undo();
    Redraw();
}

void PictureEditor::Save() {
    Feedback();
    // A lone first point makes no segment, so it counts as nothing to save.
    if (draft_.Empty()) {
        if (statusText) statusText->SetText(LocalizationManager::GetLocalizedString(kTable, "nothingToSave"));
        return;
    }
    // Editing ends before the name is read, and before SetRange calls ShowName, which skips a
    // field still being edited.
    if (nameField) nameField->EndEdit();
    const std::string name = NameToSave();
    std::string path = OwnPictures::Save(name, draft_.ToLevelJson(name));
    // On failure the draft and the name are kept, so the player can press Save again.
    if (path.empty()) {
        Log::Error("The picture could not be saved in " + OwnPictures::Folder());
        if (statusText) statusText->SetText(LocalizationManager::GetLocalizedString(kTable, "saveFailed"));
        return;
    }
    Log::Info("Own picture saved: " + path);
    std::string text = LocalizationManager::GetLocalizedString(kTable, "saved");
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    if (statusText) statusText->SetText(text);
    // The next picture starts blank under the next free name.
    nameTyped_ = false;
    SetRange(draft_.Range());
    // SetRange has just cleared the status text, so the message is set once more.
    if (statusText) statusText->SetText(text);
}

void PictureEditor::Back() {
    Feedback();
    if (nameField) nameField->EndEdit();
    // Without segments, or without a question in the layout, the scene changes at once.
    if (!draft_.Empty() && leaveQuestion) {
        leaveQuestion->SetActive(true);
        return;
    }
    World::Current().LoadScene(SceneIndex::MainMenu);
}

bool PictureEditor::Asking() const {
    return (leaveQuestion && leaveQuestion->ActiveSelf()) || (rangeQuestion && rangeQuestion->ActiveSelf());
}

void PictureEditor::ChooseRange(Level range) {
    if (nameField) nameField->EndEdit();
    if (range == draft_.Range()) {  // already on it: the picture stays as it is
        Feedback();
        return;
    }
    if (!draft_.Empty() && rangeQuestion) {
        Feedback();
        // The wanted range waits here until ChangeRange applies it; the draft is untouched while
        // the question shows.
        askedRange_ = range;
        rangeQuestion->SetActive(true);
        return;
    }
    SetRange(range);
}

void PictureEditor::ChangeRange() {
    // Acting only while the question shows means askedRange_ was set by the ChooseRange call that
    // opened it.
    if (!rangeQuestion || !rangeQuestion->ActiveSelf()) return;
    Feedback();
    rangeQuestion->SetActive(false);
    SetRange(askedRange_);
}

void PictureEditor::Leave() {
    if (!leaveQuestion || !leaveQuestion->ActiveSelf()) return;
    Feedback();
    leaveQuestion->SetActive(false);
    World::Current().LoadScene(SceneIndex::MainMenu);
}

// The "keep" answer to both questions: it hides whichever is open and leaves the draft and its
// range alone.
void PictureEditor::KeepDrawing() {
    if (!Asking()) return;
    Feedback();
    for (Node* q : {leaveQuestion, rangeQuestion})
        if (q) q->SetActive(false);
}
