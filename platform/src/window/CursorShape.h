// What the window core asks of the Qt side for SetCursor: one system cursor over the whole
// application, or none, which gives every widget its own cursor back.
#pragma once

namespace platform {

// `systemNumber` is the cursor's number (32512 the arrow, 32649 the hand, ...); the arrow,
// 0 and numbers without a shape of their own remove the application's cursor.
void ShowCursorShape(int systemNumber);

}  // namespace platform
