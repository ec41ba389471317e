#pragma once
// A colour said and shown by name, so a child who cannot tell two colours apart can match
// them by word. On a colour swatch the name shows under it while it is pressed or in the
// focus ring, and is said once each time; on the task card it always names the colour the
// current figure needs. Texts follow the language at once.
#include <string>

#include "model/ColorIndex.h"
#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"

class Button;
class Drawing;
class TextLabel;

class ColourName : public ComponentT<ColourName> {
public:
    // Set in the layout. A swatch: `swatch` and `colour`, with `shown` the label's holder that
    // comes and goes. The task card: `task`, the label always shown.
    Handle<TextLabel> label;
    NodeHandle shown;
    Handle<Button> swatch;
    ColorIndex colour = ColorIndex::Red;
    Handle<Drawing> task;

    void Update() override;

private:
    bool wasShowing_ = false;
    std::string text_;
};
