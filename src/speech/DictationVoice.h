#pragma once
// Reads the dictation aloud on the game field: the point the child is to find, what to do once
// both points are found, the colour a line needs after a wrong-colour tap, and the praise with
// the picture's name when it is finished. It watches the drawing engine each frame and speaks
// when what it asks for changes, so it needs no hooks in the state machine. The speaker button
// beside the caption calls SayAgain. Speech stops when the scene goes.
#include <string>

#include "model/ColorIndex.h"
#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/Math.h"

class CompositionsLoader;
class Drawing;
class PopupView;

class DictationVoice : public ComponentT<DictationVoice> {
public:
    // Set in the layout.
    Handle<Drawing> drawing;
    Handle<CompositionsLoader> compositionsLoader;  // the picture's title

    enum class Ask { None, PointA, PointB, DrawLine, Colour, Finished };
    struct Utterance {
        Ask ask = Ask::None;
        Vector2 point{};
        ColorIndex colour = ColorIndex::Red;
        int figure = -1, line = -1, drawn = -1;
        bool operator==(const Utterance&) const = default;
    };

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The speaker button: says the last phrase again, in the current language.
    void SayAgain();
    // The text of `u` in the current language (tests read it).
    std::string TextOf(const Utterance& u) const;
    const Utterance& Last() const { return last_; }

private:
    Utterance Current() const;
    bool WrongColourShowing() const;
    void Say(const Utterance& u);

    Utterance last_;
    Utterance lastPrompt_;
    bool popupWasShowing_ = false;
};
