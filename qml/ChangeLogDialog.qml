import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The change log of the program in the interface's language, newest version
// first. Opened by openAfterUpdate on the first start of a new version, it
// also says which version the program was updated to.
Dialog {
    id: change_log_dialog
    objectName: "changeLogDialog"
    title: qsTr("What's new")
    modal: true
    standardButtons: Dialog.Close
    padding: dp(12)

    // Whether the dialog tells of an update that just happened.
    property bool isAfterUpdate: false

    readonly property bool hasHistory: typeof versionHistory !== "undefined" && versionHistory !== null
    readonly property real dpRatio: typeof scaleController !== "undefined" && scaleController !== null
                                    ? scaleController.scaleRatioDp() : 1.0
    function dp(theLength) {
        return Math.round(theLength * dpRatio);
    }

    // The language controller's empty text changes with the language, so
    // that the log is read again in the new one.
    readonly property string historyText: {
        if (!hasHistory) {
            return "";
        }
        var aLanguages = typeof langController !== "undefined" ? langController : null;
        return versionHistory.getHistoryText(aLanguages) + (aLanguages !== null ? aLanguages.emptyString : "");
    }

    function openAfterUpdate() {
        isAfterUpdate = true;
        open();
    }
    function openLog() {
        isAfterUpdate = false;
        open();
    }

    font.pixelSize: dp(13)
    width: parent ? Math.min(parent.width - dp(32), dp(640)) : dp(640)
    height: parent ? Math.min(parent.height - dp(32), dp(560)) : dp(560)

    ColumnLayout {
        anchors.fill: parent
        spacing: change_log_dialog.dp(8)

        Label {
            objectName: "changeLogUpdated"
            visible: change_log_dialog.isAfterUpdate && change_log_dialog.hasHistory
            text: qsTr("The app has been updated to version") + " "
                  + (change_log_dialog.hasHistory ? versionHistory.unpackCurrentVersionNumber() : "")
            font.bold: true
            font.pixelSize: change_log_dialog.dp(15)
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        ScrollView {
            id: log_scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth

            Label {
                objectName: "changeLogText"
                width: log_scroll.availableWidth
                text: change_log_dialog.historyText
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                onLinkActivated: Qt.openUrlExternally(link)
            }
        }
    }
}
