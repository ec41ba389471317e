#include "menus/CollectionAction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

void CollectionAction::Update() {
    const Vector2 screen = World::Current().ScreenSize();
    if (screen == drawnFor_) return;
    // The first frame only notes the size: Start asked for the first drawing already.
    const bool resized = drawnFor_.x > 0;
    drawnFor_ = screen;
    if (resized) ShowAtEndOfFrame();
}

void CollectionAction::Initial() {
    BlocksDestroy();
    if (ownPage_) ReadOwnPictures();
    BlocksGenerate(ownPage_ ? static_cast<int>(ownShown_.size())
                            : static_cast<int>(stateManager->collectionsModif[LevelIndex(stateManager->collectionLevel)].collections.size()));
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
    cards_.clear();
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

void CollectionAction::ReadOwnPictures() {
    // Read once per page: unlike the shipped levels, these files can change or go at any time.
    ownShown_.clear();
    const std::string folder = OwnPictures::Folder();
    for (const std::string& name : stateManager->ownCollection) {
        OwnPicture p = OwnPictures::Read(folder + "/" + name);
        if (p.ok) ownShown_.push_back(std::move(p));
    }
}

void CollectionAction::CollectionShow(Level level) {
    if (ownPage_) {
        for (size_t i = 0; i < blocks.size() && i < ownShown_.size(); ++i) {
            Node* block = blocks[i].Get();
            if (!block || block->DestroyPending()) continue;
            if (onOwnPictureDrawn) onOwnPictureDrawn(block, ownShown_[i]);
            DrawPicture(block, ownShown_[i].range, &ownShown_[i].picture, ownShown_[i].title);
        }
        return;
    }
    const auto& list = stateManager->collectionsModif[LevelIndex(level)].collections;
    const size_t count = std::min(blocks.size(), list.size());
    if (!compositionsLoader) {
        for (size_t i = 0; i < count; ++i) DrawCompositionModif(blocks[i].Get(), level, list[i]);
        return;
    }
    // Every file is read again, all of them at once, before any block is drawn.
    const std::vector<int> numbers(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
    const auto& pictures = compositionsLoader->LoadLevelsFromJSON2(level, numbers);
    for (size_t i = 0; i < count; ++i) {
        Node* block = blocks[i].Get();
        if (!block || block->DestroyPending()) continue;
        if (onPictureDrawn) onPictureDrawn(block, level, numbers[i]);
        const auto& picture = pictures[i];
        DrawPicture(block, level, picture.ok ? &picture.figures : nullptr,
                    picture.ok ? PictureNameOfTitle(picture.title) : std::string());
    }
}

void CollectionAction::DrawCompositionModif(Node* block, Level level, int compositionIndex) {
    if (!block || block->DestroyPending()) return;
    if (onPictureDrawn) onPictureDrawn(block, level, compositionIndex);
    if (!compositionsLoader) {
        if (block->ChildCount() >= 2)
            for (Node* child : block->Children())
                if (child->Name() != kNameNode) Node::Destroy(child);
        Log::Error("CollectionAction: no level loader in the scene");
        return;
    }
    auto picture = compositionsLoader->LoadLevelFromJSON2(level, compositionIndex);
    DrawPicture(block, level, picture ? &*picture : nullptr, picture ? PictureNameOfTitle(compositionsLoader->title) : std::string());
}

namespace {
// Moved along with its card, a point may be off by the rounding of one addition: far below
// a pixel, and not worth a redraw.
bool Near(const Vector3& a, const Vector3& b) {
    constexpr float kSame = 1e-3f;
    return std::fabs(a.x - b.x) <= kSame && std::fabs(a.y - b.y) <= kSame && a.z == b.z;
}
}  // namespace

CollectionAction::CardLines& CollectionAction::LinesOf(Node* block) {
    CardLines& card = cards_[block];
    const bool same = card.block.Get() == block;
    if (same && block->ChildCount() == card.children) return card;
    const Vector3 placedAt = same ? card.placedAt : Vector3{};
    card = CardLines{};
    card.block = block;
    card.placedAt = placedAt;
    card.children = block->ChildCount();
    bool usable = true;
    for (size_t i = 0; i < block->ChildCount(); ++i) {
        Node* child = block->Child(i);
        if (child->Name() == kNameNode) {
            card.name = child->GetComponent<TextLabel>();
            continue;
        }
        auto* lr = child->DestroyPending() ? nullptr : child->GetComponent<LineRenderer>();
        usable = usable && lr;
        card.lines.push_back(lr);
    }
    // Anything else in the card (or a line on its way out) makes the next redraw start afresh.
    if (!usable) card.children = SIZE_MAX;
    return card;
}

void CollectionAction::DrawPicture(Node* block, Level range, const Composition* picture, const std::string& title) {
    auto [position, offset, coef] = NewSize(block, range);
    size_t lines = 0;
    if (picture)
        for (const Figure& figure : *picture) lines += figure.lines.size();
    CardLines* card = &LinesOf(block);
    if (TextLabel* name = card->name.Get()) name->SetText(title);
    // Every scroll redraws every picture. When the block already holds one line object per
    // line, they take the new lines in place: the block ends up holding only the new lines, as
    // a fresh set would leave it, without thousands of objects made and destroyed per scroll.
    const bool reuse = picture && card->children != SIZE_MAX && card->lines.size() == lines;
    if (!reuse && (!card->lines.empty() || card->children == SIZE_MAX)) {
        for (size_t i = 0; i < block->ChildCount(); ++i)
            if (Node* child = block->Child(i); child->Name() != kNameNode) Node::Destroy(child);
        card->lines.clear();
        card->children = SIZE_MAX;  // noted again once the destroyed ones are gone
    }
    card->placedAt = block->Position();
    if (!picture) return;  // logged by the loader; the block stays empty
    float width = kLineWidth;
    if (World::HasCurrent()) width *= World::Current().MainCamera().PixelsPerUnit();
    // Every line object sits at the block's position; worked out once, as they share a parent.
    // When it is the one they were given, their nodes are not even looked at.
    bool placed = false;
    Vector3 local;
    if (reuse && lines > 0) {
        local = card->lines[0]->GetNode()->LocalPositionFor({position.x, position.y, 0});
        placed = card->localSet && card->local == local;
    }
    size_t next = 0;
    std::vector<LineRenderer*> made;
    const bool known = reuse && placed && card->width == width && card->given.size() == lines;
    if (!known) card->given.assign(lines, {});
    card->width = width;
    for (const Figure& figure : *picture) {
        const size_t colour = static_cast<size_t>(figure.colorIndex) % materials.size();
        const Material& material = materials[colour];
        for (const Line& line : figure.lines) {
            const Vector3 a{position.x + offset.x + coef * line.pointA.x, position.y + offset.y + coef * line.pointA.y, 0};
            const Vector3 b{position.x + offset.x + coef * line.pointB.x, position.y + offset.y + coef * line.pointB.y, 0};
            CardLines::Given& given = card->given[next];
            if (known && given.color == static_cast<int>(colour)) {
                // The object holds this line's colour and width already: at most its points move
                // (a card out of sight, which the scroll did not move along).
                LineRenderer* lr = card->lines[next];
                ++next;
                if (!Near(given.a, a)) lr->SetPosition(0, a), given.a = a;
                if (!Near(given.b, b)) lr->SetPosition(1, b), given.b = b;
                continue;
            }
            LineRenderer* lr = reuse ? card->lines[next] : block->AddChild("Line")->AddComponent<LineRenderer>();
            if (!reuse) made.push_back(lr);
            if (!reuse && next == 0) local = lr->GetNode()->LocalPositionFor({position.x, position.y, 0});
            ++next;
            // Only what differs is written: an unchanged line leaves the frame as it was.
            if (Node* n = placed ? nullptr : lr->GetNode(); n && !(n->LocalPosition() == local)) n->SetLocalPosition(local);
            lr->useWorldSpace = true;
            if (lr->widthMultiplier != width) {
                lr->widthMultiplier = width;
                Node::MarkDirty();
            }
            if (!(lr->material() == material)) lr->SetMaterial(material);
            const auto& points = lr->Points();
            if (points.size() != 2) lr->SetPositions({a, b});
            else {
                if (!Near(points[0], a)) lr->SetPosition(0, a);
                if (!Near(points[1], b)) lr->SetPosition(1, b);
            }
            given = {lr->GetPosition(0), lr->GetPosition(1), static_cast<int>(colour)};
        }
    }
    card->local = local, card->localSet = true;
    if (!reuse) {
        card->lines = std::move(made);
        // With old lines still on their way out, the card is looked at afresh next time.
        if (card->children != SIZE_MAX) card->children = block->ChildCount();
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

CoefNewSize CollectionAction::NewSize(Node* block) const { return NewSize(block, stateManager->collectionLevel); }

CoefNewSize CollectionAction::NewSize(Node* block, Level range) const {
    const Vector3 p = block->Position();
    const MathValue m = ScaleFor(range, block->GetWorldCorners(), kPercentSize);
    return CoefNewSize{{p.x, p.y, 0}, {-m.halfSize, -m.halfSize, 0}, m.coef};
}

void CollectionAction::StepTo(int levelIndex) {
    ClickFeedback(soundPlayer, _vibrationService);
    // One page past the difficulties: one's own pictures.
    const int count = Difficulties::Count();
    if (levelIndex < 0 || levelIndex > count) return;
    ownPage_ = levelIndex == count;
    if (!ownPage_) stateManager->collectionLevel = static_cast<Level>(levelIndex);
    Initial();
    TextUpdate();
}

void CollectionAction::LevelIncrement() { StepTo(ownPage_ ? Difficulties::Count() + 1 : LevelIndex(stateManager->collectionLevel) + 1); }
void CollectionAction::LevelDecrement() { StepTo(ownPage_ ? Difficulties::Count() - 1 : LevelIndex(stateManager->collectionLevel) - 1); }

void CollectionAction::TextUpdate() {
    if (titleText) titleText->SetText(languagesLoader->Word(stateManager->language, Words::collection));
    StartRoutine(CaptionRoutine(stateManager->collectionLevel));
    ShowAtEndOfFrame();  // the pictures' names follow the language
}

Routine CollectionAction::CaptionRoutine(Level level) {
    const std::string key = DifficultyOf(level).nameKey;
    const bool own = ownPage_;
    co_await WaitUntil{[] { return LocalizationManager::InitializationDone(); }};
    if (levelText)
        levelText->SetText(own ? LocalizationManager::GetLocalizedString("My Pictures", "title")
                               : LocalizationManager::GetLocalizedString(LocalizationTablesName::FIELD_SCENE, key));
}

void CollectionAction::OnScroll() {
    const bool first = !redrawPending_;
    FollowCards();
    ShowAtEndOfFrame();
    // The files are read on the workers while this frame goes on to be drawn; the redraw at
    // its end takes them.
    if (first && redrawPending_ && !ownPage_ && compositionsLoader) compositionsLoader->PrepareLevels(stateManager->collectionLevel, ShownNumbers());
}

std::vector<int> CollectionAction::ShownNumbers() const {
    const auto& list = stateManager->collectionsModif[LevelIndex(stateManager->collectionLevel)].collections;
    const size_t count = std::min(blocks.size(), list.size());
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count)};
}

void CollectionAction::FollowCards() {
    // The lines are placed in world space, so without this the frame of the scroll would show
    // the cards moved and their pictures where they were. Cards out of sight are left to the
    // redraw at the end of the frame, which places every picture anyway.
    if (!World::HasCurrent()) return;
    const World& world = World::Current();
    const RectF screen{0, 0, world.ScreenSize().x, world.ScreenSize().y};
    for (const NodeHandle& handle : blocks) {
        Node* block = handle.Get();
        if (!block || block->DestroyPending()) continue;
        if (!cards_.count(block)) continue;  // not drawn yet
        if (!world.ScreenRectOf(block).Overlaps(screen)) continue;
        CardLines& card = LinesOf(block);
        const Vector3 now = block->Position();
        const Vector3 by{now.x - card.placedAt.x, now.y - card.placedAt.y, 0};
        card.placedAt = now;
        if (by.x == 0 && by.y == 0) continue;
        for (size_t i = 0; i < card.lines.size(); ++i) {
            LineRenderer* line = card.lines[i];
            if (!line) continue;
            for (int p = 0; p < line->positionCount(); ++p) line->SetPosition(p, line->GetPosition(p) + by);
            if (i < card.given.size() && line->positionCount() == 2) card.given[i].a = line->GetPosition(0), card.given[i].b = line->GetPosition(1);
        }
    }
}

void CollectionAction::RemoveLastComposition() {
    ClickFeedback(soundPlayer, _vibrationService);
    if (!parent || ownPage_) return;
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
    // Own pictures leave through Delete on their page of the level selection.
    if (removeButton) removeButton->SetActive(!blocks.empty() && !ownPage_);
}
