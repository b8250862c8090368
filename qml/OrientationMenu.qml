import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import Velk 1.0

// The standard projections and the quarter rolls of the camera, each a
// command of the item's table, with its hot key after the text.
FittedMenu {
    id: orientation_menu
    property Zelvora viewer
    title: qsTr("&Orientation")

    signal orientationChosen(int theCmdId)

    Instantiator {
        model: [
            { "name": qsTr("Axonometric, left"), "cmd": Zelvora.CmdId_CmdViewCameraAction_AxoLeftProj },
            { "name": qsTr("Axonometric, right"), "cmd": Zelvora.CmdId_CmdViewCameraAction_AxoRightProj },
            { "name": qsTr("Front"), "cmd": Zelvora.CmdId_CmdViewCameraAction_YnegProj },
            { "name": qsTr("Back"), "cmd": Zelvora.CmdId_CmdViewCameraAction_YposProj },
            { "name": qsTr("Left"), "cmd": Zelvora.CmdId_CmdViewCameraAction_XnegProj },
            { "name": qsTr("Right"), "cmd": Zelvora.CmdId_CmdViewCameraAction_XposProj },
            { "name": qsTr("Top"), "cmd": Zelvora.CmdId_CmdViewCameraAction_ZposProj },
            { "name": qsTr("Bottom"), "cmd": Zelvora.CmdId_CmdViewCameraAction_ZnegProj },
            { "name": qsTr("Roll 90° clockwise"), "cmd": Zelvora.CmdId_CmdViewCameraAction_Roll90CW },
            { "name": qsTr("Roll 90° counter-clockwise"), "cmd": Zelvora.CmdId_CmdViewCameraAction_Roll90CCW }
        ]
        delegate: MenuItem {
            readonly property string hotKey: orientation_menu.viewer !== null ? orientation_menu.viewer.zelHotKey(modelData.cmd) : ""
            text: hotKey.length > 0 ? modelData.name + "  (" + hotKey + ")" : modelData.name
            onTriggered: orientation_menu.orientationChosen(modelData.cmd)
        }
        onObjectAdded: orientation_menu.insertItem(index, object)
        onObjectRemoved: orientation_menu.removeItem(object)
    }
}
