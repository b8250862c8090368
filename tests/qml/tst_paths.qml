import QtQuick 2.15
import QtTest 1.15
import "qrc:///Paths.js" as Paths

// Paths of dropped and chosen files.
TestCase {
    name: "Paths"

    function test_localPath_data() {
        return [
            { tag: "plain file URL", url: "file:///tmp/a.stl", path: "/tmp/a.stl" },
            { tag: "escaped blank", url: "file:///tmp/my%20model.stl", path: "/tmp/my model.stl" },
            { tag: "escaped non-ASCII", url: "file:///tmp/%D0%B4%D0%BE%D0%BC.obj", path: "/tmp/дом.obj" },
            { tag: "a path already", url: "/tmp/a b.ply", path: "/tmp/a b.ply" },
            { tag: "URL object", url: Qt.resolvedUrl("file:///tmp/x.glb"), path: "/tmp/x.glb" }
        ];
    }
    function test_localPath(data) {
        compare(Paths.localPathOf(data.url), data.path);
    }

    function test_fileName_data() {
        return [
            { tag: "file", path: "/a/b/c.stl", name: "c.stl" },
            { tag: "folder with separator", path: "/a/b/off/", name: "off" },
            { tag: "bare name", path: "c.stl", name: "c.stl" },
            { tag: "backslashes", path: "C:\\models\\part.step", name: "part.step" },
            { tag: "empty", path: "", name: "" }
        ];
    }
    function test_fileName(data) {
        compare(Paths.fileNameOf(data.path), data.name);
    }
}
