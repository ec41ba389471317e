#pragma once
// How the field's scale coefficient follows the canvas height.
enum class ScaleDependense { Linear = 0, Power = 1 };
