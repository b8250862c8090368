import QtQuick 2.15
import Velk 1.0

// Mouse and wheel over the 3D view, handed to the item; the keys go to the
// item once the view was clicked.
MouseArea {
    id: view_mouse
    property Zelvora viewer
    property string mainAction: "rotate_orbit"

    acceptedButtons: Qt.AllButtons
    hoverEnabled: true

    function sourceOf(theMouse) {
        return theMouse.source === Qt.MouseEventNotSynthesized ? Zelvora.MouseSource_PreciseDevice
                                                               : Zelvora.MouseSource_Emulated;
    }

    onPressed: {
        viewer.forceActiveFocus();
        viewer.mouseQmlButtonPressed(Qt.point(mouse.x, mouse.y), mouse.buttons, mouse.modifiers, sourceOf(mouse),
                                     mainAction);
    }
    onReleased: viewer.mouseQmlButtonReleased(Qt.point(mouse.x, mouse.y), mouse.buttons, mouse.modifiers,
                                              sourceOf(mouse), mainAction)
    onPositionChanged: viewer.mouseQmlPositionChanged(Qt.point(mouse.x, mouse.y), mouse.buttons, mouse.modifiers,
                                                      sourceOf(mouse), mainAction, view_mouse)
    onWheel: {
        if (wheel.modifiers & Qt.ControlModifier) {
            viewer.updateQmlZRotation(wheel.angleDelta.y / 8 / 5 * Math.PI / 180);
        } else {
            viewer.updateQmlZoom(wheel.x, wheel.y, wheel.angleDelta.y / 8);
        }
    }
}
