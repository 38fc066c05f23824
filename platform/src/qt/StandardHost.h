// The standard hosts of windows: a Qt main window for a top-level window (menu bar, client
// area, scroll bars), an MDI sub-window for a child with a caption, a plain frame for other
// children.
#pragma once

#include "qt/QtHost.h"

#include <QPointer>

class QMainWindow;
class QMdiSubWindow;

namespace platform {

class ScrollFrame;
struct ClientPlace;

class StandardHost : public QtHost {
public:
    explicit StandardHost(Window& window);

    void UpdateGeometry() override;
    void UpdateVisibility() override;
    void UpdateTitle() override;
    void UpdateScrollBars() override;
    void UpdateMenu() override;
    void UpdateEnabled() override;
    void UpdateAcceptFiles() override;
    void UpdateCursor(ULONG_PTR number) override;
    bool ClientPixels(PixelImage* out) override;
    void ShowPixels(const RECT* area) override;
    void DrawClientPixels(const RECT& area, const BandDrawer& draw) override;
    void ShowState(int command) override;
    int ShownState() const override;
    void GrabMouse(bool grab) override;
    void TakeFocus() override;
    bool HasFocus() const override;
    void Detach() override;

    QWidget* ClientWidget() const override;
    QMdiArea* ChildArea() const override;
    QWidget* OuterWidget() const override { return outer_; }
    QScrollBar* StandardBar(int bar) const override;

    // The outer widget was moved or resized; reported to the window when the user did it.
    void OnOuterChanged();

private:
    void MakeTopLevel();
    void MakeCaptionedChild(QtHost& parent);
    void MakePlainChild(QtHost& parent);
    bool PlacedByQt() const;
    bool CoversWorkArea() const;
    RECT OuterFromClientFrame() const;
    ClientPlace Place() const;

    Window& window_;
    QPointer<QWidget> outer_;
    QPointer<ScrollFrame> frame_;
    QMainWindow* main_ = nullptr;
    QMdiSubWindow* sub_ = nullptr;
    bool syncing_ = false;
};

}  // namespace platform
