import QtQuick 2.15
import QtQuick.Window 2.15
import Velk 1.0

// The application item in a window that ends the event loop by itself with
// 100 plus one bit for each option service start-up did not publish.
Window {
    width: 320
    height: 240

    Zelvora {
        objectName: "zelvora"
        anchors.fill: parent
    }

    // the types QML declares placeholders of
    OptionListModel { id: placeholder_options }
    VersionHistory { id: placeholder_history }
    ScaleController { id: placeholder_scale }

    function found(theCheck) {
        try {
            return theCheck()
        } catch (theError) {
            return false
        }
    }

    Timer {
        running: true
        interval: 100
        onTriggered: {
            var aCode = 100
            if (!found(function() { return mainOptionsModel.rowCount() > 0 })) aCode += 1
            if (!found(function() { return visOptionsModel.rowCount() > 0 })) aCode += 2
            if (!found(function() { return importExportOptionsModel.rowCount() > 0 })) aCode += 4
            if (!found(function() { return langController.emptyString === "" })) aCode += 8
            if (!found(function() { return versionHistory.currentVersion > 0 })) aCode += 16
            if (!found(function() { return scaleController.scaleRatio() > 0 })) aCode += 32
            if (!found(function() { return TheToolbarIconTheme === "white" })) aCode += 64
            Qt.exit(aCode)
        }
    }
}
