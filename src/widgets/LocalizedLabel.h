#pragma once
// Keeps a label in the interface language: reads its text from a localization table when it
// starts and again after every language change. Used for the fixed texts of the field's
// widgets (popup messages, the set-colour caption).
#include <string>

#include "platform/Component.h"

class LocalizedLabel : public ComponentT<LocalizedLabel> {
public:
    std::string table;  // set in the scene
    std::string key;

    void Refresh();
    void Start() override;
    void OnDestroy() override;

private:
    Routine RefreshWhenReady();
};
