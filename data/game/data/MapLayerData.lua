-- The kinds of node on a page of the world map, from back to front.
return {
    [1] = { level = 1, name = "ImagestaicCloud", isClick = 0, isScale = 0, otherEffect = 0,
            mindt = 0.2, maxdt = 1.4, Xmindt = 0.2, Xmaxdt = 1.3, num = 1 },
    [2] = { level = 2, name = "ImagemoveCloudB", isClick = 0, isScale = 0, otherEffect = 1,
            mindt = 0.1, maxdt = 1, Xmindt = 0.1, Xmaxdt = 1, num = 1 },
    [3] = { level = 3, name = "Imageisland", isClick = 0, isScale = 1, otherEffect = 0,
            mindt = 0.2, maxdt = 1.3, Xmindt = 0.2, Xmaxdt = 1.4, num = 1 },
    [4] = { level = 4, name = "Imagetree", isClick = 0, isScale = 1, otherEffect = 0,
            mindt = 0.2, maxdt = 1.4, Xmindt = 0.2, Xmaxdt = 1.3, num = 1 },
    [5] = { level = 5, name = "button", isClick = 1, isScale = 0, otherEffect = 0,
            mindt = 0.2, maxdt = 1.4, Xmindt = 0.2, Xmaxdt = 1.3, num = 1 },
    [6] = { level = 6, name = "ImagemoveCloud", isClick = 0, isScale = 0, otherEffect = 1,
            mindt = 0.5, maxdt = 1, Xmindt = 0.5, Xmaxdt = 1, num = 1 },
    [7] = { level = 7, name = "ImagemaskCloud", isClick = 0, isScale = 1, otherEffect = 0,
            mindt = 1, maxdt = 1.3, Xmindt = 1, Xmaxdt = 1.1, num = 1 },
}
