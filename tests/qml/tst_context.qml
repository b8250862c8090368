import QtQuick 2.15
import QtTest 1.15
import Velk 1.0

// The root-context properties start-up publishes, as QML sees them.
TestCase {
    name: "RootContext"

    function test_flags_data() {
        return [
            { tag: "HAVE_BULLET", value: HAVE_BULLET, expected: 1 },
            { tag: "HAVE_OPENAL", value: HAVE_OPENAL, expected: 0 },
            { tag: "HAVE_FFMPEG", value: HAVE_FFMPEG, expected: 0 },
            { tag: "HAVE_QRVJT", value: HAVE_QRVJT, expected: 1 },
            { tag: "HAVE_QRVTAVRIX", value: HAVE_QRVTAVRIX, expected: 1 },
            { tag: "ZELV_ANIM", value: ZELV_ANIM, expected: 0 },
            { tag: "HAVE_QRVPOINTCLOUD", value: HAVE_QRVPOINTCLOUD, expected: 0 },
            { tag: "HAVE_QRVVOLUMERENDER", value: HAVE_QRVVOLUMERENDER, expected: 0 },
            { tag: "HAVE_QRVDXF", value: HAVE_QRVDXF, expected: 1 },
            { tag: "HAVE_QRVXT", value: HAVE_QRVXT, expected: 1 },
            { tag: "HAVE_QRVACIS", value: HAVE_QRVACIS, expected: 1 },
            { tag: "HAVE_QRVIFC", value: HAVE_QRVIFC, expected: 0 },
            { tag: "HAVE_ASSIMP", value: HAVE_ASSIMP, expected: 1 },
            { tag: "HAVE_OPENNURBS", value: HAVE_OPENNURBS, expected: 1 },
            { tag: "HAVE_FBXSDK", value: HAVE_FBXSDK, expected: 0 },
            { tag: "HAVE_VTK", value: HAVE_VTK, expected: 0 }
        ];
    }
    function test_flags(data) {
        compare(typeof data.value, "number");
        compare(data.value, data.expected);
    }

    function test_texts_data() {
        return [
            { tag: "product", value: ZELVORA_PRODUCT, pattern: /^Zelvora$/ },
            { tag: "company", value: ZELVORA_COMPANY, pattern: /^QUORVANE SAS$/ },
            { tag: "build mode of a release", value: ZELV_BUILD_MODE, pattern: /^$/ },
            { tag: "application", value: TheVersionOfApp, pattern: /^1\.4$/ },
            { tag: "Qt", value: TheVersionOfQt, pattern: /^5\.\d+\.\d+$/ },
            { tag: "FreeType", value: TheVersionOfFreeType, pattern: /^2\.\d+\.\d+$/ },
            { tag: "Bullet", value: TheVersionOfBullet, pattern: /^\d+\.\d\d$/ },
            { tag: "Assimp", value: TheVersionOfAssimp, pattern: /^\d+\.\d+$/ },
            { tag: "RPly", value: TheVersionOfRPly, pattern: /^RPly 1\.1\.4$/ },
            { tag: "FreeImage", value: TheVersionOfFreeImage, pattern: /^3\.17$/ },
            { tag: "OpenNurbs", value: TheVersionOfOpenNurbs, pattern: /^6\.1$/ }
        ];
    }
    function test_texts(data) {
        compare(typeof data.value, "string");
        verify(data.pattern.test(data.value), data.tag + ": '" + data.value + "'");
    }

    // The fixed texts of an old release are not what the program runs on.
    function test_versionsAreNotTheOldFixedTexts() {
        verify(TheVersionOfQt !== "5.9.7");
        verify(TheVersionOfFreeType !== "2.7.1");
        verify(TheVersionOfBullet !== "2.89");
    }

    function test_objects_data() {
        return [
            { tag: "TreeModel", value: TreeModel },
            { tag: "TreeItemModel", value: TreeItemModel },
            { tag: "TreeSelectionModel", value: TreeSelectionModel },
            { tag: "DisplayModel", value: DisplayModel },
            { tag: "messageModel", value: messageModel },
            { tag: "storageData", value: storageData },
            { tag: "fileFormatModel", value: fileFormatModel },
            { tag: "filePropertiesModel", value: filePropertiesModel },
            { tag: "persistentSettings", value: persistentSettings },
            { tag: "rootWindowPlacement", value: rootWindowPlacement }
        ];
    }
    function test_objects(data) {
        compare(typeof data.value, "object");
        verify(data.value !== null, data.tag);
    }

    function test_treeModelUnderTwoNames() {
        verify(TreeModel === TreeItemModel);
        verify(TreeSelectionModel.model === TreeModel);
    }

    function test_enumerationsOfTheRegisteredTypes() {
        compare(PersistentSettings.Storage_Local, 1);
        compare(FileFormatModel.Export, 2);
        compare(Zelvora.CmdId_CmdViewCameraAction_FitAll, 12);
        compare(Zelvora.CmdId_NB, 55);
        compare(Zelvora.ActiveAction_INACTIVE, -1);
        compare(Zelvora.MouseSource_PreciseDevice, 1);
    }
}
