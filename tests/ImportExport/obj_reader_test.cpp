#include "ExchangeTestTools.h"

#include <ObjReader.h>

#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <MeshData_Data.h>
#include <TopoDS.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <filesystem>

using namespace ExchangeTest;

namespace
{
  //! Opens what the base keeps of a reading.
  class ObjProbe : public ObjReader
  {
  public:
    const RWMesh_NodeAttributeMap& Attributes() const { return myAttribMap; }
    const NCollection_Sequence<TopoDS_Shape>& Roots() const { return myRootShapes; }
  };

  struct MeshCounts
  {
    int NbFaces = 0;
    int NbNodes = 0;
    int NbTriangles = 0;
    int NbQuads = 0;
  };

  MeshCounts meshCounts(const TopoDS_Shape& theShape)
  {
    MeshCounts aCounts;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<MeshData_Data> aMesh =
        quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
      if (aMesh.IsNull())
        continue;
      ++aCounts.NbFaces;
      aCounts.NbNodes += aMesh->myPositions.Length();
      int aNbTris = 0, aNbQuads = 0;
      aMesh->NbElements(aNbTris, aNbQuads);
      aCounts.NbTriangles += aNbTris;
      aCounts.NbQuads += aNbQuads;
    }
    return aCounts;
  }

  MeshCounts documentCounts(const quorvane::handle<ZelDocument>& theDoc)
  {
    MeshCounts aSum;
    const TDF_LabelSequence aRoots = FreeShapes(theDoc);
    for (Standard_Integer i = 1; i <= aRoots.Length(); ++i)
    {
      const MeshCounts aCounts = meshCounts(XCAFDoc_ShapeTool::GetShape(aRoots.Value(i)));
      aSum.NbFaces += aCounts.NbFaces;
      aSum.NbNodes += aCounts.NbNodes;
      aSum.NbTriangles += aCounts.NbTriangles;
      aSum.NbQuads += aCounts.NbQuads;
    }
    return aSum;
  }

  //! Sets an option for the life of the object.
  class OptionSentry
  {
  public:
    OptionSentry(const char* theName, const char* theValue) : myName(theName), myOld(Interface_Static::CVal(theName))
    {
      EXPECT_TRUE(Interface_Static::SetCVal(theName, theValue));
    }
    ~OptionSentry() { Interface_Static::SetCVal(myName.c_str(), myOld.c_str()); }

  private:
    std::string myName;
    std::string myOld;
  };

  const std::string THE_SHARED = ZELVORA_SHARED_DATA;
}

TEST(ObjReader, SharedFiles)
{
  InitStaticOnce();
  struct Row
  {
    const char* Path;
    bool IsRead;
    int NbElements;     // triangles + quadrangles (polygons of five or more split)
    const char* Message; // start of the expected failure or warning text
  };
  // Element counts from the face lines the files hold: a 66-gon gives 64
  // triangles, a pentagon 3.
  const Row THE_ROWS[] = {
    {"obj/concave_polygon/concave_polygon.obj", true, 64, nullptr},
    {"obj/cube_with_vertexcolors.obj", true, 12, nullptr},
    {"obj/fuze/fuze.obj", true, 1000, nullptr},
    {"obj/negative_indices.obj", true, 6, nullptr},
    {"obj/point_cloud.obj", false, 0, "File '"},
    {"obj/polygonfaces.obj", true, 3, "OBJ file '"},
    {"obj/spider/spider.obj", true, 1368, nullptr},
  };
  for (const Row& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Path);
    const std::string aPath = THE_SHARED + "/" + aRow.Path;
    if (!std::filesystem::exists(aPath))
      GTEST_SKIP() << "shared data missing: " << aPath;
    MessageRecorder aMessages;
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    EXPECT_EQ(aRow.IsRead, Import(aDoc, FileFormat_OBJ, aPath.c_str()));
    const MeshCounts aCounts = documentCounts(aDoc);
    EXPECT_EQ(aRow.NbElements, aCounts.NbTriangles + aCounts.NbQuads);
    if (aRow.Message != nullptr)
      EXPECT_TRUE(aMessages.Has(aRow.Message, aRow.IsRead ? Message_Warning : Message_Fail));
    if (aRow.IsRead)
      EXPECT_TRUE(aMessages.Has("Mesh ", Message_Info));
  }
}

TEST(ObjReader, SharedFilesMaterialsAndTextures)
{
  InitStaticOnce();
  const std::string aSpider = THE_SHARED + "/obj/spider/spider.obj";
  const std::string aFuze = THE_SHARED + "/obj/fuze/fuze.obj";
  if (!std::filesystem::exists(aSpider) || !std::filesystem::exists(aFuze))
    GTEST_SKIP() << "shared data missing";

  // Windows-style ".\name.jpg" paths and a file name with a blank resolve
  // inside the model's folder.
  struct Row
  {
    std::string Path;
    int NbMaterials;
    int NbTextures;
  };
  // The spider's library defines five materials; its faces use four.
  const Row THE_ROWS[] = {{aSpider, 4, 4}, {aFuze, 1, 1}};
  for (const Row& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Path);
    quorvane::handle<ObjProbe> aReader = new ObjProbe();
    aReader->SetDocument(EmptyDoc());
    ASSERT_TRUE(aReader->Perform(aRow.Path.c_str()));
    NCollection_Map<quorvane::handle<XCAFDoc_VisMaterial>> aMaterials;
    int aNbTextures = 0;
    for (RWMesh_NodeAttributeMap::Iterator anIter(aReader->Attributes()); anIter.More(); anIter.Next())
    {
      const quorvane::handle<XCAFDoc_VisMaterial>& aMat = anIter.Value().Style.Material();
      if (aMat.IsNull() || !aMaterials.Add(aMat))
        continue;
      const quorvane::handle<Image_Texture>& aTexture = aMat->CommonMaterial().DiffuseTexture;
      if (!aTexture.IsNull())
      {
        ++aNbTextures;
        const std::string aFile = aTexture->FilePath().ToCString();
        EXPECT_TRUE(std::filesystem::is_regular_file(aFile)) << aFile;
        EXPECT_EQ(std::filesystem::path(aFile).parent_path(), std::filesystem::path(aRow.Path).parent_path());
      }
    }
    EXPECT_EQ(aRow.NbMaterials, aMaterials.Extent());
    EXPECT_EQ(aRow.NbTextures, aNbTextures);
    EXPECT_LE(aRow.NbTextures + 1, aReader->ExternalFiles().Extent()); // textures and the library
  }
}

TEST(ObjReader, AxesAndUnitsFromTheOptions)
{
  InitStaticOnce();
  TempDir aDir;
  const TCollection_AsciiString aPath = aDir.File("axes.obj");
  WriteText(aPath, "v 1 2 3\nv 2 2 3\nv 1 3 3\nf 1 2 3\n");
  struct Row
  {
    const char* Name;
    const char* Unit;
    const char* Axes;
    gp_XYZ First; // in the working unit (millimetre), Z up
  };
  const Row THE_ROWS[] = {
    {"default: mm, Y up", "MM", "Yup", gp_XYZ(1.0, -3.0, 2.0)},
    {"Z up", "MM", "Zup", gp_XYZ(1.0, 2.0, 3.0)},
    {"metres", "M", "Zup", gp_XYZ(1000.0, 2000.0, 3000.0)},
    {"undefined unit and axes", "??", "??", gp_XYZ(1.0, 2.0, 3.0)},
  };
  for (const Row& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    OptionSentry aUnit("read.obj.unit", aRow.Unit);
    OptionSentry anAxes("read.obj.cs1", aRow.Axes);
    quorvane::handle<ObjProbe> aReader = new ObjProbe();
    aReader->SetDocument(EmptyDoc());
    ASSERT_TRUE(aReader->Perform(aPath));
    ASSERT_EQ(1, aReader->Roots().Length());
    TopLoc_Location aLoc;
    const quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(
      BRep_Tool::Triangulation(TopoDS::Face(aReader->Roots().First()), aLoc));
    ASSERT_FALSE(aMesh.IsNull());
    const NCollection_Vec3<float>& aPos = aMesh->myPositions.Value(0);
    EXPECT_NEAR(aRow.First.X(), aPos.x(), 1e-3);
    EXPECT_NEAR(aRow.First.Y(), aPos.y(), 1e-3);
    EXPECT_NEAR(aRow.First.Z(), aPos.z(), 1e-3);
  }
}

TEST(ObjReader, ElementsMaterialsAndComments)
{
  InitStaticOnce();
  TempDir aDir;
  WriteText(aDir.File("tex.png"), "png bytes");
  WriteText(aDir.File("lib.mtl"), "newmtl shared\nKd 1 0 0\nmap_Kd tex.png\nnewmtl other\nKd 0 1 0\n");
  const TCollection_AsciiString aPath = aDir.File("parts.obj");
  WriteText(aPath, "# made by hand\n# for the reader test\nmtllib lib.mtl\n"
                   "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 0 0\n"
                   "o quads\nusemtl shared\nf 1 2 3 4\nf 2 5 3\n"
                   "o tris\nusemtl shared\nf 1 2 3\n"
                   "o plain\nusemtl other\nf 1 3 4\n");
  quorvane::handle<ObjProbe> aReader = new ObjProbe();
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  aReader->SetDocument(aDoc);
  ASSERT_TRUE(aReader->Perform(aPath));

  // One root compound of three objects; the quadrangle stays one element.
  ASSERT_EQ(1, aReader->Roots().Length());
  const MeshCounts aCounts = meshCounts(aReader->Roots().First());
  EXPECT_EQ(3, aCounts.NbFaces);
  EXPECT_EQ(1, aCounts.NbQuads);
  EXPECT_EQ(3, aCounts.NbTriangles);

  // Faces using the same material name share one visual material.
  quorvane::handle<XCAFDoc_VisMaterial> aShared, anOther;
  int aNbShared = 0;
  for (RWMesh_NodeAttributeMap::Iterator anIter(aReader->Attributes()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<XCAFDoc_VisMaterial>& aMat = anIter.Value().Style.Material();
    if (aMat.IsNull())
      continue;
    const std::string aName = aMat->RawName()->ToCString();
    if (aName == "shared")
    {
      ++aNbShared;
      if (aShared.IsNull())
        aShared = aMat;
      EXPECT_EQ(aShared, aMat);
    }
    else
      anOther = aMat;
  }
  EXPECT_EQ(2, aNbShared);
  ASSERT_FALSE(aShared.IsNull());
  ASSERT_FALSE(anOther.IsNull());
  EXPECT_NE(aShared, anOther);
  ASSERT_FALSE(aShared->CommonMaterial().DiffuseTexture.IsNull());
  EXPECT_EQ(std::string(aDir.File("tex.png").ToCString()),
            aShared->CommonMaterial().DiffuseTexture->FilePath().ToCString());
  EXPECT_NEAR(1.0, aShared->CommonMaterial().DiffuseColor.Red(), 1e-6);

  // Comments reach the metadata and the file property.
  const std::string aComments = "made by hand\nfor the reader test";
  ASSERT_TRUE(aReader->Metadata().Contains("Comments"));
  EXPECT_EQ(aComments, TCollection_AsciiString(aReader->Metadata().FindFromKey("Comments")).ToCString());
  ASSERT_TRUE(aDoc->FileProps()->Contains(FileProperty::THE_COMMENTS_ID));
  EXPECT_EQ(aComments, aDoc->FileProps()->FindFromKey(FileProperty::THE_COMMENTS_ID)->ToCString());
}

TEST(ObjReader, BrokenFilesFailCleanly)
{
  InitStaticOnce();
  const std::filesystem::path aCorpus = std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "obj";
  ASSERT_TRUE(std::filesystem::is_directory(aCorpus));
  int aNbFiles = 0;
  for (const std::filesystem::directory_entry& anEntry : std::filesystem::directory_iterator(aCorpus))
  {
    SCOPED_TRACE(anEntry.path().string());
    ++aNbFiles;
    MessageRecorder aMessages;
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    if (!Import(aDoc, FileFormat_OBJ, anEntry.path().string().c_str()))
    {
      EXPECT_GT(aMessages.NbOf(Message_Fail), 0);
      EXPECT_EQ(0, FreeShapes(aDoc).Length());
    }
    else
    {
      // Read with its faults skipped: every element refers to nodes of its mesh.
      const TDF_LabelSequence aRoots = FreeShapes(aDoc);
      for (Standard_Integer i = 1; i <= aRoots.Length(); ++i)
      {
        for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aRoots.Value(i)), TopAbs_FACE); anExp.More(); anExp.Next())
        {
          TopLoc_Location aLoc;
          const quorvane::handle<MeshData_Data> aMesh =
            quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
          ASSERT_FALSE(aMesh.IsNull());
          for (NCollection_Vector<NCollection_Vec4<int>>::Iterator anElem(aMesh->myElements); anElem.More(); anElem.Next())
          {
            for (int k = 0; k < 3; ++k)
            {
              EXPECT_GE(anElem.Value()[k], 0);
              EXPECT_LT(anElem.Value()[k], aMesh->myPositions.Length());
            }
          }
        }
      }
    }
  }
  EXPECT_GT(aNbFiles, 5);
}
