#include "menus/CollectionAction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/CompositionsLoader.h"
#include "drawing/Palette.h"
#include "localization/LanguagesLoader.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationTablesName.h"
#include "localization/PictureName.h"
#include "localization/Words.h"
#include "menus/ButtonFeedback.h"
#include "model/Difficulties.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

CollectionAction::CollectionAction()
    : stateManager(StateManager::GetInstance()), languagesLoader(LanguagesLoader::GetInstance()) {
    for (size_t i = 0; i < materials.size(); ++i) {
        const PaletteColor c = kDrawingPalette[i];
        materials[i].color = Color{c.r, c.g, c.b, 255};
    }
}

void CollectionAction::Construct(std::shared_ptr<IVibrationService> vibrationService) {
    _vibrationService = std::move(vibrationService);
}

void CollectionAction::InjectFrom(Container& c) { Construct(c.Resolve<IVibrationService>()); }

void CollectionAction::Start() {
    soundPlayer = stateManager->soundPlayer;
    Initial();
}

void CollectionAction::Initial() {
    BlocksDestroy();
    BlocksGenerate(static_cast<int>(stateManager->collectionsModif[LevelIndex(stateManager->collectionLevel)].collections.size()));
    RefreshEmptyHint();
    ShowAtEndOfFrame();
}

void CollectionAction::BlocksGenerate(int count) {
    blocks.clear();
    if (!blockTemplate || !parent) {
        Log::Error("PARENT IS NULL");
        return;
    }
    for (int i = 0; i < count; ++i) {
        Node* block = Node::Instantiate(blockTemplate.Get(), parent.Get());
        block->SetActive(true);
        blocks.push_back(block);
    }
}

void CollectionAction::BlocksDestroy() {
    if (!parent) return;
    for (Node* child : parent->Children()) Node::Destroy(child);
}

void CollectionAction::ShowAtEndOfFrame() {
    // Several requests in one frame (a drag sends many moves) give one redraw: the result is
    // the same, and every redraw reads all the level files again.
    if (redrawPending_) return;
    redrawPending_ = true;
    StartRoutine(DrawAtEndOfFrame());
}

Routine CollectionAction::DrawAtEndOfFrame() {
    co_await EndOfFrame{};
    redrawPending_ = false;
    CollectionShow(stateManager->collectionLevel);
}

void CollectionAction::CollectionShow(Level level) {
    const auto& list = stateManager->collectionsModif[LevelIndex(level)].collections;
    for (size_t i = 0; i < blocks.size() && i < list.size(); ++i) DrawCompositionModif(blocks[i].Get(), level, list[i]);
}

void CollectionAction::DrawCompositionModif(Node* block, Level level, int compositionIndex) {
    if (!block || block->DestroyPending()) return;
    if (onPictureDrawn) onPictureDrawn(block, level, compositionIndex);
    auto [position, offset, coef] = NewSize(block);
    if (!compositionsLoader) {
        if (block->ChildCount() >= 2)
            for (Node* child : block->Children())
                if (child->Name() != kNameNode) Node::Destroy(child);
        Log::Error("CollectionAction: no level loader in the scene");
        return;
    }
    auto picture = compositionsLoader->LoadLevelFromJSON2(level, compositionIndex);
    size_t lines = 0;
    if (picture)
        for (const Figure& figure : *picture) lines += figure.lines.size();
    std::vector<Node*> old;
    for (Node* child : block->Children()) {
        if (child->Name() != kNameNode) old.push_back(child);
        else if (auto* name = child->GetComponent<TextLabel>())
            name->SetText(picture ? PictureNameOfTitle(compositionsLoader->title) : std::string());
    }
    // Every scroll redraws every picture. When the block already holds one line object per
    // line, they take the new lines in place: the block ends up holding only the new lines, as
    // a fresh set would leave it, without thousands of objects made and destroyed per scroll.
    std::vector<Node*> reuse;
    if (old.size() >= 2) {
        const bool fits = picture && old.size() == lines && std::all_of(old.begin(), old.end(), [](Node* n) {
                              return !n->DestroyPending() && n->GetComponent<LineRenderer>();
                          });
        if (fits) reuse = old;
        else
            for (Node* child : old) Node::Destroy(child);
    }
    if (!picture) return;  // logged by the loader; the block stays empty
    float width = kLineWidth;
    if (World::HasCurrent()) width *= World::Current().MainCamera().PixelsPerUnit();
    size_t next = 0;
    for (const Figure& figure : *picture) {
        const Material& material = materials[static_cast<size_t>(figure.colorIndex) % materials.size()];
        for (const Line& line : figure.lines) {
            Node* n = next < reuse.size() ? reuse[next] : block->AddChild("Line");
            auto* lr = next < reuse.size() ? n->GetComponent<LineRenderer>() : n->AddComponent<LineRenderer>();
            ++next;
            n->SetPosition({position.x, position.y, 0});
            lr->useWorldSpace = true;
            lr->widthMultiplier = width;
            lr->SetMaterial(material);
            lr->SetPositions({
                {position.x + offset.x + coef * line.pointA.x, position.y + offset.y + coef * line.pointA.y, 0},
                {position.x + offset.x + coef * line.pointB.x, position.y + offset.y + coef * line.pointB.y, 0},
            });
        }
    }
}

float CollectionAction::GetCoefficient(const std::array<Vector3, 4>& corners, float maxValue, float percentSize) {
    const float width = std::fabs(corners[3].x - corners[0].x);
    return width / maxValue * percentSize;
}

CollectionAction::MathValue CollectionAction::ScaleFor(Level level, const std::array<Vector3, 4>& corners, float percentSize) {
    // The range spans the block's share; its middle (zero for -5..5) sits on the block's centre.
    const DifficultyRow& paper = DifficultyOf(level);
    const float span = static_cast<float>(paper.Span());
    const float coef = GetCoefficient(corners, span, percentSize);
    return {coef, coef * (static_cast<float>(paper.lowest) + span * 0.5f)};
}

CollectionAction::MathValue CollectionAction::mathValueEasy(const std::array<Vector3, 4>& corners, float percentSize) {
    return ScaleFor(Level::Easy, corners, percentSize);
}

CollectionAction::MathValue CollectionAction::mathValueMedium(const std::array<Vector3, 4>& corners, float percentSize) {
    return ScaleFor(Level::Medium, corners, percentSize);
}

CollectionAction::MathValue CollectionAction::mathValueHard(const std::array<Vector3, 4>& corners, float percentSize) {
    return ScaleFor(Level::Hard, corners, percentSize);
}

CoefNewSize CollectionAction::NewSize(Node* block) const {
    const Vector3 p = block->Position();
    const MathValue m = ScaleFor(stateManager->collectionLevel, block->GetWorldCorners(), kPercentSize);
    return CoefNewSize{{p.x, p.y, 0}, {-m.halfSize, -m.halfSize, 0}, m.coef};
}

void CollectionAction::StepTo(int levelIndex) {
    ClickFeedback(soundPlayer, _vibrationService);
    if (levelIndex < 0 || levelIndex >= Difficulties::Count()) return;
    stateManager->collectionLevel = static_cast<Level>(levelIndex);
    Initial();
    TextUpdate();
}

void CollectionAction::LevelIncrement() { StepTo(LevelIndex(stateManager->collectionLevel) + 1); }
void CollectionAction::LevelDecrement() { StepTo(LevelIndex(stateManager->collectionLevel) - 1); }

void CollectionAction::TextUpdate() {
    if (titleText) titleText->SetText(languagesLoader->Word(stateManager->language, Words::collection));
    StartRoutine(CaptionRoutine(stateManager->collectionLevel));
    ShowAtEndOfFrame();  // the pictures' names follow the language
}

Routine CollectionAction::CaptionRoutine(Level level) {
    const std::string key = DifficultyOf(level).nameKey;
    co_await WaitUntil{[] { return LocalizationManager::InitializationDone(); }};
    if (levelText) levelText->SetText(LocalizationManager::GetLocalizedString(LocalizationTablesName::FIELD_SCENE, key));
}

void CollectionAction::OnScroll() { ShowAtEndOfFrame(); }

void CollectionAction::RemoveLastComposition() {
    ClickFeedback(soundPlayer, _vibrationService);
    if (!parent) return;
    // The last block that is not already on its way out.
    Node* last = nullptr;
    for (Node* child : parent->Children())
        if (!child->DestroyPending()) last = child;
    if (!last) return;
    stateManager->RemoveLastCollection();
    Node::Destroy(last);
    if (!blocks.empty()) blocks.pop_back();
    RefreshEmptyHint();
    ShowAtEndOfFrame();
}

void CollectionAction::RefreshEmptyHint() {
    if (emptyHint) emptyHint->SetActive(blocks.empty());
    if (removeButton) removeButton->SetActive(!blocks.empty());
}
