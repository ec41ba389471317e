#pragma once
// Controller of the level selection (scene 1): one numbered block per level of the shown
// difficulty, with passed and lock marks, two arrows that step between the difficulties, and
// the difficulty's name as the caption. The shown difficulty is StateManager.level, so it
// survives the trip to the game field and back.
//
// Block template, as the generation relies on it: child 0 holds the number label, child 0 of
// child 0 is the passed mark, child 1 is the lock mark, and the block carries a LevelItem whose
// LoadLevel is its click. A block's name is its 1-based level number. Child 2, when there is one,
// takes the picture of a level that is in the collection.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "localization/UpdateText.h"
#include "model/Level.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "platform/Routine.h"

class Container;
class LanguagesLoader;
class StateManager;
class TextLabel;

class LevelsChange : public ComponentT<LevelsChange, UpdateText>, public IInjectable {
public:
    static constexpr float kDrawnNumberSize = 26;  // the number beside a picture already drawn
    static constexpr float kDrawnNumberInset = 10;

    LevelsChange();

    // Set in the layout.
    Handle<TextLabel> levelText;
    NodeHandle blockTemplate;
    NodeHandle parent;
    // The page of the player's own pictures: the prompt gives way to the notice there.
    NodeHandle prompt;
    Handle<TextLabel> ownNotice;
    bool ownPage = false;
    // Copied into the corner of each playable own picture's block; its tap calls onOwnMenu
    // (the card with Print and Delete).
    Node* ownMenuButtonTemplate = nullptr;
    std::function<void(const std::string& file, const std::string& title)> onOwnMenu;

    StateManager* stateManager;
    LanguagesLoader* languagesLoader;
    Handle<SoundPlayer> soundPlayer;
    std::vector<NodeHandle> blocks;
    Level gameLevel = Level::Easy;

    // The container stays with the controller (it outlives every scene): every new block gets
    // its services from it.
    void Construct(Container& container);
    void InjectFrom(Container& c) override;

    void Start() override;
    void OnDestroy() override;
    // Returns at once; the caption is written once the localization service is ready.
    void TextUpdate() override;

    // Bound to the arrows. Neither wraps around; at an end the feedback and the rebuild of the
    // same blocks still happen.
    void LevelIncrement();
    void LevelDecrement();

    void BlocksGenerate(int count);
    void BlocksDestroy();
    void BlocksFilling(int count) {
        BlocksDestroy();
        BlocksGenerate(count);
    }
    void LanguageChangedHandler();
    // Bound to MyPicturesButton: one block per file of the pictures/ folder, each drawn small
    // and played on a tap; a file that cannot be played says why on a tap. From there the left
    // arrow goes back to the hardest difficulty, the right one is the end.
    void ShowOwnPictures();
    // The own pictures' page listed again (one was deleted), without a click of its own.
    void RefreshOwnPictures();

private:
    void StepTo(Level level);
    void OwnBlocksGenerate();
    void OwnNotice(const std::string& text);
    bool InCollection(Level difficulty, int number) const;
    void ShowPicture(Node* block, Level difficulty, int number);
    Routine CaptionRoutine(Level level);

    Container* container_ = nullptr;
    std::shared_ptr<IVibrationService> _vibrationService;
};
