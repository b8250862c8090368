#include "../ExchangeTestTools.h"
#include "../MeshFormatTestTools.h"

#include <obj/ObjReader.h>

#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <MeshData_Data.h>
#include <TopoDS.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <XCAFDoc_DocumentTool.hxx>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace ExchangeTest;

namespace
{
  typedef MeshFormatTest::ReaderProbe<ObjReader> ObjProbe;
  typedef MeshFormatTest::Counts MeshCounts;

  MeshCounts meshCounts(const TopoDS_Shape& theShape)
  {
    NCollection_Sequence<TopoDS_Shape> aShapes;
    aShapes.Append(theShape);
    return MeshFormatTest::CountMeshes(aShapes);
  }

  MeshCounts documentCounts(const quorvane::handle<ZelDocument>& theDoc)
  {
    NCollection_Sequence<TopoDS_Shape> aShapes;
    const TDF_LabelSequence aRoots = FreeShapes(theDoc);
    for (Standard_Integer i = 1; i <= aRoots.Length(); ++i)
      aShapes.Append(XCAFDoc_ShapeTool::GetShape(aRoots.Value(i)));
    return MeshFormatTest::CountMeshes(aShapes);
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

  const std::string THE_SHARED = ZELVORA_SAMPLES;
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
    ASSERT_TRUE(std::filesystem::exists(aPath)) << aPath;
    MessageRecorder aMessages;
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    EXPECT_EQ(aRow.IsRead, Import(aDoc, FileFormat_OBJ, aPath.c_str()));
    const MeshCounts aCounts = documentCounts(aDoc);
    EXPECT_EQ(aRow.NbElements, aCounts.Triangles + aCounts.Quads);
    if (aRow.Message != nullptr)
    {
      EXPECT_TRUE(aMessages.Has(aRow.Message, aRow.IsRead ? Message_Warning : Message_Fail));
    }
    if (aRow.IsRead)
    {
      EXPECT_TRUE(aMessages.Has("Mesh ", Message_Info));
    }
  }
}

TEST(ObjReader, SharedFilesMaterialsAndTextures)
{
  InitStaticOnce();
  const std::string aSpider = THE_SHARED + "/obj/spider/spider.obj";
  const std::string aFuze = THE_SHARED + "/obj/fuze/fuze.obj";
  ASSERT_TRUE(std::filesystem::exists(aSpider) && std::filesystem::exists(aFuze)) << aSpider << " " << aFuze;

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
  EXPECT_EQ(3, aCounts.Faces);
  EXPECT_EQ(1, aCounts.Quads);
  EXPECT_EQ(3, aCounts.Triangles);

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
          for (const NCollection_Vec3<float>& aPos : aMesh->myPositions)
            EXPECT_TRUE(std::isfinite(aPos.x()) && std::isfinite(aPos.y()) && std::isfinite(aPos.z()));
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

namespace
{
  struct MaterialValues
  {
    double Diffuse[3];
    double Ambient[3];
    double Shininess;
    double Transparency;
    bool HasTexture;
  };

  //! The common parts of the document's materials, sorted by diffuse colour.
  std::vector<MaterialValues> documentMaterials(const quorvane::handle<ZelDocument>& theDoc)
  {
    std::vector<MaterialValues> aValues;
    TDF_LabelSequence aLabels;
    XCAFDoc_DocumentTool::VisMaterialTool(theDoc->Document()->Main())->GetMaterials(aLabels);
    for (Standard_Integer i = 1; i <= aLabels.Length(); ++i)
    {
      const XCAFDoc_VisMaterialCommon aMat = XCAFDoc_VisMaterialTool::GetMaterial(aLabels.Value(i))->ConvertToCommonMaterial();
      aValues.push_back({{aMat.DiffuseColor.Red(), aMat.DiffuseColor.Green(), aMat.DiffuseColor.Blue()},
                         {aMat.AmbientColor.Red(), aMat.AmbientColor.Green(), aMat.AmbientColor.Blue()},
                         aMat.Shininess,
                         aMat.Transparency,
                         !aMat.DiffuseTexture.IsNull()});
    }
    std::sort(aValues.begin(), aValues.end(), [](const MaterialValues& theA, const MaterialValues& theB) {
      return std::lexicographical_compare(theA.Diffuse, theA.Diffuse + 3, theB.Diffuse, theB.Diffuse + 3);
    });
    return aValues;
  }
}

// What our OBJ writer puts into the OBJ and MTL files reads back with the
// same elements, colours, shininess, transparency and textures.
TEST(ObjReader, ReadsBackWhatTheWriterWrote)
{
  InitStaticOnce();
  TempDir aDir;
  const std::string aPng = THE_SHARED + "/vrml/earth-topo.png";
  ASSERT_TRUE(std::filesystem::exists(aPng)) << aPng;
  std::filesystem::copy_file(aPng, aDir.File("tex.png").ToCString());
  WriteText(aDir.File("lib.mtl"), "newmtl painted\nKa 0.1 0.2 0.3\nKd 0.9 0.5 0.1\nKs 0.3 0.3 0.3\nNs 250\nd 0.6\n"
                                  "newmtl textured\nKd 0.2 0.7 0.4\nNs 900\nmap_Kd tex.png\n");
  const TCollection_AsciiString aSource = aDir.File("source.obj");
  WriteText(aSource, "mtllib lib.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 0 0\nv 2 1 0\n"
                     "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                     "o painted\nusemtl painted\nf 1 2 3 4\nf 2 5 6 3\n"
                     "o textured\nusemtl textured\nf 1/1 2/2 3/3 4/4\n");
  const std::string aSpider = THE_SHARED + "/obj/spider/spider.obj";
  const std::vector<TCollection_AsciiString> aSources = {aSource, aSpider.c_str()};

  for (const TCollection_AsciiString& aPath : aSources)
  {
    SCOPED_TRACE(aPath.ToCString());
    const quorvane::handle<ZelDocument> aFirst = EmptyDoc();
    ASSERT_TRUE(Import(aFirst, FileFormat_OBJ, aPath));
    const TCollection_AsciiString aWritten = aDir.File("written.obj");
    ASSERT_TRUE(Export(aFirst, FileFormat_OBJ, aWritten));
    const quorvane::handle<ZelDocument> aSecond = EmptyDoc();
    ASSERT_TRUE(Import(aSecond, FileFormat_OBJ, aWritten));

    const MeshCounts aCounts1 = documentCounts(aFirst), aCounts2 = documentCounts(aSecond);
    EXPECT_EQ(aCounts1.Triangles, aCounts2.Triangles);
    EXPECT_EQ(aCounts1.Quads, aCounts2.Quads);
    EXPECT_EQ(aCounts1.Faces, aCounts2.Faces);

    const std::vector<MaterialValues> aMats1 = documentMaterials(aFirst), aMats2 = documentMaterials(aSecond);
    ASSERT_EQ(aMats1.size(), aMats2.size());
    ASSERT_FALSE(aMats1.empty());
    for (size_t i = 0; i < aMats1.size(); ++i)
    {
      for (int c = 0; c < 3; ++c)
      {
        EXPECT_NEAR(aMats1[i].Diffuse[c], aMats2[i].Diffuse[c], 1e-5);
        EXPECT_NEAR(aMats1[i].Ambient[c], aMats2[i].Ambient[c], 1e-5);
      }
      EXPECT_NEAR(aMats1[i].Shininess, aMats2[i].Shininess, 1e-5);
      EXPECT_NEAR(aMats1[i].Transparency, aMats2[i].Transparency, 1e-5);
      EXPECT_EQ(aMats1[i].HasTexture, aMats2[i].HasTexture);
    }
  }
}
