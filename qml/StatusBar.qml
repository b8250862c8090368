import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Velk 1.0

// The status bar: the file shown, and while a task runs its progress with
// the button that aborts it; the switch of the message log.
ToolBar {
    id: status_bar
    property Zelvora viewer
    property var window
    property bool isBusy: false
    property int progress: 0
    property string operation: ""

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6

        Label {
            objectName: "statusText"
            Layout.fillWidth: true
            elide: Text.ElideMiddle
            text: status_bar.isBusy ? status_bar.operation
                                    : (status_bar.viewer.openedFile.length > 0 ? status_bar.viewer.openedFile
                                                                                : qsTr("No file open"))
        }
        ProgressBar {
            objectName: "progressBar"
            visible: status_bar.isBusy
            from: 0
            to: 100
            value: status_bar.progress
            Layout.preferredWidth: 200
        }
        Label {
            visible: status_bar.isBusy
            text: status_bar.progress + " %"
        }
        Button {
            objectName: "abortButton"
            visible: status_bar.isBusy
            text: qsTr("Abort")
            onClicked: status_bar.viewer.OnProgressAbort()
        }
        ToolButton {
            objectName: "messagesButton"
            text: qsTr("Messages")
            checkable: true
            checked: status_bar.window.isMessagePanelShown
            onToggled: status_bar.window.isMessagePanelShown = checked
        }
    }
}
