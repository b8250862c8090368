// Text files saved as UTF-16 (as Windows tools do): the readers of 8-bit
// text read their UTF-8 translation, the others refuse them naming the
// encoding.

#include "ExchangeTestTools.h"
#include "MeshFormatTestTools.h"

#include <Tools.h>

namespace
{
  //! theText (ASCII) as UTF-16 with its byte-order mark.
  std::string utf16(const std::string& theText, const bool theIsBigEndian)
  {
    std::string aData = theIsBigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char aChar : theText)
    {
      aData += theIsBigEndian ? '\0' : aChar;
      aData += theIsBigEndian ? aChar : '\0';
    }
    return aData;
  }

  struct EncodingCase
  {
    const char* Name;
    const char* FileName;
    const char* Text;
    FileFormat Format; //!< what content detection gives the UTF-16 file
    bool IsRead;       //!< read like its UTF-8 twin; otherwise refused naming the encoding
  };

  const EncodingCase THE_CASES[] = {
    {"obj", "tri.obj", "mtllib tri.mtl\nusemtl red\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", FileFormat_OBJ, true},
    {"off", "tri.off", "OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n", FileFormat_OFF, true},
    {"stl", "tri.stl",
     "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid t\n",
     FileFormat_STL, true},
    {"pts", "cloud.pts", "3\n0 0 0\n1 0 0\n0 1 0\n", FileFormat_PTS, true},
    {"msh", "tri.msh",
     "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n$EndNodes\n"
     "$Elements\n1\n1 2 0 1 2 3\n$EndElements\n",
     FileFormat_MSH, true},
    {"ply", "tri.ply",
     "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
     "element face 1\nproperty list uchar int vertex_indices\nend_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n",
     FileFormat_PLY, true},
    {"wrl", "tri.wrl",
     "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [0 0 0, 1 0 0, 0 1 0] }"
     " coordIndex [0 1 2 -1] } }\n",
     FileFormat_WRL, true},
    {"step", "part.step", "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\nENDSEC;\nDATA;\nENDSEC;\n",
     FileFormat_STEP, false},
    {"gltf", "scene.gltf", "{\"asset\":{\"version\":\"2.0\"}}", FileFormat_glTF, false},
    {"amf", "tri.amf",
     "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<amf><object id=\"1\"><mesh><vertices>"
     "<vertex><coordinates><x>0</x><y>0</y><z>0</z></coordinates></vertex>"
     "<vertex><coordinates><x>1</x><y>0</y><z>0</z></coordinates></vertex>"
     "<vertex><coordinates><x>0</x><y>1</y><z>0</z></coordinates></vertex></vertices>"
     "<volume><triangle><v1>0</v1><v2>1</v2><v3>2</v3></triangle></volume></mesh></object></amf>\n",
     FileFormat_AMF, false},
  };

  //! Reads thePath as theFormat; the nodes and elements of the document, or (-1, -1) when the read failed.
  std::pair<int, int> readCounts(const FileFormat theFormat, const TCollection_AsciiString& thePath)
  {
    const quorvane::handle<ZelDocument> aDoc = ExchangeTest::EmptyDoc();
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(theFormat, aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    if (aReader.IsNull() || !aReader->Perform(thePath))
      return {-1, -1};
    NCollection_Sequence<TopoDS_Shape> aShapes;
    for (const TDF_Label& aLabel : ExchangeTest::FreeShapes(aDoc))
      aShapes.Append(XCAFDoc_ShapeTool::GetShape(aLabel));
    const ZelImportMesh::MeshStats aStats = ZelImportMesh::collectMeshStats(aShapes);
    return {aStats.NbNodes, aStats.NbElements};
  }
}

TEST(TextEncoding, Utf16FilesAreReadOrRefusedNamingTheEncoding)
{
  ExchangeTest::InitStaticOnce();
  for (const EncodingCase& aCase : THE_CASES)
  {
    ExchangeTest::TempDir aDir;
    const TCollection_AsciiString aPlain = aDir.File(std::string("utf8/") + aCase.FileName);
    IETest::WriteFile(aPlain.ToCString(), aCase.Text);
    IETest::WriteFile(aDir.Path() / "utf8" / "tri.mtl", "newmtl red\nKd 1 0 0\n");
    const std::pair<int, int> anExpected = readCounts(aCase.Format, aPlain);
    for (const bool isBigEndian : {false, true})
    {
      SCOPED_TRACE(std::string(aCase.Name) + (isBigEndian ? " UTF-16BE" : " UTF-16LE"));
      const std::string aFolder = isBigEndian ? "be/" : "le/";
      const TCollection_AsciiString aPath = aDir.File(aFolder + aCase.FileName);
      IETest::WriteFile(aPath.ToCString(), utf16(aCase.Text, isBigEndian));
      IETest::WriteFile(aDir.Path() / aFolder / "tri.mtl", utf16("newmtl red\nKd 1 0 0\n", isBigEndian));
      ASSERT_EQ(aCase.Format, Tools::FormatFromFileContent(aPath));

      ExchangeTest::MessageRecorder aMessages;
      const std::pair<int, int> aCounts = readCounts(aCase.Format, aPath);
      if (aCase.IsRead)
      {
        EXPECT_GT(anExpected.first, 0);
        EXPECT_EQ(anExpected, aCounts);
        EXPECT_FALSE(aMessages.Contains("is not defined")) << "the UTF-16 material file is read too";
      }
      else
      {
        EXPECT_EQ(-1, aCounts.first);
        EXPECT_EQ(1, aMessages.Count(std::string("' cannot be read:\nits text is encoded in ")
                                       + (isBigEndian ? "UTF-16BE" : "UTF-16LE") + "; save it as UTF-8",
                                     Message_Fail))
          << IETest::ReadFile(aPath.ToCString()).size();
      }
    }
  }
}
