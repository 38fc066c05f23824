// zarnmap makes no window, so the layer's Qt application runs on the offscreen platform: the
// program then works where no display exists (build servers, remote shells).
#pragma once

// Must run before the layer starts its application.
void PrepareHeadlessQt();
