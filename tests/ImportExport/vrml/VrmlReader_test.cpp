#include "../ExchangeTestTools.h"
#include "../MeshFormatTestTools.h"

#include <vrml/VrmlReader.h>

#include <BRep_Tool.hxx>
#include <MeshData_Data.h>
#include <TopoDS.hxx>

#include <filesystem>
#include <regex>

using namespace ExchangeTest;

namespace
{
  typedef MeshFormatTest::ReaderProbe<VrmlReader> VrmlProbe;

  std::vector<quorvane::handle<MeshData_Data>> meshesOf(const TopoDS_Shape& theShape)
  {
    NCollection_Sequence<TopoDS_Shape> aShapes;
    aShapes.Append(theShape);
    return MeshFormatTest::Meshes(aShapes);
  }

  int nbElements(const quorvane::handle<ZelDocument>& theDoc)
  {
    int aNb = 0;
    const TDF_LabelSequence aRoots = FreeShapes(theDoc);
    for (Standard_Integer i = 1; i <= aRoots.Length(); ++i)
    {
      for (const quorvane::handle<MeshData_Data>& aMesh : meshesOf(XCAFDoc_ShapeTool::GetShape(aRoots.Value(i))))
        aNb += aMesh.IsNull() ? 0 : aMesh->myElements.Length();
    }
    return aNb;
  }

  //! Triangles written as "a b c -1" lines, counted on the text itself.
  int countTriangleLines(const std::string& thePath)
  {
    const std::string aText = ReadBytes(thePath.c_str());
    const std::regex aLine("(^|\n)\\s*\\d+ \\d+ \\d+ -1");
    return int(std::distance(std::sregex_iterator(aText.begin(), aText.end(), aLine), std::sregex_iterator()));
  }

  const char* THE_HEADER = "#VRML V2.0 utf8\n";
}

TEST(VrmlReader, SharedFiles)
{
  InitStaticOnce();
  const std::string aShared = ZELVORA_SAMPLES;
  struct Row
  {
    std::string Path;
    bool IsRead;
    int NbElements; // -1: not stated, only more than none
    const char* Message;
  };
  const std::string aWuson = aShared + "/vrml/Wuson.wrl";
  ASSERT_TRUE(std::filesystem::exists(aWuson)) << aWuson;
  const Row THE_ROWS[] = {
    {aWuson, true, countTriangleLines(aWuson), nullptr},
    {aShared + "/vrml/HelloWorld.wrl", true, -1, nullptr}, // the textured sphere; the text is not meshed
    {aShared + "/x3d/HelloWorld.x3dv", false, 0, "Error NotVrmlFile occurred at line 1\nwhile reading VRML file '"},
  };
  for (const Row& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Path);
    MessageRecorder aMessages;
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    EXPECT_EQ(aRow.IsRead, Import(aDoc, FileFormat_WRL, aRow.Path.c_str()));
    const int aNbElements = nbElements(aDoc);
    if (aRow.NbElements >= 0)
      EXPECT_EQ(aRow.NbElements, aNbElements);
    else
      EXPECT_GT(aNbElements, 0);
    if (aRow.Message != nullptr)
    {
      EXPECT_TRUE(aMessages.Has(aRow.Message, Message_Fail));
    }
  }
  EXPECT_GT(countTriangleLines(aWuson), 1000);
}

TEST(VrmlReader, ColoursNormalsAndUnits)
{
  InitStaticOnce();
  TempDir aDir;
  const TCollection_AsciiString aPath = aDir.File("two.wrl");
  WriteText(aPath, std::string(THE_HEADER) +
    "Shape { appearance Appearance { material Material { diffuseColor 1 0 0 transparency 0.5 } }\n"
    "  geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 -1 ]\n"
    "    normal Normal { vector [ 0 0 1 ] } normalIndex [ 0 0 0 -1 ] } }\n"
    "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 1, 1 0 1, 0 1 1 ] } coordIndex [ 0 1 2 -1 ] } }\n");
  quorvane::handle<VrmlProbe> aReader = new VrmlProbe();
  aReader->SetDocument(EmptyDoc());
  ASSERT_TRUE(aReader->Perform(aPath));
  ASSERT_EQ(1, aReader->Roots().Length());

  TopExp_Explorer anExp(aReader->Roots().First(), TopAbs_FACE);
  ASSERT_TRUE(anExp.More());
  const TopoDS_Shape aRed = anExp.Current();
  anExp.Next();
  ASSERT_TRUE(anExp.More());
  const TopoDS_Shape aPlain = anExp.Current();

  // The material's diffuse colour, opaque whatever its transparency.
  const RWMesh_NodeAttributes* anAttribs = aReader->Attributes().Seek(aRed);
  ASSERT_NE(nullptr, anAttribs);
  EXPECT_TRUE(anAttribs->Style.IsSetColorSurf());
  EXPECT_NEAR(1.0, anAttribs->Style.GetColorSurfRGBA().GetRGB().Red(), 1e-6);
  EXPECT_NEAR(1.0f, anAttribs->Style.GetColorSurfRGBA().Alpha(), 1e-6f);
  EXPECT_EQ(nullptr, aReader->Attributes().Seek(aPlain));

  const std::vector<quorvane::handle<MeshData_Data>> aMeshes = meshesOf(aReader->Roots().First());
  ASSERT_EQ(2u, aMeshes.size());
  ASSERT_FALSE(aMeshes[0].IsNull());
  ASSERT_FALSE(aMeshes[1].IsNull());
  EXPECT_EQ(3, aMeshes[0]->myNormals.Length());
  EXPECT_EQ(0, aMeshes[1]->myNormals.Length());
  EXPECT_EQ(-1, aMeshes[0]->myElements.Value(0)[3]);
  // VRML metres in the millimetre working unit.
  EXPECT_NEAR(1000.0, aMeshes[0]->myPositions.Value(1).x(), 1e-3);
  EXPECT_NEAR(1000.0, aMeshes[1]->myPositions.Value(0).z(), 1e-3);
}

TEST(VrmlReader, FailuresKeepWhatWasBuilt)
{
  InitStaticOnce();
  TempDir aDir;
  struct Row
  {
    const char* Name;
    std::string Text;
    int NbRoots;
    const char* Message;
  };
  const Row THE_ROWS[] = {
    {"error after a shape", std::string(THE_HEADER) + "Shape { geometry Box { } }\nTransform { translation 1 oops 3 }\n", 1,
     "Error NumericInputError occurred at line 3\nwhile reading VRML file '"},
    {"nothing to build", std::string(THE_HEADER) + "WorldInfo { title \"empty\" }\n", 0, "Error  occurred at line "},
    {"empty file", "", 0, "Error EmptyData occurred at line 0"},
  };
  for (const Row& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const TCollection_AsciiString aPath = aDir.File("bad.wrl");
    WriteText(aPath, aRow.Text);
    MessageRecorder aMessages;
    quorvane::handle<VrmlProbe> aReader = new VrmlProbe();
    aReader->SetDocument(EmptyDoc());
    EXPECT_FALSE(aReader->Perform(aPath));
    EXPECT_EQ(aRow.NbRoots, aReader->Roots().Length());
    EXPECT_TRUE(aMessages.Has(aRow.Message, Message_Fail));
  }

  MessageRecorder aMessages;
  quorvane::handle<VrmlProbe> aReader = new VrmlProbe();
  aReader->SetDocument(EmptyDoc());
  EXPECT_FALSE(aReader->Perform(aDir.File("missing.wrl")));
  EXPECT_TRUE(aMessages.Has("File '" + std::string(aDir.File("missing.wrl").ToCString()) + "' is not found!", Message_Fail));
  EXPECT_STREQ("UNKNOWN", VrmlReader::StatusName(18));
  EXPECT_STREQ("NotImplemented", VrmlReader::StatusName(17));
}

TEST(VrmlReader, BrokenFilesFailCleanly)
{
  InitStaticOnce();
  const std::filesystem::path aCorpus = std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "vrml";
  ASSERT_TRUE(std::filesystem::is_directory(aCorpus));
  int aNbFiles = 0;
  for (const std::filesystem::directory_entry& anEntry : std::filesystem::directory_iterator(aCorpus))
  {
    SCOPED_TRACE(anEntry.path().string());
    ++aNbFiles;
    MessageRecorder aMessages;
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    EXPECT_FALSE(Import(aDoc, FileFormat_WRL, anEntry.path().string().c_str()));
    EXPECT_TRUE(aMessages.Has("Error ", Message_Fail));
  }
  EXPECT_GT(aNbFiles, 5);
}
