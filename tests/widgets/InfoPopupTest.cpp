#include <gtest/gtest.h>

#include "layouts/FieldWidgetsLayout.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "widgets/PopupAction.h"
#include "widgets/PopupView.h"
#include "WidgetScene.h"

namespace {
// Stands in for the field's touch surface under the popup.
struct FieldSurface : ComponentT<FieldSurface>, IPointerHandler {
    int downs = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
};

struct InfoPopupTest : WidgetScene {
    PopupAction* action = nullptr;
    FieldSurface* field = nullptr;

    void SetUp() override {
        WidgetScene::SetUp();
        Node* surface = canvas->AddChild("Field");
        surface->SetSize({768, 700});
        field = surface->AddComponent<FieldSurface>();
        action = field_widgets::BuildInfoPopup(canvas);
        // The template gets its vibration service before Generate makes the copy from it.
        action->_popupTemplate->GetComponent<PopupView>()->Construct(vibration);
        Frames();
        action->Generate();  // the drawing engine does this when it starts
        // View and Popup dereference the copy unchecked; a fatal failure in SetUp keeps the test
        // body from running.
        ASSERT_NE(action->_popup.Get(), nullptr);
    }
    PopupView& View() { return *action->_popup.Get(); }
    Node* Popup() { return action->_popupObject.Get(); }
    // Index of the one visible message, -1 when none or several are.
    int VisibleMessage() {
        int visible = -1, count = 0;
        for (size_t i = 0; i < View()._descriptions.size(); ++i)
            if (View()._descriptions[i]->ActiveSelf()) { visible = static_cast<int>(i); ++count; }
        return count == 1 ? visible : -1;
    }
    // Sends raw pixel positions instead of naming a node, so input routing decides whether the
    // popup or the field gets the tap.
    void TapFieldAt(Vector2 px) {
        Pointer(InputEvent::Type::Down, px);
        Pointer(InputEvent::Type::Up, px);
    }
    Vector2 FieldPoint() { return world.ScreenPointOf(field->GetNode()); }
};
}  // namespace

TEST_F(InfoPopupTest, WrongColourOpensMessageZeroAndBlocksTheField) {
    EXPECT_FALSE(Popup()->ActiveSelf());
    action->WrongColorShow();
    EXPECT_FALSE(state->IsPointerAllow());
    EXPECT_TRUE(View().Ishowing());
    EXPECT_TRUE(Popup()->ActiveInHierarchy());
    EXPECT_EQ(VisibleMessage(), 0);
    EXPECT_EQ(vibration->calls, std::vector<std::string>{"ThreeShortsVibrate"});
    // Long enough for the card to finish growing.
    Seconds(1);
    EXPECT_NEAR(View()._card->LocalScale().x, 1, 1e-4f);
    TapFieldAt(FieldPoint());
    EXPECT_EQ(field->downs, 0);  // the shade takes the tap

    // A second wrong-colour press: still open on message 0, and a second refusal buzz.
    action->WrongColorShow();
    EXPECT_EQ(VisibleMessage(), 0);
    EXPECT_TRUE(View().Ishowing());
    EXPECT_EQ(vibration->calls, (std::vector<std::string>{"ThreeShortsVibrate", "ThreeShortsVibrate"}));
}

TEST_F(InfoPopupTest, WrongCoordinatesShowsMessageOneOnlyWhenClosed) {
    action->WrongColorShow();
    action->WrongCoordinates();
    EXPECT_EQ(VisibleMessage(), 0);
    // The second call is dropped whole while a message is open: the text stays and there is no
    // second buzz. A repeated wrong colour, by contrast, does buzz again.
    EXPECT_EQ(vibration->calls.size(), 1u);

    Seconds(1);
    Tap("PopupCloseButton");
    Seconds(1);
    action->WrongCoordinates();
    EXPECT_EQ(VisibleMessage(), 1);
    EXPECT_TRUE(View().Ishowing());
}

TEST_F(InfoPopupTest, CloseButtonGivesTheFieldBackAtOnceAndShrinksThePopupAway) {
    action->WrongColorShow();
    Seconds(1);
    vibration->calls.clear();
    Tap("PopupCloseButton");
    EXPECT_TRUE(state->IsPointerAllow());
    EXPECT_FALSE(View().Ishowing());
    EXPECT_EQ(vibration->calls, std::vector<std::string>{"ShortVibrate"});
    // While it is still shrinking, a tap on the field (here above the card) reaches the field.
    ASSERT_TRUE(Popup()->ActiveSelf());
    TapFieldAt(FieldPoint() + Vector2{0, 470});
    EXPECT_EQ(field->downs, 1);
    Seconds(1);
    EXPECT_FALSE(Popup()->ActiveSelf());
    EXPECT_NEAR(View()._card->LocalScale().x, 0, 1e-4f);
}

TEST_F(InfoPopupTest, ReopeningWhileItShrinksKeepsItOpen) {
    action->WrongColorShow();
    Seconds(1);
    Tap("PopupCloseButton");
    action->WrongColorShow();
    // Gives the interrupted shrink time to run out. If it were still pending, it would hide the
    // popup that was just reopened.
    Seconds(1);
    EXPECT_TRUE(Popup()->ActiveSelf());
    EXPECT_NEAR(View()._card->LocalScale().x, 1, 1e-4f);
    EXPECT_FALSE(state->IsPointerAllow());
}

TEST_F(InfoPopupTest, TheCopyUsesItsOwnMessagesAndButtonsNotTheTemplates) {
    Node* templ = action->_popupTemplate.Get();
    action->WrongColorShow();
    // References inside the copy must point at its own children. One still aimed at the template
    // would switch messages or buttons on a node that stays inactive.
    for (auto& d : View()._descriptions) EXPECT_TRUE(Popup()->IsAncestorOf(d.Get()));
    for (auto& b : View()._closeButtons) EXPECT_TRUE(Popup()->IsAncestorOf(b->GetNode()));
    EXPECT_TRUE(Popup()->IsAncestorOf(View()._card.Get()));
    EXPECT_FALSE(templ->ActiveSelf());
}
