-- The segments of the scrolling map: how far their islands are pulled apart, and each is lowered.
return {
    [1] = { offset = { 50, 195, 135, 138, 0, 0, 0 }, mapOffset = 50 },
    [2] = { offset = { 50, 155, 135, 130, 0, 0, 0 }, mapOffset = 140 },
    [3] = { offset = { 50, 120, 120, 130, 0, 0, 0 }, mapOffset = 290 },
    [4] = { offset = { 50, 120, 135, 140, 0, 0, 0 }, mapOffset = 430 },
    [5] = { offset = { 50, 123, 120, 125, 0, 0, 0 }, mapOffset = 570 },
    [6] = { offset = { 50, 220, 190, 0, 0, 0, 0 }, mapOffset = 720 },
    [7] = { offset = { 50, 140, 130, 125, 0, 0, 0 }, mapOffset = 850 },
    [8] = { offset = { 50, 150, 165, 0, 0, 0, 0 }, mapOffset = 1030 },
    [9] = { offset = { 50, 150, 130, 137, 0, 0, 0 }, mapOffset = 1170 },
    [10] = { offset = { 50, 170, 165, 0, 0, 0, 0 }, mapOffset = 1360 },
    [11] = { offset = { 50, 240, 213, 0, 0, 0, 0 }, mapOffset = 1500 },
    [12] = { offset = { 50, 185, 185, 0, 0, 0, 0 }, mapOffset = 1680 },
    [13] = { offset = { 50, 195, 135, 138, 0, 0, 0 }, mapOffset = 1800 },
    [14] = { offset = { 50, 155, 135, 130, 0, 0, 0 }, mapOffset = 1890 },
    [15] = { offset = { 50, 120, 120, 130, 0, 0, 0 }, mapOffset = 2030 },
}
