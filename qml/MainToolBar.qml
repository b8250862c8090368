import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Velk 1.0

// The tool bar: files, the left button's action, fit and the usual views.
ToolBar {
    id: tool_bar
    property var window
    property Zelvora viewer

    RowLayout {
        anchors.fill: parent
        spacing: 2

        ToolButton {
            objectName: "toolOpen"
            text: qsTr("Open")
            onClicked: tool_bar.window.openFileDialog(false)
        }
        ToolButton {
            text: qsTr("Export")
            enabled: tool_bar.viewer.openedFile.length > 0
            onClicked: tool_bar.window.openExportDialog()
        }
        ToolSeparator {}

        ButtonGroup {
            id: action_group
        }
        Repeater {
            model: [
                { "action": "rotate_orbit", "name": qsTr("Rotate") },
                { "action": "pan", "name": qsTr("Pan") },
                { "action": "zoom", "name": qsTr("Zoom") },
                { "action": "rubber-band", "name": qsTr("Select area") }
            ]
            delegate: ToolButton {
                objectName: "tool_" + modelData.action
                text: modelData.name
                checkable: true
                checked: tool_bar.window.mainAction === modelData.action
                ButtonGroup.group: action_group
                onClicked: tool_bar.window.mainAction = modelData.action
            }
        }
        ToolSeparator {}

        Repeater {
            model: [
                { "name": qsTr("Fit"), "cmd": Zelvora.CmdId_CmdViewCameraAction_FitAll },
                { "name": qsTr("Axo"), "cmd": Zelvora.CmdId_CmdViewCameraAction_AxoRightProj },
                { "name": qsTr("Front"), "cmd": Zelvora.CmdId_CmdViewCameraAction_YnegProj },
                { "name": qsTr("Top"), "cmd": Zelvora.CmdId_CmdViewCameraAction_ZposProj },
                { "name": qsTr("Wireframe"), "cmd": Zelvora.CmdId_CmdDisplayMode_Wireframe }
            ]
            delegate: ToolButton {
                text: modelData.name
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: modelData.name + "  " + tool_bar.viewer.zelHotKey(modelData.cmd)
                onClicked: tool_bar.window.runCommand(modelData.cmd)
            }
        }
        ToolSeparator {}
        ToolButton {
            objectName: "toolClipping"
            text: qsTr("Clipping")
            checkable: true
            checked: tool_bar.window.isClippingBarShown
            onToggled: tool_bar.window.isClippingBarShown = checked
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
