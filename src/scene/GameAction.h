#pragma once
// The controller of the game scene (scene 2). While the scene is created it builds the field for
// the chosen difficulty and starts the chosen level; it shows the congratulation two seconds
// after the picture is complete and serves the panel's buttons (again, next level, back to the
// level selection), and it toggles the point list. Its caption follows language changes.
#include <memory>
#include <optional>

#include "localization/UpdateText.h"
#include "model/Level.h"
#include "model/StateManager.h"
#include "platform/Component.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "platform/TextLabel.h"

class CompositionsLoader;
class Congratulation;
class Drawing;
class FieldManager;
class IVibrationService;
class Logger;
class PointListLoad;
class SoundPlayer;
namespace Tavvik::Services {
class IAdsProvider;
class IAdsService;
}  // namespace Tavvik::Services

class GameAction : public ComponentT<GameAction, UpdateText>, public IInjectable {
public:
    static constexpr int kCongratulationDelayMs = 2000;
    static constexpr int kFramesBeforeReturningMemory = 30;
    static constexpr int kInterstitialProbability = 100;

    // Set in the scene.
    NodeHandle pointList;
    NodeHandle dimmed;
    NodeHandle canvas;  // the node with the scene's Canvas
    NodeHandle congratuation;
    NodeHandle card;
    Handle<TextLabel> caption;
    NodeHandle pointListButton, pointListButtonMirrored;
    Handle<Congratulation> _congratulation;
    Handle<FieldManager> fieldManager;
    Handle<Drawing> drawing;
    Handle<CompositionsLoader> compositionsLoader;
    Handle<PointListLoad> pointListLoad;

    StateManager* stateManager = StateManager::GetInstance();
    Handle<SoundPlayer> soundPlayer;
    int figureIndex = 0;
    bool pointListVisible = false;
    Handle<Logger> logger;
    Level gameLevel = Level::Easy;
    std::shared_ptr<IVibrationService> _vibrationService;
    std::shared_ptr<Tavvik::Services::IAdsProvider> _adsProvider;
    std::shared_ptr<Tavvik::Services::IAdsService> _adsService;

    void InjectFrom(Container& container) override;
    void Construct(std::shared_ptr<IVibrationService> vibrationService,
                   std::shared_ptr<Tavvik::Services::IAdsProvider> adsProvider,
                   std::shared_ptr<Tavvik::Services::IAdsService> adsService);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The congratulation panel's buttons.
    void CompositionReset();
    void CompositionRunNext();
    void GoHome();
    // Both faces of the point-list toggle.
    void PointListSwitch();
    void PointsListShow();
    void PointsListHide();
    void CongratuationShow();
    void CongratuationHide();
    void TextUpdate() override;

private:
    Routine SceneStart();
    Routine CongratuationShowDeffeed();
    Routine CaptionWhenLocalized();
    void Generate(Level level);
    // False (logged) when the level cannot be loaded: the start stops there.
    bool CompositionInit(Level level, int count);
    void PictureUnavailable();
    // The own picture being played, read again from its file; nothing when it cannot be played.
    std::optional<Composition> OwnComposition() const;
    void LanguageChangedHandler();
    void Click();
    void LoadLevelSelection();
};
