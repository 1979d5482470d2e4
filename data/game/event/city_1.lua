-- The team dialog: goals and stamina.
return {
    { 10, "EmbattleDialog" },                   -- wait for the dialog
    { 5, "Collect these to win.\nTap to go on.", 0, 8, 90, -105, 400, 0 },
    { 7, "yindao", 340, 135, 1, 170, -65, -1 }, -- the goals
    { 5, "A battle costs a little\npower. Tap Begin!", 0, 8, 90, -190, 400, 0 },
    { 7, "anniu", 465, 130, 0, 233, 200, 0 },   -- the start button
    { 9, 0 },                                   -- hide the hint
    { 2, 0 },                                   -- save and start the next script
}
