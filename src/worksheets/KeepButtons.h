#pragma once
// Behind the Print, Save picture and Save poster buttons of the congratulation card and the
// collection: gives the click feedback, asks PictureKeeper for the file and shows where it went
// in a small notice. `which` names the picture the buttons are about at the moment of the
// click (the level just finished, or the card tapped in the collection).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "model/Level.h"
#include "platform/Component.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"

struct OwnPicture;
class TextLabel;

class KeepButtons : public ComponentT<KeepButtons>, public IInjectable {
public:
    // Set in the layout.
    std::function<std::pair<Level, int>()> which;   // difficulty and level number
    std::function<std::vector<int>()> posterNumbers;  // the collection of that difficulty
    // Optional: the file of the player's own picture the buttons are about instead, when not empty.
    std::function<std::string()> ownFile;
    NodeHandle notice;           // shown with the outcome, hidden by its close button
    Handle<TextLabel> noticeText;
    NodeHandle hideWhileNotice;  // optional: a panel the notice replaces

    void Construct(std::shared_ptr<IVibrationService> vibrationService) { _vibrationService = std::move(vibrationService); }
    void InjectFrom(Container& c) override;
    void Start() override;

    void Print();
    void SavePicture();
    void SavePoster();
    void CloseNotice();

private:
    void Show(const std::string& message);
    bool Own(OwnPicture& out);
    Handle<SoundPlayer> soundPlayer_;
    std::shared_ptr<IVibrationService> _vibrationService;
};
