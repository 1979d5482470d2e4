-- The heroes scene: the first upgrade.
return {
    { 5, "The higher a hero's level, the stronger the skill. Tap Upgrade!", 0, 8, 0, -190, 400, 0 },
    { 11, "node_colorbg_base+Node_1", 160, 84, 1, 75, -65, -1 },      -- the first hero's button
    { 9, 0 },                                                         -- hide the hint
    { 10, "DrowthDialog" },                                           -- wait for the dialog
    { 7, "Button_1", 220, 104, 1, 105, -65, -1 },                     -- the button that upgrades
    { 7, "SignDialog+Node_72", 80, 80, 1, 35, -65, -1 },              -- the close button
    { 10, "" },                                                       -- wait until it has closed
    { 11, "node_returnBtn_base+Button_1", 116, 122, 0, 62, 175, -1 }, -- the way back
    { 2, 1 },                                                         -- save and end
}
