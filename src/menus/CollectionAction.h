#pragma once
// Controller of the collection (scene 3): every finished picture of one difficulty, redrawn
// from its level file as coloured lines inside its own block, with arrows that step between the
// difficulties. Only level numbers are kept (StateManager.collectionsModif); every display
// reads the level files again. The lines are placed in world space from the blocks' positions,
// so they do not follow a scroll: every scroll redraws the whole collection at the end of the
// frame.
#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "drawing/CoefNewSize.h"
#include "editor/OwnPictures.h"
#include "localization/UpdateText.h"
#include "model/Level.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "platform/LineRenderer.h"
#include "platform/Routine.h"

class CompositionsLoader;
class LanguagesLoader;
class StateManager;
class TextLabel;

class CollectionAction : public ComponentT<CollectionAction, UpdateText>, public IInjectable {
public:
    // A picture spans this share of its block's width, whatever the difficulty's range.
    static constexpr float kPercentSize = 0.6f;
    // Line width in scene units (turned into pixels through the main camera).
    static constexpr float kLineWidth = 0.02f;
    // The child of a block that shows the picture's name; the only child a redraw keeps.
    static constexpr const char* kNameNode = "PictureName";

    struct MathValue {
        float coef;
        float halfSize;
        MathValue(float coef_, float halfSize_) : coef(coef_), halfSize(halfSize_) {}
    };

    CollectionAction();

    StateManager* stateManager;
    LanguagesLoader* languagesLoader;
    // Set in the layout.
    NodeHandle blockTemplate;
    NodeHandle parent;
    std::array<Material, 7> materials{};  // by ColorIndex
    Handle<TextLabel> levelText;
    Handle<TextLabel> titleText;  // optional screen heading (the word "collection")
    Handle<CompositionsLoader> compositionsLoader;
    NodeHandle emptyHint;  // shown while the difficulty has no pictures
    NodeHandle removeButton;  // hidden while there is nothing to remove
    Handle<SoundPlayer> soundPlayer;
    std::vector<NodeHandle> blocks;
    // Told which picture each block shows whenever the block is drawn (the layout makes the
    // cards tappable through it).
    std::function<void(Node* block, Level level, int number)> onPictureDrawn;
    // The same for a picture of one's own (on the My pictures page).
    std::function<void(Node* block, const OwnPicture& picture)> onOwnPictureDrawn;

    void Construct(std::shared_ptr<IVibrationService> vibrationService);
    void InjectFrom(Container& c) override;

    void Start() override;
    // After a window resize the cards sit elsewhere: the pictures, placed in world space from
    // them, are drawn again.
    void Update() override;
    void TextUpdate() override;

    void Initial();
    void BlocksGenerate(int count);
    void BlocksDestroy();
    void CollectionShow(Level level);
    // `compositionIndex` is the 1-based level number.
    void DrawCompositionModif(Node* block, Level level, int compositionIndex);
    CoefNewSize NewSize(Node* block) const;
    CoefNewSize NewSize(Node* block, Level range) const;
    // corners: bottom-left, top-left, top-right, bottom-right.
    static float GetCoefficient(const std::array<Vector3, 4>& corners, float maxValue, float percentSize);
    // The scale of the shipped difficulties' rows (ScaleFor with Easy, Medium and Hard).
    static MathValue mathValueEasy(const std::array<Vector3, 4>& corners, float percentSize);
    static MathValue mathValueMedium(const std::array<Vector3, 4>& corners, float percentSize);
    static MathValue mathValueHard(const std::array<Vector3, 4>& corners, float percentSize);

    // Bound to the arrows; at either end only the click and the vibration happen. After the
    // hardest difficulty comes the page of one's own finished pictures (StateManager.ownCollection).
    void LevelIncrement();
    void LevelDecrement();
    bool OwnPage() const { return ownPage_; }
    // The own pictures the page shows: those collected whose files can still be played.
    const std::vector<OwnPicture>& OwnShown() const { return ownShown_; }
    // Bound to the scroll area's movement: the pictures move with their cards at once, and are
    // drawn again from their files at the end of the frame, which the workers read meanwhile.
    void OnScroll();
    // Bound to the remove button: drops the newest picture of the shown difficulty.
    void RemoveLastComposition();

    // A block's scale for any row of the difficulty table: world units per unit of its range,
    // and the shift that puts the range's middle on the block's centre.
    static MathValue ScaleFor(Level level, const std::array<Vector3, 4>& corners, float percentSize);

private:
    void StepTo(int levelIndex);
    // The level numbers the blocks stand for, in block order.
    std::vector<int> ShownNumbers() const;
    void ShowAtEndOfFrame();
    void RefreshEmptyHint();
    Routine DrawAtEndOfFrame();
    Routine CaptionRoutine(Level level);
    // Draws `picture` (nullptr: none, the block stays empty) in its block, with its name.
    void DrawPicture(Node* block, Level range, const Composition* picture, const std::string& name);
    void ReadOwnPictures();

    bool redrawPending_ = false;
    bool ownPage_ = false;
    Vector2 drawnFor_;  // the screen size the pictures were placed for
    // The line objects a card holds, found once instead of at every redraw and scroll, and
    // where the card was when they were placed, so a scroll can move them along. Trusted while
    // the card is alive and holds as many children as when they were noted.
    struct CardLines {
        NodeHandle block;
        std::vector<LineRenderer*> lines;
        // What each line object was last given (its two points and its colour), side by side,
        // so that a redraw that changes nothing reads these instead of every object. Only this
        // controller writes the cards' lines.
        struct Given {
            Vector3 a, b;
            int color = -1;
        };
        std::vector<Given> given;
        float width = -1;  // the width every line object was given
        Handle<TextLabel> name;
        size_t children = 0;
        Vector3 placedAt;
        Vector3 local;  // the local position every line object was given
        bool localSet = false;
    };
    std::unordered_map<const Node*, CardLines> cards_;
    CardLines& LinesOf(Node* block);
    void FollowCards();
    std::vector<OwnPicture> ownShown_;
    std::shared_ptr<IVibrationService> _vibrationService;
};
