-- The team dialog: goals and stamina.
return {
    { 10, "EmbattleDialog" },                   -- wait for the dialog
    { 5, "This is what you must collect to win.\nTap to go on.", 0, 8, 0, -150, 400, 0 },
    { 7, "yindao", 340, 135, 1, 165, -65, -1 }, -- the goals
    { 5, "Each battle costs\na little power.\nTap Begin!", 0, 8, 0, -210, 400, 0 },
    { 7, "anniu", 390, 116, 0, 200, 170, 0 },   -- the start button
    { 9, 0 },                                   -- hide the hint
    { 2, 0 },                                   -- save and start the next script
}
