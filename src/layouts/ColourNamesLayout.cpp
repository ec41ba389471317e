// Colour names on the game field: a label under each colour swatch (shown while pressed or
// in the focus ring) and the name of the task's colour on the current figure's card.
#include "drawing/Drawing.h"
#include "layouts/FieldLayoutParts.h"
#include "layouts/FieldWidgetsLayout.h"
#include "layouts/UiBuilder.h"
#include "widgets/ColorsAction.h"
#include "widgets/ColourName.h"

namespace game_field {

void BuildColourNames(const field_widgets::ColorPanel& panel, Drawing* drawing) {
    for (int c = 0; c < kColorCount; ++c) {
        Node* button = panel.colorsPanel->Child(static_cast<size_t>(c));
        if (!button) continue;
        // A dark pill across the swatch's lower part (the panel ends just below it): read on every
        // colour, and wider than the swatch.
        Image* pill = ui::Panel(button, "ColourName", {150, 40}, {38, 48, 64, 235}, ui::kBottom, {0, 18}, 20);
        TextLabel* text = ui::Text(pill->GetNode(), "Label", "", 27, {140, 36}, ui::kCenter, {}, Color::White());
        text->bold = true;
        pill->GetNode()->SetActive(false);
        auto* name = button->AddComponent<ColourName>();
        name->label = text;
        name->shown = pill->GetNode();
        name->swatch = button->GetComponent<Button>();
        name->colour = static_cast<ColorIndex>(c);
    }
    // The task card: the colour sprite moves up to make room for its name.
    Image* swatch = drawing->labelCurrent.Get();
    Node* card = swatch ? swatch->GetNode()->Parent() : nullptr;
    if (!card) return;
    Vector3 at = swatch->GetNode()->LocalPosition();
    swatch->GetNode()->SetLocalPosition({at.x, at.y + 16, 0});
    swatch->GetNode()->SetSize({60, 60});
    TextLabel* text = ui::Text(card, "TaskColourName", "", 24, {92, 30}, ui::kLeft, {8 + 46, -46},
                               ui::ToColor(kTextDarkColor));
    text->bold = true;
    auto* name = card->AddComponent<ColourName>();
    name->label = text;
    name->task = drawing;
}

}  // namespace game_field
