// The game field's voice: the dictation voice and the speaker button that says the task again.
#include "content/CompositionsLoader.h"
#include "drawing/Drawing.h"
#include "layouts/FieldLayoutParts.h"
#include "layouts/UiBuilder.h"
#include "platform/Button.h"
#include "speech/DictationVoice.h"

namespace game_field {

void BuildDictationVoice(Node* fieldRoot, Node* canvasNode, Drawing* drawing, CompositionsLoader* loader) {
    auto* voice = fieldRoot->AddChild("DictationVoice")->AddComponent<DictationVoice>();
    voice->drawing = drawing;
    voice->compositionsLoader = loader;
    TextLabel* caption = drawing->_inputCoordinateText.Get();
    Node* hud = caption ? caption->GetNode()->Parent() : canvasNode;
    if (!caption || !hud) return;
    // Level with the caption, in the room the caption leaves at its right end.
    const Vector3 at = caption->GetNode()->LocalPosition();
    const float size = kSpeakerRoom - 4;
    Button* speaker = ui::MakeButton(hud, "SpeakAgainButton", {size, size}, ui::kTop, {0, 0}, "sprites/button_round",
                                     nullptr);
    speaker->Bind(voice, &DictationVoice::SayAgain);
    speaker->GetNode()->SetLocalPosition({768.0f / 2 - kSpeakerRoom / 2 - 6, at.y, 0});
    ui::Sprite(speaker->GetNode(), "Icon", "sprites/icon_speaker", {size * 0.62f, size * 0.62f});
}

}  // namespace game_field
