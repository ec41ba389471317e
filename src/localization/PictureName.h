#pragma once
// A picture's name as the child reads it: the title of its level file, looked up in the "Game
// Names" table of the chosen language. Shown on the congratulation card and in the collection;
// anything that says or prints the name can call it too.
#include <string>

#include "model/Level.h"

// The name of picture `number` (1-based) of `level`; empty when its level file cannot be read.
std::string PictureName(Level level, int number);
// The same for a title already read from a level file.
std::string PictureNameOfTitle(const std::string& title);
