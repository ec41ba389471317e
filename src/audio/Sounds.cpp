/*
 * Checks the list and the index before reading a clip id.
 */
#include "audio/Sounds.h"

int Sounds::operator[](Sound sound) const {
    const int i = static_cast<int>(sound);
    if (!clips_ || i < 0 || i >= static_cast<int>(clips_->size())) return -1;
    return (*clips_)[static_cast<size_t>(i)];
}
