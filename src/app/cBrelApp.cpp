#include "app/cBrelApp.h"

#include "Tool/support/Assert.h"
#include "res/Accelerators.h"
#include "res/Resources.h"

cBrelApp g_App;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    RegisterResources(instance);
    return g_App.Start(instance, commandLine, showCommand);
}

cBrelApp::cBrelApp() = default;

cBrelApp::~cBrelApp() = default;

int cBrelApp::Run(int showCommand) {
    cBrelAppWindow::Register();
    cBrelMapWindow::Register();
    cBrelTileWindow::Register();
    cBrelMapThumbWindow::Register();
    const int width = GetSystemMetrics(SM_CXFULLSCREEN);
    const int height = GetSystemMetrics(SM_CYFULLSCREEN);
    // No menu handle: the class menu appears, but the size is computed as without a menu bar.
    if (!m_MainWindow.Create(0, "Zarn Map Editor", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, width, height,
                             nullptr, nullptr)) {
        TOOL_ASSERT(FALSE, "cBrelApp");
        // Nothing could end the message loop without a main window.
        return kNoMainWindow;
    }
    m_MainWindow.Show(showCommand);
    m_MainWindow.OpenCommandLineFiles();
    const HACCEL shortcuts = CreateMainAccelerators();
    const int result = MessageLoop(m_MainWindow.GetHandle(), shortcuts);
    DestroyAcceleratorTable(shortcuts);
    m_MainWindow.Destroy();
    return result;
}
