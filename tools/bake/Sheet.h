#pragma once

#include "bake/Job.h"
#include "bake/Pixels.h"

namespace quillmora::bake {

/// Pictures that share one image.
struct Sheet {
    struct Frame {
        std::string name;
        Bitmap bitmap;
    };

    /// Of the image and its index, without their suffixes.
    std::string name;
    /// In pixels, both ways.
    int largestSize = 2048;
    /// Pixels to the design unit.
    double density = 1;
    std::vector<Frame> frames;

    /// Packs the frames as tightly as it can; an error when they do not fit.
    void write(Job& job) const;
};

} // namespace quillmora::bake
