-- Level 1: the first line, the steps and the goal.
return {
    { 3, 1001, 8, 1 },                                          -- a replay skips to the end
    { 5, "Draw a line through three or more pieces of one colour!", 0, 1, 90, 150, 400, 0 },
    { 11, "scene_1001+Node_22", 320, 150, 5, 150, -60, -2 },    -- the guided line
    { 8 },                                                      -- wait for a line
    { 9, 1 },                                                   -- hide the mask
    { 5, "Every line costs a step.\nTap to go on.", 0, 8, 70, 250, 400, 0 },
    { 11, "node_moves_base+Sprite_1", 80, 80, 1, 40, -55, -1 }, -- the steps left
    { 5, "Collect three more green pieces, and the level is yours!", 5, 8, 70, 125, 400, 0 },
    { 2, 1 },                                                   -- save and end
}
