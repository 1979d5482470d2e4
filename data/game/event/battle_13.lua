-- Level 14: bombs on the board.
return {
    { 3, 1014, 7, 1 },                                   -- a replay skips to the end
    { 6, 1014 },                                         -- wait until level 14 is chosen
    { 5, "A keg blows up every piece within its reach. Tap it!", 0, 8, 90, -130, 400, 0 },
    { 11, "scene_1001+Node_26", 92, 82, 0, 45, 140, 0 }, -- the keg
    { 5, "A hero's skill can set it off. Follow the finger and watch!", 0, 8, 90, -75, 400, 0 },
    { 8 },                                               -- wait for a line
    { 9, 0 },                                            -- hide the hint
    { 2, 1 },                                            -- save and end
}
