/*
 * Drives a round on the game field from loading a picture to leaving the scene. Awake builds the
 * field and loads the composition; when the last figure is passed, an event leads after a delay to
 * the congratulation panel, whose buttons restart, advance or go home. StateManager holds the
 * level, the drawing numbers, the own picture and the current composition that the other
 * components read. A new picture always goes through CompositionInit, which resets the drawing,
 * the progress and the point list together.
 */
#include "scene/GameAction.h"

#include "model/Difficulties.h"
#include "model/SceneIndex.h"
#include "platform/Memory.h"

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "content/CompositionsLoader.h"
#include "drawing/Drawing.h"
#include "drawing/FieldEventManager.h"
#include "editor/OwnPictures.h"
#include "field/FieldManager.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationTablesName.h"
#include "localization/Words.h"
#include "model/Progress.h"
#include "platform/Canvas.h"
#include "platform/Container.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Memory.h"
#include "platform/World.h"
#include "scene/Congratulation.h"
#include "scene/Logger.h"
#include "scene/PointListLoad.h"
#include "services/IAdsProvider.h"
#include "services/IAdsService.h"

void GameAction::InjectFrom(Container& container) {
    Construct(container.Resolve<IVibrationService>(), container.Resolve<Tavvik::Services::IAdsProvider>(),
              container.Resolve<Tavvik::Services::IAdsService>());
}

void GameAction::Construct(std::shared_ptr<IVibrationService> vibrationService,
                           std::shared_ptr<Tavvik::Services::IAdsProvider> adsProvider,
                           std::shared_ptr<Tavvik::Services::IAdsService> adsService) {
    _vibrationService = std::move(vibrationService);
    _adsProvider = std::move(adsProvider);
    _adsService = std::move(adsService);
}

// Runs while the scene wakes, before any component starts: the progress bar and the point list
// rely on the composition being loaded by then. The layout puts this component last, so the
// field, the drawing engine and the point list are awake already.
void GameAction::Awake() { StartRoutine(SceneStart()); }

Routine GameAction::SceneStart() {
    gameLevel = stateManager->level;
    soundPlayer = stateManager->soundPlayer;
    stateManager->collectionLevel = stateManager->level;
    // The field is built before the composition is loaded, the order CompositionRunNext keeps too.
    Generate(gameLevel);
    CompositionInit(gameLevel, stateManager->levelDrawing[stateManager->level]);
    TextUpdate();
    FieldEventManager::OnAllFiguresPassed.Subscribe(this, [this] { CongratuationShow(); });
    // The overlay may come later; nothing else waits for it.
    co_await WaitUntil{[this] { return static_cast<bool>(stateManager->logger); }};
    logger = stateManager->logger;
    if (Logger* l = logger.Get()) l->Initialize();
}

void GameAction::Start() { LocalizationManager::OnLanguageChanged.Subscribe(this, [this] { LanguageChangedHandler(); }); }

void GameAction::OnDestroy() {
    // The subscribed lambdas capture this, so they must be gone before the object is.
    FieldEventManager::OnAllFiguresPassed.UnsubscribeAll(this);
    LocalizationManager::OnLanguageChanged.UnsubscribeAll(this);
}

void GameAction::LanguageChangedHandler() {
    Log::Info("LANGUAGE_IS_CHANGED");
    TextUpdate();
}

void GameAction::Generate(Level level) {
    FieldManager* field = fieldManager.Get();
    if (!field) {
        Log::Error("Game scene: no field");
        return;
    }
    // The old field goes before the cell size is updated and the new field is generated for the
    // level.
    field->DestroyField();
    field->CellSizeUpdate();
    field->FieldGenerate(level);
    field->AimPLace(stateManager->pointerCoord.x, stateManager->pointerCoord.y, level);
}

// Loads either the own picture or drawing number count of the level, then resets whatever depends
// on it. With an own picture, level and count are not used for loading. On failure the old picture
// is cleared instead, and the caption is left alone.
bool GameAction::CompositionInit(Level level, int count) {
    Drawing* d = drawing.Get();
    CompositionsLoader* loader = compositionsLoader.Get();
    if (!d || !loader) {
        Log::Error("Game scene: no drawing engine or level loader");
        return false;
    }
    // Lines and drawing state of the previous picture are removed before loading, so they are gone
    // even when the load fails.
    d->LineRenderersDestroy();
    d->ResetToDefault();
    if (!stateManager->ownPicture.empty()) {
        std::optional<Composition> own = OwnComposition();
        if (!own) {
            PictureUnavailable();
            return false;
        }
        stateManager->currentComposition = std::move(*own);
    } else {
        auto result = loader->LoadLevelFromJSON2(level, count);
        if (!result) {  // the loader has logged why
            PictureUnavailable();
            return false;
        }
        stateManager->currentComposition = *result;
    }
    // From here on the steps rely on currentComposition being the new picture, so they cannot move
    // above the load.
    d->FigureRead(figureIndex);
    d->ResetCurrentIndex();
    Progress* progress = Progress::Instance();
    if (progress) progress->LoadProgressCount(stateManager->currentComposition);
    PointListLoad* list = pointListLoad.Get();
    // Emptied before the initiated event goes out and filled again after it.
    if (list) list->Clear();
    d->IndicatorChangeColor(stateManager->previewFigureColor, stateManager->figureColor, stateManager->nextFigureColor);
    d->UpdatePointLabels();
    FieldEventManager::SendOnStateManagerInitiated();
    if (list) list->Load();
    stateManager->LinePassedIndexReset();
    if (progress) progress->ProgressCountClear();
    TextUpdate();
    return true;
}

void GameAction::PictureUnavailable() {
    // Nothing of the previous picture may stay drawable: it would be credited to this level.
    stateManager->currentComposition.clear();
    if (Progress* progress = Progress::Instance()) {
        // Passing the emptied composition keeps the progress in line with having nothing to draw.
        progress->LoadProgressCount(stateManager->currentComposition);
        progress->ProgressCountClear();
    }
    if (PointListLoad* list = pointListLoad.Get()) list->Clear();
    stateManager->LinePassedIndexReset();
    if (Drawing* d = drawing.Get()) d->PictureUnavailable();
}

std::optional<Composition> GameAction::OwnComposition() const {
    // The file is read at each start or restart, so a picture that has become unreadable is
    // noticed here and ends in PictureUnavailable.
    const OwnPicture picture = OwnPictures::Read(stateManager->ownPicture);
    if (!picture.ok) {
        Log::Error("Game scene: own picture " + picture.file + " cannot be played: " + picture.reason);
        return std::nullopt;
    }
    return picture.picture;
}

void GameAction::TextUpdate() { StartRoutine(CaptionWhenLocalized()); }

Routine GameAction::CaptionWhenLocalized() {
    // The key is taken once, before the wait; a picture loaded later starts a routine of its own
    // through TextUpdate.
    const std::string key = DifficultyOf(stateManager->level).nameKey;
    while (!LocalizationManager::InitializationDone()) co_await NextFrame{};
    if (TextLabel* c = caption.Get()) c->SetText(LocalizationManager::GetLocalizedString(LocalizationTablesName::FIELD_SCENE, key));
}

void GameAction::CongratuationShow() { StartRoutine(CongratuationShowDeffeed()); }

Routine GameAction::CongratuationShowDeffeed() {
    Canvas* c = canvas ? canvas->GetComponent<Canvas>() : nullptr;
    // Input stays off through the two-second delay, so no button of this canvas can be pressed
    // between the last line and the panel. It is turned on again once the panel is active.
    if (c) c->inputEnabled = false;
    co_await WaitMilliseconds{kCongratulationDelayMs};
    // Drawn before the panel shows: its pop-in shrinks the card, and the lines follow from there.
    if (Drawing* d = drawing.Get()) d->DrawCollection(card.Get());
    if (Node* panel = congratuation.Get()) panel->SetActive(true);
    if (Node* d = dimmed.Get()) d->SetActive(true);
    // The level's drawing is over: what it and the card's first frames freed goes back.
    Memory::ReturnFreedMemoryAfter(kFramesBeforeReturningMemory);
    if (c) c->inputEnabled = true;
    if (SoundPlayer* player = soundPlayer.Get()) player->Play(Sound::congratulation, stateManager->menuSound());
}

void GameAction::CongratuationHide() {
    if (Node* panel = congratuation.Get()) panel->SetActive(false);
    if (Node* d = dimmed.Get()) d->SetActive(false);
    // The indicator animation is started again for the picture that CompositionInit has just set
    // up.
    if (Drawing* d = drawing.Get()) d->StartIndicatorAnimation();
}

void GameAction::Click() {
    if (SoundPlayer* player = soundPlayer.Get()) player->Play(Sound::buttonClick, stateManager->menuSound());
    if (_vibrationService) _vibrationService->ShortVibrate();
}

// Restarts the same picture: neither the drawing number nor ownPicture changes before
// CompositionInit reads them.
void GameAction::CompositionReset() {
    // Undoes the block that the congratulation card put on the pointer when it was shown.
    stateManager->SetIsPointerAllow(true);
    if (Congratulation* c = _congratulation.Get()) c->AdsAllow();
    Click();
    CompositionInit(gameLevel, stateManager->levelDrawing[gameLevel]);
    CongratuationHide();
}

// Moves on to the next picture. Own pictures advance by file name and may change the difficulty;
// built-in ones advance the drawing number within the same level, so their field is kept.
void GameAction::CompositionRunNext() {
    stateManager->SetIsPointerAllow(true);
    if (Congratulation* c = _congratulation.Get()) c->AdsAllow();
    Click();
    // Remembered before the own-picture branch overwrites stateManager->level, to tell whether the
    // field must be rebuilt.
    const Level level = stateManager->level;
    if (!stateManager->ownPicture.empty()) {
        // The next own picture that can be played, round to the first.
        const std::vector<OwnPicture> all = OwnPictures::List();
        stateManager->ownPicture = OwnPictures::After(all, stateManager->ownPicture);
        // The level follows the range of the chosen picture, since the field is generated from it.
        for (const OwnPicture& p : all)
            if (p.file == stateManager->ownPicture) stateManager->level = p.range;
        gameLevel = stateManager->level;
        // Going from one Easy picture to another keeps the field; going from Easy to another level
        // builds a new one.
        if (gameLevel != level) Generate(gameLevel);
        // The count is a mere filler here, as own pictures are not loaded by number.
        CompositionInit(stateManager->level, 0);
        CongratuationHide();
        return;
    }
    // Must come before the two reads of levelDrawing below, which need the advanced number. The
    // collection index is set to the same drawing.
    stateManager->LevelDrawingIncrement(level);
    stateManager->currentCollectionIndexes[static_cast<size_t>(LevelIndex(level))] = stateManager->levelDrawing[level];
    CompositionInit(level, stateManager->levelDrawing[level]);
    CongratuationHide();
}

void GameAction::LoadLevelSelection() { World::Current().LoadScene(SceneIndex::LevelSelection); }

// Leaves by one of three ways. Offline, AdsAllowForWatching shows a banner and waits for its close
// button, or leaves at once if there is none. Online with an advertisement showing, its callbacks
// load the level selection. Online without one, the last line loads it.
void GameAction::GoHome() {
    stateManager->SetIsPointerAllow(true);
    Click();
    if (Congratulation* c = _congratulation.Get()) c->AdsAllowForWatching();
    // The callbacks come after the ad closes; by then this scene may be gone.
    Handle<GameAction> self(this);
    bool showing = false;
    if (_adsService) {
        showing = _adsService->TryShowInterstitialAds(
            kInterstitialProbability,
            [self] {
                if (GameAction* g = self.Get()) g->LoadLevelSelection();
            },
            [self] {
                Log::Warning("Interstitial AD failed!");
                if (GameAction* g = self.Get()) g->LoadLevelSelection();
            });
    }
    // Offline the scene must not be loaded here, or the banner would vanish before the player
    // could close it.
    if (!showing && Device::InternetReachable()) LoadLevelSelection();
}

void GameAction::PointListSwitch() {
    Click();
    FieldEventManager::SendHandPointerHide();
    // The flag still holds the state before the press. With false, the mirrored button and the
    // list appear, and the flag becomes true at the end.
    if (pointListVisible) {
        if (Node* m = pointListButtonMirrored.Get()) m->SetActive(false);
        if (Node* b = pointListButton.Get()) b->SetActive(true);
        PointsListHide();
    } else {
        if (Node* m = pointListButtonMirrored.Get()) m->SetActive(true);
        if (Node* b = pointListButton.Get()) b->SetActive(false);
        PointsListShow();
    }
    pointListVisible = !pointListVisible;
}

// Neither this nor PointsListHide touches pointListVisible; PointListSwitch keeps the flag in
// step. The dimmer is shared with the congratulation panel.
void GameAction::PointsListShow() {
    if (Node* p = pointList.Get()) p->SetActive(true);
    if (Node* d = dimmed.Get()) d->SetActive(true);
}

void GameAction::PointsListHide() {
    if (Node* p = pointList.Get()) p->SetActive(false);
    if (Node* d = dimmed.Get()) d->SetActive(false);
}
