// Window timers: WM_TIMER for the window with the timer's identifier, after the posted messages
// and the paints, one at a time however many periods pass, and none once the timer is killed
// or its window is gone.
#include "WindowFixture.h"

#include <QTest>

namespace {

class TimerTest : public WindowTest {
protected:
    // Lets the host's clock run for `periods` periods of 5 ms.
    static void LetPeriodsPass(int periods) { QTest::qWait(5 * periods); }

    // The messages the queue hands out now, without waiting.
    static std::vector<MSG> Waiting() {
        std::vector<MSG> taken;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            taken.push_back(msg);
            DispatchMessageA(&msg);
        }
        return taken;
    }
};

TEST_F(TimerTest, DueTimerComesOnceAfterPostedMessagesWithItsIdentifier) {
    HWND window = CreateTopLevel(100, 100);
    Waiting();
    ASSERT_EQ(SetTimer(window, 7, 5, nullptr), 7u);
    LetPeriodsPass(6);
    ASSERT_TRUE(PostMessageA(window, WM_USER, 0, 0));
    const std::vector<MSG> taken = Waiting();
    ASSERT_EQ(taken.size(), 2u) << "one WM_TIMER however many periods passed";
    EXPECT_EQ(taken[0].message, static_cast<UINT>(WM_USER));
    EXPECT_EQ(taken[1].message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(taken[1].hwnd, window);
    EXPECT_EQ(taken[1].wParam, 7u);
    ASSERT_EQ(Messages(WM_TIMER, window).size(), 1u);
    LetPeriodsPass(6);
    EXPECT_EQ(Waiting().size(), 1u) << "and again after the next period";
}

TEST_F(TimerTest, KilledTimerOrGoneWindowGivesNoMoreTimerMessages) {
    HWND window = CreateTopLevel(100, 100);
    HWND other = CreateTopLevel(100, 100);
    Waiting();
    ASSERT_NE(SetTimer(window, 1, 5, nullptr), 0u);
    ASSERT_NE(SetTimer(other, 1, 5, nullptr), 0u);
    LetPeriodsPass(2);
    EXPECT_TRUE(KillTimer(window, 1));
    EXPECT_FALSE(KillTimer(window, 1)) << "killed already";
    DestroyWindow(other);
    LetPeriodsPass(4);
    for (const MSG& msg : Waiting()) EXPECT_NE(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_FALSE(KillTimer(other, 1)) << "the window's timers went with it";
    EXPECT_EQ(SetTimer(window, 1, 5, reinterpret_cast<TIMERPROC>(1)), 0u) << "no timer procedures";
}

}  // namespace
