#include "menus/LevelsChange.h"

#include <algorithm>
#include <string>

#include "localization/LanguagesLoader.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationTablesName.h"
#include "localization/Words.h"
#include "menus/ButtonFeedback.h"
#include "menus/LevelItem.h"
#include "menus/PictureThumbnail.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

LevelsChange::LevelsChange()
    : stateManager(StateManager::GetInstance()), languagesLoader(LanguagesLoader::GetInstance()) {}

void LevelsChange::Construct(Container& container) {
    container_ = &container;
    _vibrationService = container.Resolve<IVibrationService>();
}

void LevelsChange::InjectFrom(Container& c) { Construct(c); }

void LevelsChange::Start() {
    TextUpdate();
    LocalizationManager::OnLanguageChanged.Subscribe(this, [this] { LanguageChangedHandler(); });
    gameLevel = stateManager->level;
    soundPlayer = stateManager->soundPlayer;
    BlocksDestroy();
    BlocksGenerate(stateManager->maxLevelDrawing[gameLevel]);
}

void LevelsChange::OnDestroy() { LocalizationManager::OnLanguageChanged.Unsubscribe(this); }

void LevelsChange::TextUpdate() { StartRoutine(CaptionRoutine(stateManager->level)); }

Routine LevelsChange::CaptionRoutine(Level level) {
    // The key is fixed when the refresh starts; a later difficulty step starts its own refresh.
    const std::string key(WordKey(static_cast<Words>(LevelIndex(level) + 1)));
    co_await WaitUntil{[] { return LocalizationManager::InitializationDone(); }};
    if (levelText) levelText->SetText(LocalizationManager::GetLocalizedString(LocalizationTablesName::LEVELS, key));
}

void LevelsChange::LanguageChangedHandler() {
    Log::Info("LevelChange Language Handler");
    TextUpdate();
}

void LevelsChange::StepTo(Level level) {
    ClickFeedback(soundPlayer, _vibrationService);
    gameLevel = level;
    stateManager->level = level;
    BlocksDestroy();
    BlocksGenerate(stateManager->maxLevelDrawing[level]);
    TextUpdate();
}

void LevelsChange::LevelIncrement() {
    StepTo(static_cast<Level>(std::min(LevelIndex(gameLevel) + 1, LevelIndex(Level::Hard))));
}

void LevelsChange::LevelDecrement() {
    StepTo(static_cast<Level>(std::max(LevelIndex(gameLevel) - 1, LevelIndex(Level::Easy))));
}

void LevelsChange::BlocksGenerate(int count) {
    blocks.clear();
    const Level difficulty = stateManager->level;
    if (!blockTemplate) {
        Log::Error("PARENT IS NULL");
        return;
    }
    if (!parent) {
        Log::Error("LevelsChange: no container for the level blocks");
        return;
    }
    const int lastOpen = stateManager->blockedLevelsIndex[LevelIndex(difficulty)];
    for (int i = 0; i < count; ++i) {
        Node* block = Node::Instantiate(blockTemplate, parent);
        block->SetActive(true);
        const std::string number = std::to_string(i + 1);
        block->SetName(number);
        Node* label = block->Child(0);
        if (auto* text = label ? label->GetComponent<TextLabel>() : nullptr) text->SetText(number);
        if (Node* passed = label ? label->Child(0) : nullptr) passed->SetActive(stateManager->PassedLevelsGet(difficulty, i));
        if (Node* lock = block->Child(1)) lock->SetActive(i > lastOpen);
        if (InCollection(difficulty, i + 1)) ShowPicture(block, difficulty, i + 1);
        if (container_)
            if (auto* item = block->GetComponent<LevelItem>()) item->InjectFrom(*container_);
        blocks.push_back(block);
    }
}

bool LevelsChange::InCollection(Level difficulty, int number) const {
    const auto& list = stateManager->collectionsModif[LevelIndex(difficulty)].collections;
    return std::find(list.begin(), list.end(), number) != list.end();
}

void LevelsChange::ShowPicture(Node* block, Level difficulty, int number) {
    // Not yet drawn, a picture is a surprise behind its number; once in the collection it is
    // shown small, with its number in the corner.
    if (!PictureThumbnail::Draw(block->Child(2), difficulty, number)) return;
    Node* label = block->Child(0);
    if (auto* text = label ? label->GetComponent<TextLabel>() : nullptr) {
        text->SetFontSize(kDrawnNumberSize);
        text->align = TextAlign::Left;
        text->valign = TextVAlign::Top;
        // Off the rounded rim, the passed mark with it.
        label->SetLocalPosition(label->LocalPosition() + Vector3{kDrawnNumberInset, -kDrawnNumberInset, 0});
    }
}

void LevelsChange::BlocksDestroy() {
    if (!parent || parent->ChildCount() == 0) return;
    for (Node* child : parent->Children()) Node::Destroy(child);
}
