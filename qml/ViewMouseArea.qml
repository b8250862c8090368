import QtQuick 2.15
import Velk 1.0

// Mouse and wheel over the part of the window that shows the 3D view,
// handed to the item in its own coordinates; a press gives the keys to
// keyTarget.
MouseArea {
    id: view_mouse
    property Zelvora viewer
    property Item keyTarget
    property string mainAction: "rotate_orbit"

    acceptedButtons: Qt.AllButtons
    hoverEnabled: true

    function sourceOf(theMouse) {
        return theMouse.source === Qt.MouseEventNotSynthesized ? Zelvora.MouseSource_PreciseDevice
                                                               : Zelvora.MouseSource_Emulated;
    }

    // A point of this area in the item's coordinates.
    function viewPoint(theX, theY) {
        var aPoint = mapToItem(viewer, theX, theY);
        return Qt.point(Math.round(aPoint.x), Math.round(aPoint.y));
    }

    onPressed: {
        if (keyTarget !== null) {
            keyTarget.forceActiveFocus();
        }
        viewer.mouseQmlButtonPressed(viewPoint(mouse.x, mouse.y), mouse.buttons, mouse.modifiers, sourceOf(mouse),
                                     mainAction);
    }
    onReleased: viewer.mouseQmlButtonReleased(viewPoint(mouse.x, mouse.y), mouse.buttons, mouse.modifiers,
                                              sourceOf(mouse), mainAction)
    onPositionChanged: viewer.mouseQmlPositionChanged(viewPoint(mouse.x, mouse.y), mouse.buttons, mouse.modifiers,
                                                      sourceOf(mouse), mainAction, view_mouse)
    onWheel: {
        if (wheel.modifiers & Qt.ControlModifier) {
            viewer.updateQmlZRotation(wheel.angleDelta.y / 8 / 5 * Math.PI / 180);
        } else {
            var aPoint = viewPoint(wheel.x, wheel.y);
            viewer.updateQmlZoom(aPoint.x, aPoint.y, wheel.angleDelta.y / 8);
        }
    }
}
