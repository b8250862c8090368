#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <VrmlData_Scene.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
  struct SceneResult
  {
    VrmlData_ErrorStatus Status = VrmlData_StatusOK;
    int Line = 0;
    TopoDS_Shape Shape;
    VrmlData_DataMapOfShapeAppearance Appearances;
    int NbFaces = 0;
    int NbTriangles = 0;
    int NbNodes = 0;
  };

  void readScene(const std::string& theText, SceneResult& theResult, const double theScale = 1.0,
                 const std::string& theDir = std::string())
  {
    std::istringstream aStream(theText);
    VrmlData_Scene aScene;
    aScene.SetLinearScale(theScale);
    aScene.SetVrmlDir(TCollection_ExtendedString(theDir.c_str()));
    aScene << aStream;
    theResult.Status = aScene.Status();
    theResult.Line = aScene.GetLineError();
    aScene.GetShape(theResult.Shape, theResult.Appearances);
    for (TopExp_Explorer anExp(theResult.Shape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation> aTris = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
      ++theResult.NbFaces;
      if (!aTris.IsNull())
      {
        theResult.NbTriangles += aTris->NbTriangles();
        theResult.NbNodes += aTris->NbNodes();
      }
    }
  }

  quorvane::handle<Poly_Triangulation> firstTriangulation(const TopoDS_Shape& theShape)
  {
    TopExp_Explorer anExp(theShape, TopAbs_FACE);
    TopLoc_Location aLoc;
    return anExp.More() ? BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc)
                        : quorvane::handle<Poly_Triangulation>();
  }

  const char* THE_HEADER = "#VRML V2.0 utf8\n";
}

TEST(VrmlData_Scene, FaceSetsPolygonsAndAppearances)
{
  const std::string aText = std::string(THE_HEADER) +
    "DEF RED Material { diffuseColor 1 0 0 transparency 0.5 }\n"
    "Shape {\n"
    "  appearance Appearance { material USE RED }\n"
    "  geometry IndexedFaceSet {\n"
    "    coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 0.5 1.5 0 ] }\n"
    "    coordIndex [ 0 1 2 3 -1, 3 2 4 -1 ]\n"
    "  }\n"
    "}\n"
    "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 1, 1 0 1, 1 1 1 ] } coordIndex [ 0 1 2 ] } }\n";
  SceneResult aRes;
  readScene(aText, aRes);
  EXPECT_EQ(aRes.Status, VrmlData_StatusOK);
  EXPECT_EQ(aRes.NbFaces, 2);
  EXPECT_EQ(aRes.NbTriangles, 4); // quad split in two, triangle, last polygon without -1
  EXPECT_EQ(aRes.Appearances.Extent(), 1);
  TopExp_Explorer anExp(aRes.Shape, TopAbs_FACE);
  ASSERT_TRUE(anExp.More());
  const quorvane::handle<VrmlData_Appearance>* anApp = aRes.Appearances.Seek(anExp.Current().TShape());
  ASSERT_NE(anApp, nullptr);
  ASSERT_FALSE((*anApp)->Material().IsNull());
  EXPECT_NEAR((*anApp)->Material()->DiffuseColor().Red(), 1.0, 1e-9);
  EXPECT_NEAR((*anApp)->Material()->Transparency(), 0.5, 1e-9);
}

TEST(VrmlData_Scene, TransformsScaleAndNormals)
{
  const std::string aText = std::string(THE_HEADER) +
    "Transform { translation 10 0 0 rotation 0 0 1 1.5707963267948966 scale 2 2 2 children [\n"
    "  Transform { translation 1 0 0 children Shape { geometry IndexedFaceSet {\n"
    "    coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
    "    normal Normal { vector [ 0 0 1 ] } normalIndex [ 0 0 0 -1 ]\n"
    "    coordIndex [ 0 1 2 -1 ] } } }\n"
    "] }\n";
  SceneResult aRes;
  readScene(aText, aRes, 1000.0);
  ASSERT_EQ(aRes.Status, VrmlData_StatusOK);
  const quorvane::handle<Poly_Triangulation> aTris = firstTriangulation(aRes.Shape);
  ASSERT_FALSE(aTris.IsNull());
  // node 0 at (1,0,0) in the inner frame: scale 2 -> (2,0,0), rotate 90
  // degrees about Z -> (0,2,0), translate -> (10,2,0); metres -> x1000.
  EXPECT_NEAR(aTris->Node(1).X(), 10000.0, 1e-6);
  EXPECT_NEAR(aTris->Node(1).Y(), 2000.0, 1e-6);
  EXPECT_NEAR(aTris->Node(1).Z(), 0.0, 1e-6);
  ASSERT_TRUE(aTris->HasNormals());
  EXPECT_NEAR(aTris->Normal(1).Z(), 1.0, 1e-6);
}

TEST(VrmlData_Scene, DefUseProtoRouteAndUnknownNodes)
{
  const std::string aText = std::string(THE_HEADER) +
    "PROTO Thing [ field SFFloat size 1 ] { Group { } }\n"
    "NavigationInfo { type [ \"EXAMINE\" \"ANY\" ] headlight FALSE avatarSize [0.25, 1.75, 0.75] }\n"
    "Viewpoint { position 0 0 10 orientation 0 1 0 0 description \"view\" }\n"
    "DEF T TimeSensor { cycleInterval 2 loop TRUE }\n"
    "DEF S Shape { geometry Box { size 1 2 3 } }\n"
    "Transform { translation 5 0 0 children [ USE S ] }\n"
    "Shape { geometry Text { string [ \"Hello\" ] fontStyle FontStyle { justify [ \"MIDDLE\" ] } } }\n"
    "ROUTE T.fraction_changed TO X.set_fraction\n"
    "Shape { geometry Sphere { radius 2 } }\n";
  SceneResult aRes;
  readScene(aText, aRes);
  EXPECT_EQ(aRes.Status, VrmlData_StatusOK);
  EXPECT_EQ(aRes.NbFaces, 3); // box, its USE, the sphere (text is not meshed)
  EXPECT_GT(aRes.NbTriangles, 24);
}

TEST(VrmlData_Scene, ErrorsGiveStatusAndLine)
{
  struct Case
  {
    const char* Name;
    std::string Text;
    VrmlData_ErrorStatus Status;
    int Line;
    int NbFaces;
  };
  const std::string aGood = "Shape { geometry Box { } }\n";
  const Case aCases[] = {
    {"not vrml", "#X3D V3.3 utf8\nShape { }\n", VrmlData_NotVrmlFile, 1, 0},
    {"vrml 1", "#VRML V1.0 ascii\nSeparator { }\n", VrmlData_NotVrmlFile, 1, 0},
    {"empty", "", VrmlData_EmptyData, 0, 0},
    {"bad number", std::string(THE_HEADER) + aGood + "Transform {\n translation 1 x 3 }\n", VrmlData_NumericInputError, 4, 1},
    {"bad boolean", std::string(THE_HEADER) + "IndexedFaceSet { ccw MAYBE }\n", VrmlData_BooleanInputError, 2, 0},
    {"unterminated string", std::string(THE_HEADER) + "WorldInfo { title \"abc }\n", VrmlData_StringInputError, 2, 0},
    {"end of file", std::string(THE_HEADER) + aGood + "Group { children [ Shape {\n", VrmlData_EndOfFile, 4, 1},
    {"negative size", std::string(THE_HEADER) + "Shape { geometry Sphere { radius -1 } }\n", VrmlData_NonPositiveSize, 2, 0},
    {"stray bracket", std::string(THE_HEADER) + aGood + "]\n", VrmlData_VrmlFormatError, 3, 1},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    SceneResult aRes;
    readScene(aCase.Text, aRes);
    EXPECT_EQ(aRes.Status, aCase.Status);
    EXPECT_EQ(aRes.Line, aCase.Line);
    EXPECT_EQ(aRes.NbFaces, aCase.NbFaces);
  }
}

TEST(VrmlData_Scene, BadIndicesAndDeepNestingAreSafe)
{
  // An index past the coordinates drops only its polygon.
  SceneResult aRes;
  readScene(std::string(THE_HEADER)
              + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
                "coordIndex [ 0 1 7 -1 0 1 2 -1 -5 1 2 -1 ] } }\n",
            aRes);
  EXPECT_EQ(aRes.Status, VrmlData_StatusOK);
  EXPECT_EQ(aRes.NbTriangles, 1);

  std::string aDeep = THE_HEADER;
  for (int i = 0; i < 5000; ++i)
    aDeep += "Group { children [ ";
  SceneResult aDeepRes;
  readScene(aDeep, aDeepRes);
  EXPECT_NE(aDeepRes.Status, VrmlData_StatusOK);
}

TEST(VrmlData_Scene, TexturesAndInlinesStayInTheSceneFolder)
{
  char aTemplate[] = "/tmp/vrmldata_testXXXXXX";
  const std::string aRoot = ::mkdtemp(aTemplate);
  const std::string aDir = aRoot + "/model";
  ::mkdir(aDir.c_str(), 0755);
  std::ofstream(aRoot + "/secret.png") << "x";
  std::ofstream(aDir + "/tex.png") << "x";
  std::ofstream(aRoot + "/outside.wrl") << THE_HEADER << "Shape { geometry Box { } }\n";
  std::ofstream(aDir + "/part.wrl") << THE_HEADER << "Shape { geometry Box { } }\n";
  std::ofstream(aDir + "/loop.wrl") << THE_HEADER << "Inline { url \"loop.wrl\" }\n";

  std::istringstream aStream(std::string(THE_HEADER) +
    "DEF OUT ImageTexture { url [ \"../secret.png\" \"/etc/hostname\" ] }\n"
    "DEF IN ImageTexture { url [ \"missing.png\" \"../secret.png\" \"tex.png\" ] }\n"
    "Inline { url \"part.wrl\" }\n"
    "Inline { url \"../outside.wrl\" }\n"
    "Inline { url \"loop.wrl\" }\n");
  VrmlData_Scene aScene;
  aScene.SetVrmlDir(TCollection_ExtendedString((aDir + "/").c_str()));
  aScene << aStream;
  EXPECT_EQ(aScene.Status(), VrmlData_StatusOK);
  const quorvane::handle<VrmlData_ImageTexture> anOut =
    quorvane::handle<VrmlData_ImageTexture>::DownCast(aScene.FindNode("OUT"));
  const quorvane::handle<VrmlData_ImageTexture> anIn =
    quorvane::handle<VrmlData_ImageTexture>::DownCast(aScene.FindNode("IN"));
  ASSERT_FALSE(anOut.IsNull());
  ASSERT_FALSE(anIn.IsNull());
  EXPECT_TRUE(anOut->TexturePath().IsEmpty());
  EXPECT_EQ(std::string(anIn->TexturePath().ToCString()), aDir + "/tex.png");

  TopoDS_Shape aShape;
  VrmlData_DataMapOfShapeAppearance aMap;
  aScene.GetShape(aShape, aMap);
  int aNbFaces = 0;
  for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
    ++aNbFaces;
  EXPECT_EQ(aNbFaces, 1); // the inlined part only: the outside file and the loop give nothing
  std::system((std::string("rm -rf '") + aRoot + "'").c_str());
}
