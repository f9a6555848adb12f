#pragma once
#include "engine/render/RenderTarget.h"

#include <gtest/gtest.h>

namespace enginetest {

// How far two pictures of one size may be apart (channels R, G, B, A, each 0 to 255).
struct Tolerance {
    int channel = 8;         // a pixel agrees when no channel is further apart than this
    double edgeShare = 0.01; // share of pixels that may disagree (edges that fell a pixel apart)
    double mean = 1.5;       // mean channel difference (SDL rounds blends down a step or two, GL to nearest)
    int blockChannel = 4;    // the mean colours of every 8 x 8 block may be this far apart
};

// A squeezed frame: the software path draws it at 1:1 and stretches it once, GLES scales each picture,
// so edges land a row apart here and there (a strong edge a row off moves a block's mean by up to 32).
constexpr Tolerance kSqueezed{8, 0.05, 1.5, 24};

// The two backends' agreement by the tolerance, with the figures in the message either way.
::testing::AssertionResult imagesAgree(const engine::Image& a, const engine::Image& b,
                                       Tolerance tolerance = {});

} // namespace enginetest
