#include "widgets/LocalizedLabel.h"

#include "localization/LocalizationManager.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

void LocalizedLabel::Refresh() {
    if (TextLabel* label = GetNode()->GetComponent<TextLabel>())
        label->SetText(LocalizationManager::GetLocalizedString(table, key));
}

void LocalizedLabel::Start() {
    Refresh();
    LocalizationManager::OnLanguageChanged.Subscribe(this, [this] { Refresh(); });
}

void LocalizedLabel::OnDestroy() { LocalizationManager::OnLanguageChanged.UnsubscribeAll(this); }
