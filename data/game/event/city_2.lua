-- The team dialog of level 2: monsters as a goal.
return {
    { 6, 1002 },                                -- wait until level 2 is chosen
    { 10, "EmbattleDialog" },                   -- wait for the dialog
    { 5, "Monsters ahead! Defeat them to win. Tap to go on.", 0, 8, 90, -120, 400, 0 },
    { 7, "yindao", 340, 135, 1, 170, -70, -1 }, -- the goals
    { 9, 0 },                                   -- hide the hint
    { 2, 0 },                                   -- save and start the next script
}
