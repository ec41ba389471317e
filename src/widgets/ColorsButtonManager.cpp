/*
 * Only the last character counts: "Button_12" gives 2, and an empty name -1.
 */
#include "widgets/ColorsButtonManager.h"

int ColorsButtonManager::idFromName(const std::string& name) {
    if (name.empty()) return -1;
    const char last = name.back();
    return last >= '0' && last <= '9' ? last - '0' : -1;
}
