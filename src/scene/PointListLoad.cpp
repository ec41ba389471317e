/*
 * Builds one row per line of the current composition, then re-marks the rows as lines get drawn.
 * ListFill walks the figures and their lines in order, so a row's position in items is the running
 * line number that ListUpdate compares with linePassedIndex. A refill needs Clear before Load,
 * because ListFill drops only its handles and leaves earlier row nodes in the list.
 */
#include "scene/PointListLoad.h"

#include <cmath>

#include "drawing/FieldEventManager.h"
#include "model/HelperUtils.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "drawing/CoordinateText.h"
#include "platform/TextLabel.h"

namespace {
// holder is a child position in the item template; a missing child or label component skips the
// text silently.
void SetLabel(Node* item, size_t holder, const std::string& text) {
    Node* h = item->Child(holder);
    Node* l = h ? h->Child(0) : nullptr;
    if (auto* label = l ? l->GetComponent<TextLabel>() : nullptr) label->SetText(text);
}
void SetMarkers(Node* item, bool drawn, bool pending) {
    Node* swatch = item->Child(1);
    if (!swatch) return;
    if (Node* d = swatch->Child(0)) d->SetActive(drawn);
    if (Node* p = swatch->Child(1)) p->SetActive(pending);
}
std::string Whole(float v) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while -0.4 gives 0 without a
    // minus sign.
    const long n = std::lround(v);  // -0 reads as 0
    return WithMinusSign(std::to_string(n));
}
}  // namespace

void PointListLoad::Start() { FieldEventManager::OnLinePassed.Subscribe(this, [this] { ListUpdate(); }); }

void PointListLoad::OnDestroy() { FieldEventManager::OnLinePassed.UnsubscribeAll(this); }

void PointListLoad::Clear() {
    items.clear();
    HelperUtils::ClearChildren(pointList.Get());
}

void PointListLoad::Load() { ListFill(); }

std::string PointListLoad::PointLabel(const std::string& name, Vector2 point) {
    return name + "(" + Whole(point.x) + "; " + Whole(point.y) + ")";
}

void PointListLoad::ListFill() {
    items.clear();
    Node* list = pointList.Get();
    Node* tmpl = pointListItem.Get();
    if (!list || !tmpl) {
        Log::Error("Point list: the list or its item template is missing");
        return;
    }
    // The items stack from the top of the list, and the list takes their height so the panel
    // can scroll it inside its frame.
    const float itemHeight = tmpl->Height();
    // y is the top edge of the next row, measured down from the list's top. With padding 12,
    // height 40 and spacing 8, the rows sit at -32 and -80.
    float y = padding;
    for (const Figure& figure : stateManager->currentComposition) {
        for (const Line& line : figure.lines) {
            Node* item = Node::Instantiate(tmpl, list);
            item->SetName("Item_" + std::to_string(items.size()));
            item->SetAnchor({0.5f, 1.0f});
            item->SetLocalPosition({0, -(y + itemHeight / 2), 0});
            item->SetActive(true);
            if (Node* swatch = item->Child(1))
                if (auto* image = swatch->GetComponent<Image>())
                    image->SetSprite(sprites[static_cast<size_t>(figure.colorIndex) % sprites.size()]);
            SetLabel(item, 0, PointLabel(line.nameA, line.pointA));
            SetLabel(item, 2, PointLabel(line.nameB, line.pointB));
            items.emplace_back(item);
            y += itemHeight + itemSpacing;
        }
    }
    // The last row's trailing spacing is replaced by the bottom padding: two such rows end with y
    // = 108, so the height is 108 - 8 + 12 = 112.
    list->SetSize({list->Width(), items.empty() ? 0 : y - itemSpacing + padding});
    // The first line is the one being drawn.
    if (!items.empty()) SetMarkers(items.front().Get(), false, false);
}

void PointListLoad::ListUpdate() {
    const int p = stateManager->linePassedIndex();
    // Every row is set again from the index, so no earlier marker state matters. With p = 2, rows
    // 0 and 1 are drawn, row 2 has no marker and the rest are pending.
    for (size_t i = 0; i < items.size(); ++i) {
        Node* item = items[i].Get();
        if (!item) continue;
        const int index = static_cast<int>(i);
        if (index < p) SetMarkers(item, true, false);
        else if (index == p) SetMarkers(item, false, false);
        else SetMarkers(item, false, true);
    }
}
