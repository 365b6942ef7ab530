#pragma once
// The compiled-in pictures (image library, banners, icons) live in a static library, so the
// program registers them once before anything loads them.

void InitTavrinoResources();
