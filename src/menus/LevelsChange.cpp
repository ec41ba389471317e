/*
 * Fills one container with copies of a single block template: either the numbered levels of a
 * difficulty or the player's own pictures, with ownPage telling which. A page change sets the
 * state first, then destroys the old blocks, generates the new ones and refreshes the caption.
 * StateManager carries the choice between scenes: its level picks the difficulty, and a non-empty
 * ownPicture reopens the own page. The caption is written by a coroutine that waits for
 * localization, so it can arrive later than the blocks.
 */
#include "menus/LevelsChange.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/BrokenPictureText.h"
#include "editor/OwnPictures.h"
#include "localization/LanguagesLoader.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationTablesName.h"
#include "localization/Words.h"
#include "menus/ButtonFeedback.h"
#include "menus/LevelItem.h"
#include "menus/PictureThumbnail.h"
#include "model/Difficulties.h"
#include "model/SceneIndex.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Log.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "platform/TextLabel.h"

namespace {
constexpr const char* kOwnTable = "My Pictures";
constexpr float kOwnTitleSize = 16;
constexpr float kOwnTitleLift = 14;  // the title clear of the block's rim, the picture above it
constexpr Color kBrokenColor{0xC6, 0x28, 0x28, 255};
}  // namespace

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
    // Back from an own picture, its page is shown again.
    if (!stateManager->ownPicture.empty()) {
        ownPage = true;
        OwnBlocksGenerate();
        // The refresh at the top of Start may already have written the difficulty's name, because
        // ownPage was still false then; this one puts the page's title in its place.
        TextUpdate();
        return;
    }
    BlocksGenerate(stateManager->maxLevelDrawing[gameLevel]);
}

// The subscription's lambda holds this, so it must not outlive the component.
void LevelsChange::OnDestroy() { LocalizationManager::OnLanguageChanged.Unsubscribe(this); }

void LevelsChange::TextUpdate() { StartRoutine(CaptionRoutine(stateManager->level)); }

Routine LevelsChange::CaptionRoutine(Level level) {
    // The key is fixed when the refresh starts; a later difficulty step starts its own refresh.
    const std::string key = DifficultyOf(level).nameKey;
    co_await WaitUntil{[] { return LocalizationManager::InitializationDone(); }};
    // ownPage and the notice are read after the wait, so the page on screen at that moment decides
    // what is written, not the one shown when the refresh began.
    if (levelText)
        levelText->SetText(ownPage ? LocalizationManager::GetLocalizedString(kOwnTable, "title")
                                   : LocalizationManager::GetLocalizedString(LocalizationTablesName::LEVELS, key));
    // A broken file's sentence uses the same label. It can only be showing when there are blocks,
    // so the test on blocks keeps a language change from overwriting it with the empty page's
    // text.
    if (ownPage && ownNotice && ownNotice->GetNode()->ActiveSelf() && blocks.empty())
        ownNotice->SetText(LocalizationManager::GetLocalizedString(kOwnTable, "empty"));
}

void LevelsChange::LanguageChangedHandler() {
    Log::Info("LevelChange Language Handler");
    TextUpdate();
}

void LevelsChange::StepTo(Level level) {
    ClickFeedback(soundPlayer, _vibrationService);
    ownPage = false;
    stateManager->ownPicture.clear();
    if (prompt) prompt->SetActive(true);
    if (ownNotice) ownNotice->GetNode()->SetActive(false);
    gameLevel = level;
    // Must be set before the calls below: BlocksGenerate and CaptionRoutine's argument take the
    // difficulty from StateManager, not from gameLevel.
    stateManager->level = level;
    BlocksDestroy();
    BlocksGenerate(stateManager->maxLevelDrawing[level]);
    TextUpdate();
}

void LevelsChange::LevelIncrement() {
    if (ownPage) {
        ShowOwnPictures();  // the last page
        return;
    }
    // Clamped to the last row: with 3 difficulties, index 2 gives min(3, 2) = 2 and the same page
    // is built again.
    StepTo(static_cast<Level>(std::min(LevelIndex(gameLevel) + 1, Difficulties::Count() - 1)));
}

void LevelsChange::LevelDecrement() {
    if (ownPage) {
        StepTo(Difficulties::All().back().level);
        return;
    }
    StepTo(static_cast<Level>(std::max(LevelIndex(gameLevel) - 1, 0)));
}

// Makes blocks numbered 1 to count, or none for a count of zero. It adds to the container without
// emptying it, so BlocksDestroy has to run first. Without a template or a container it logs and
// leaves the block list empty.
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
    // A 0-based index: with 4, the block at i = 4, numbered 5, is open and the next one gets the
    // lock. LevelItem::LoadLevel applies the same limit on a click, so the two must change
    // together.
    const int lastOpen = stateManager->blockedLevelsIndex[LevelIndex(difficulty)];
    for (int i = 0; i < count; ++i) {
        Node* block = Node::Instantiate(blockTemplate.Get(), parent.Get());
        block->SetActive(true);
        const std::string number = std::to_string(i + 1);
        // LevelItem::LoadLevel parses this name back into the level number, so it has to stay
        // plain digits.
        block->SetName(number);
        Node* label = block->Child(0);
        if (auto* text = label ? label->GetComponent<TextLabel>() : nullptr) text->SetText(number);
        // Passed marks are looked up by the 0-based index, while the collection list below holds
        // 1-based numbers, hence i here and i + 1 there.
        if (Node* passed = label ? label->Child(0) : nullptr) passed->SetActive(stateManager->PassedLevelsGet(difficulty, i));
        if (Node* lock = block->Child(1)) lock->SetActive(i > lastOpen);
        if (InCollection(difficulty, i + 1)) ShowPicture(block, difficulty, i + 1);
        // Hands the copy its vibration service; skipped if Construct has not run.
        if (container_)
            if (auto* item = block->GetComponent<LevelItem>()) item->InjectFrom(*container_);
        blocks.push_back(block);
    }
}

bool LevelsChange::InCollection(Level difficulty, int number) const {
    const auto& list = stateManager->collectionsModif[LevelIndex(difficulty)].collections;
    return std::find(list.begin(), list.end(), number) != list.end();
}

// When the thumbnail is not drawn the block stays as generated, with its number at the template's
// size and place.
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

void LevelsChange::ShowOwnPictures() {
    ClickFeedback(soundPlayer, _vibrationService);
    ownPage = true;
    BlocksDestroy();
    OwnBlocksGenerate();
    TextUpdate();
}

// Does nothing on a difficulty page, whose blocks do not depend on the picture files.
void LevelsChange::RefreshOwnPictures() {
    if (!ownPage) return;
    BlocksDestroy();
    OwnBlocksGenerate();
    TextUpdate();
}

// Prompt and notice take turns: a text shows the notice and hides the prompt, an empty text does
// the reverse.
void LevelsChange::OwnNotice(const std::string& text) {
    if (prompt) prompt->SetActive(text.empty());
    if (!ownNotice) return;
    ownNotice->GetNode()->SetActive(!text.empty());
    ownNotice->SetText(text);
}

// Makes one block per listed picture, playable or broken, in the order of the list. As with
// BlocksGenerate, the container must have been emptied before.
void LevelsChange::OwnBlocksGenerate() {
    blocks.clear();
    if (!blockTemplate || !parent) return;
    const std::vector<OwnPicture> pictures = OwnPictures::List();
    // The empty page's notice is written once the texts are ready (TextUpdate).
    if (prompt) prompt->SetActive(!pictures.empty());
    if (ownNotice) ownNotice->GetNode()->SetActive(pictures.empty());
    for (const OwnPicture& picture : pictures) {
        Node* block = Node::Instantiate(blockTemplate.Get(), parent.Get());
        block->SetActive(true);
        block->SetName(std::filesystem::path(picture.file).stem().string());
        Node* label = block->Child(0);
        auto* text = label ? label->GetComponent<TextLabel>() : nullptr;
        // The passed record is looked up by the file name with its extension, unlike the block's
        // name: "cat.txt" names the block "cat" but is looked up as "cat.txt".
        const std::string name = std::filesystem::path(picture.file).filename().string();
        if (text) {
            // The title under the picture; a broken file says so in the picture's place.
            text->SetText(picture.title);
            text->SetFontSize(kOwnTitleSize);
            text->valign = TextVAlign::Bottom;
            label->SetLocalPosition(label->LocalPosition() + Vector3{0, kOwnTitleLift, 0});
        }
        if (Node* passed = label ? label->Child(0) : nullptr) passed->SetActive(picture.ok && stateManager->OwnPassed(name));
        Node* place = block->Child(2);
        place->SetLocalPosition(place->LocalPosition() + Vector3{0, kOwnTitleLift, 0});
        if (picture.ok) {
            PictureThumbnail::Draw(place, picture.range, picture.picture);
            if (ownMenuButtonTemplate) {
                Node* corner = Node::Instantiate(ownMenuButtonTemplate, block);
                corner->SetActive(true);
                corner->SetName("OwnPictureMenuButton_" + block->Name());
                if (auto* b = corner->GetComponent<Button>()) {
                    // Copied because picture refers to an entry of the local list, which is gone
                    // by the time of a tap.
                    const std::string file = picture.file, title = picture.title;
                    b->Bind(this, [file, title](LevelsChange& l) {
                        // The callback is looked up at tap time, so it may be set after the blocks
                        // were made; while it is empty the tap does nothing.
                        if (l.onOwnMenu) l.onOwnMenu(file, title);
                    });
                }
            }
        } else {
            Node* broken = place->AddChild("Broken");
            broken->SetSize({place->Size().x - 20, place->Size().y - 40});
            auto* says = broken->AddComponent<TextLabel>();
            says->SetText(LocalizationManager::GetLocalizedString(kOwnTable, "broken"));
            says->SetFontSize(kOwnTitleSize);
            says->SetColor(kBrokenColor);
            says->bold = true;
            says->wrap = true;
        }
        auto* button = block->GetComponent<Button>();
        if (button && picture.ok) {
            const std::string file = picture.file;
            const Level range = picture.range;
            button->Bind(this, [file, range](LevelsChange& l) {
                ClickFeedback(l.soundPlayer, l._vibrationService);
                // Both values are stored before the scene changes. The file name is also what
                // makes Start show this page again on the way back, and the level becomes the
                // difficulty that page's caption refresh and a later visit start from.
                l.stateManager->ownPicture = file;
                l.stateManager->level = range;
                World::Current().LoadScene(SceneIndex::GameField);
            });
        } else if (button) {
            // The sentence is composed now, while the list entry exists; the tap only shows it in
            // the notice and loads no scene.
            const std::string shown = BrokenPictureText::Sentence(picture);
            button->Bind(this, [shown](LevelsChange& l) {
                ClickFeedback(l.soundPlayer, l._vibrationService);
                l.OwnNotice(shown);
            });
        }
        blocks.push_back(block);
    }
}

// Destroys every child of the container, listed in blocks or not; the list itself is cleared by
// the next generation. GridLayout skips children pending destruction, so where it lays out the
// container, new blocks start from the first cell in the same frame.
void LevelsChange::BlocksDestroy() {
    if (!parent || parent->ChildCount() == 0) return;
    for (Node* child : parent->Children()) Node::Destroy(child);
}
