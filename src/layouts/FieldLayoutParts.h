#pragma once
// The pieces of the game field layout, built by GameFieldLayout in this order: the sheet and
// the drawing objects in the scene, then the caption block on the screen canvas.
#include "layouts/FieldScreenMetrics.h"
#include "model/Level.h"

class CompositionsLoader;
class Drawing;
class FieldManager;
class Node;

namespace field_widgets {
struct ColorPanel;
}

namespace game_field {

// Cells -> scene units for the sizes of the field's objects.
struct CellUnits {
    float step;
    float operator()(float cells) const { return cells * step; }
};

// Sheet, axes, arrows, axis names, numbers, aim, markers, containers and the two coordinate
// labels, all under `fieldRoot`; fills the FieldManager and the scene side of the Drawing.
void BuildFieldSheet(Node* fieldRoot, FieldManager* field, Drawing* drawing, const FieldScreenMetrics& metrics,
                     Level level);

// The three indicator cards, the instruction and line-drawing captions, the check icon and the
// cross marks, in a block under the top bar of `canvasNode`; fills the Drawing's labels.
void BuildFieldHud(Node* canvasNode, Drawing* drawing, const FieldScreenMetrics& metrics, float topBarHeight,
                   float hudHeight);
// The colour names under the swatches of `panel` and on the task card of `drawing`.
void BuildColourNames(const field_widgets::ColorPanel& panel, Drawing* drawing);

// Room kept at each end of the caption for the speaker button.
inline constexpr float kSpeakerRoom = 64;

// The spoken dictation: its voice under `fieldRoot` and the speaker button at the right end of
// the caption that BuildFieldHud made on `canvasNode`.
void BuildDictationVoice(Node* fieldRoot, Node* canvasNode, Drawing* drawing, CompositionsLoader* loader);

}  // namespace game_field
