#pragma once
// The card a picture of one's own opens from the corner button of its block on the My pictures
// page: its name, Print (its worksheet) and Save picture (through KeepButtons, which says where
// the file went), and Delete, which asks first and then removes the file and its marks in the
// save. A file that cannot be played gets no card: the game never deletes what it cannot read
// (it may be a teacher's file with one typo).
#include <functional>
#include <memory>
#include <string>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "platform/BackTarget.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"

class KeepButtons;
class Node;
class TextLabel;

class OwnPictureMenu : public ComponentT<OwnPictureMenu>, public IInjectable, public IBackClosable {
public:
    // Set in the layout.
    Node* menu = nullptr;          // the card with the name and the buttons
    Node* question = nullptr;      // "Delete ...?" with its two answers
    TextLabel* nameText = nullptr;
    TextLabel* questionText = nullptr;
    KeepButtons* keep = nullptr;   // Print and Save picture; its ownFile is File()
    std::function<void()> onDeleted;  // the page lists the pictures again

    void Construct(std::shared_ptr<IVibrationService> v) { _vibrationService = std::move(v); }
    void InjectFrom(Container& c) override;
    void Start() override;

    // The corner button of a playable picture's block.
    void Open(const std::string& file, const std::string& title);
    void AskDelete();
    void Delete();       // "Delete" in the question
    void KeepPicture();  // "Keep", or Back while it asks
    void Close();
    const std::string& File() const { return file_; }

    bool BackIsOpen() const override;
    void BackClose() override;

private:
    void Feedback();
    std::string file_, title_;
    Handle<SoundPlayer> soundPlayer_;
    std::shared_ptr<IVibrationService> _vibrationService;
};
