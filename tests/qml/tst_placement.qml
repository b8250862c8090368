import QtQuick 2.15
import QtTest 1.15
import Velk 1.0

// "rootWindowPlacement" as the window drives it, and what it stores.
TestCase {
    name: "WindowPlacement"

    function cleanup() {
        rootWindowPlacement.updateLastVisibility(2);
    }

    function startAt(theX, theY, theWidth, theHeight) {
        rootWindowPlacement.updateLastVisibility(2);
        rootWindowPlacement.updateLastX(theX);
        rootWindowPlacement.updateLastY(theY);
        rootWindowPlacement.updateLastWidth(theWidth);
        rootWindowPlacement.updateLastHeight(theHeight);
        rootWindowPlacement.updateWindowed();
    }

    function test_widthKeepsTheLeftEdge() {
        startAt(100, 60, 500, 300);
        rootWindowPlacement.updateLastWidth(800);
        rootWindowPlacement.updateWindowed();
        var aRect = rootWindowPlacement.windowed();
        compare(aRect.x, 100);
        compare(aRect.width, 800);
    }

    function test_maximizeThenCloseStoresTheEarlierRectangle() {
        startAt(40, 30, 640, 480);
        rootWindowPlacement.updateLastX(120);
        rootWindowPlacement.updateLastY(90);
        // Maximizing: the geometry comes first, then the visibility.
        rootWindowPlacement.updateLastX(0);
        rootWindowPlacement.updateLastY(0);
        rootWindowPlacement.updateLastWidth(1280);
        rootWindowPlacement.updateLastHeight(1024);
        rootWindowPlacement.updateLastVisibility(4);
        rootWindowPlacement.updateWindowed();
        var aRect = rootWindowPlacement.windowed();
        compare(Qt.rect(aRect.x, aRect.y, aRect.width, aRect.height), Qt.rect(120, 90, 640, 480));
    }

    // What the window saves on closing is read back by the next start as a
    // rectangle, not as text or floating-point numbers.
    function test_savedRectangleIsReadBackAsOne() {
        startAt(70, 80, 600, 400);
        persistentSettings.setValue(PersistentSettings.Storage_Local, "windowPosition", rootWindowPlacement.windowed());
        verify(testProbe.isStoredRect("windowPosition"));
        var aNext = testProbe.nextStartRect();
        compare(Qt.rect(aNext.x, aNext.y, aNext.width, aNext.height), Qt.rect(70, 80, 600, 400));
    }
}
