/*
 * Turns a composition into child line nodes of a host node. One entry point reads the picture from
 * its level file and hands it to the other, which clears the host, derives a scale from the host's
 * width and the difficulty's coordinate range, and builds the lines.
 */
#include "menus/PictureThumbnail.h"

#include "content/CompositionsLoader.h"
#include "drawing/Palette.h"
#include "model/Difficulties.h"
#include "platform/LineRenderer.h"
#include "platform/Node.h"

bool PictureThumbnail::Draw(Node* host, Level level, int number) {
    if (!host) return false;
    for (Node* child : host->Children()) Node::Destroy(child);
    CompositionsLoader loader;
    auto picture = loader.LoadLevelFromJSON2(level, number);
    if (!picture) return false;
    Draw(host, level, *picture);
    return true;
}

void PictureThumbnail::Draw(Node* host, Level level, const Composition& picture) {
    if (!host) return;
    for (Node* child : host->Children()) Node::Destroy(child);
    // Easy and Medium start at 0, Hard is centred on its origin.
    const DifficultyRow& paper = DifficultyOf(level);
    const auto range = static_cast<float>(paper.Span());
    // Halved as a float so an odd sum keeps its half: lowest 0 and highest 9 give 4.5.
    const float centre = static_cast<float>(paper.lowest + paper.highest) / 2;
    const float unit = host->Size().x * kSpan / range;
    for (const Figure& figure : picture) {
        // The remainder keeps the index within 0..6, so 8 picks entry 1.
        const PaletteColor c = kDrawingPalette[static_cast<size_t>(figure.colorIndex) % 7];
        Material material;
        material.color = Color{c.r, c.g, c.b, 255};
        for (const Line& line : figure.lines) {
            auto* lr = host->AddChild("Line")->AddComponent<LineRenderer>();
            lr->useWorldSpace = false;
            lr->widthMultiplier = kLineWidth;
            lr->SetMaterial(material);
            // Both axes use the unit taken from the width, so the picture keeps its proportions.
            lr->SetPositions({{(line.pointA.x - centre) * unit, (line.pointA.y - centre) * unit, 0},
                              {(line.pointB.x - centre) * unit, (line.pointB.y - centre) * unit, 0}});
        }
    }
}
