import QtQuick 2.15
import QtQuick.Controls 2.15

// The viewer's statistics as the last frame counted them: frame time, the
// scene's groups, parts, faces and triangles, and the memory in use.
Dialog {
    id: stats_dialog
    objectName: "statisticsDialog"
    property string report: ""
    title: qsTr("Viewer statistics")
    modal: false
    standardButtons: Dialog.Close

    ScrollView {
        anchors.fill: parent
        implicitWidth: Math.min(report_text.implicitWidth, 560)
        implicitHeight: Math.min(report_text.implicitHeight, 360)
        Label {
            id: report_text
            objectName: "statisticsText"
            text: stats_dialog.report
            textFormat: Text.PlainText
            font.family: "monospace"
        }
    }
}
