#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Message_PrinterOStream.hxx>
#include <RWMesh_ModelFolder.hxx>
#include <RWObj_TriangulationReader.hxx>
#include <RWObj_Tools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
  //! A folder of its own per test, removed afterwards.
  class TempFolder
  {
  public:
    TempFolder()
    {
      char aTemplate[] = "/tmp/rwobj_testXXXXXX";
      myPath = ::mkdtemp(aTemplate);
    }
    ~TempFolder() { std::system((std::string("rm -rf '") + myPath + "'").c_str()); }

    std::string Write(const std::string& theName, const std::string& theText) const
    {
      const std::string aPath = myPath + "/" + theName;
      std::ofstream aFile(aPath, std::ios::binary);
      aFile << theText;
      return aPath;
    }
    const std::string& Path() const { return myPath; }

  private:
    std::string myPath;
  };

  struct BoundShape
  {
    TopoDS_Shape Shape;
    std::string Name;
    std::string Material;
    bool IsRoot;
  };

  //! Records what the reader binds.
  class Receiver : public RWObj_IShapeReceiver
  {
  public:
    std::vector<BoundShape> Shapes;
    std::map<std::string, RWObj_Material> Materials;

    void BindNamedShape(const TopoDS_Shape& theShape, const TCollection_AsciiString& theName,
                        const RWObj_Material* theMaterial, const Standard_Boolean theIsRootShape) override
    {
      Shapes.push_back({theShape, theName.ToCString(), theMaterial != nullptr ? theMaterial->Name.ToCString() : "",
                        theIsRootShape == Standard_True});
      if (theMaterial != nullptr)
        Materials[theMaterial->Name.ToCString()] = *theMaterial;
    }
  };

  //! Keeps quadrangles apart from triangles, as a mesh container reader does.
  class ElementReader : public RWObj_TriangulationReader
  {
  public:
    std::vector<std::array<int, 4>> Elements;
    int NbNodesTotal = 0;

  protected:
    Standard_Integer addNode(const gp_Pnt& thePnt) override
    {
      ++NbNodesTotal;
      return RWObj_TriangulationReader::addNode(thePnt);
    }
    void addElement(const Standard_Integer theN1, const Standard_Integer theN2, const Standard_Integer theN3,
                    const Standard_Integer theN4) override
    {
      Elements.push_back({theN1, theN2, theN3, theN4});
      RWObj_TriangulationReader::addElement(theN1, theN2, theN3, theN4);
    }
  };

  int countTriangles(const TopoDS_Shape& theShape, int* theNbFaces = nullptr, int* theNbNodes = nullptr)
  {
    int aNbTris = 0, aNbFaces = 0, aNbNodes = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation> aTris = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
      if (!aTris.IsNull())
      {
        aNbTris += aTris->NbTriangles();
        aNbNodes += aTris->NbNodes();
      }
      ++aNbFaces;
    }
    if (theNbFaces != nullptr)
      *theNbFaces = aNbFaces;
    if (theNbNodes != nullptr)
      *theNbNodes = aNbNodes;
    return aNbTris;
  }

  const char* THE_CUBE_HEAD =
    "# cube for tests\n"
    "# second comment\n"
    "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n";
}

TEST(RWObj_Reader, IndicesAbsoluteNegativeAndCornerForms)
{
  // The same two quadrangles written with absolute, negative and mixed
  // corner forms must give the same elements and nodes.
  struct Case
  {
    const char* Name;
    const char* Faces;
  };
  const Case aCases[] = {
    {"absolute", "f 1 2 3 4\nf 5 6 7 8\n"},
    {"negative", "f -8 -7 -6 -5\nf -4 -3 -2 -1\n"},
    {"with uv", "f 1/1 2/2 3/3 4/4\nf 5/1 6/2 7/3 8/4\n"},
    {"with normal", "f 1//1 2//1 3//1 4//1\nf 5//1 6//1 7//1 8//1\n"},
    {"empty parts", "f 1// 2// 3// 4//\nf 5/ 6/ 7/ 8/\n"},
    {"full negative", "f -8/-4/-1 -7/-3/-1 -6/-2/-1 -5/-1/-1\nf -4/-4/-1 -3/-3/-1 -2/-2/-1 -1/-1/-1\n"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TempFolder aFolder;
    const std::string aPath =
      aFolder.Write("a.obj", std::string(THE_CUBE_HEAD) + "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\n" + aCase.Faces);
    ElementReader aReader;
    ASSERT_TRUE(aReader.Read(aPath.c_str()));
    ASSERT_EQ(aReader.Elements.size(), 2u);
    EXPECT_EQ(aReader.Elements[0], (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(aReader.Elements[1], (std::array<int, 4>{4, 5, 6, 7}));
    int aNbNodes = 0;
    EXPECT_EQ(countTriangles(aReader.ResultShape(), nullptr, &aNbNodes), 4);
    EXPECT_EQ(aNbNodes, 8);
    EXPECT_EQ(std::string(aReader.FileComments().ToCString()), "cube for tests\nsecond comment");
  }
}

TEST(RWObj_Reader, SharedCornersShareNodesAndDistinctAttributesSplitThem)
{
  TempFolder aFolder;
  // Both triangles use vertices 1 and 3; with one normal they share the
  // nodes, with different normals on vertex 1 they do not.
  const std::string aShared = aFolder.Write(
    "shared.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvn 0 0 1\nvn 0 0 -1\nf 1//1 2//1 3//1\nf 1//1 3//1 4//1\n");
  const std::string aSplit = aFolder.Write(
    "split.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvn 0 0 1\nvn 0 0 -1\nf 1//1 2//1 3//1\nf 1//2 3//1 4//1\n");
  ElementReader aReader1, aReader2;
  ASSERT_TRUE(aReader1.Read(aShared.c_str()));
  ASSERT_TRUE(aReader2.Read(aSplit.c_str()));
  EXPECT_EQ(aReader1.NbNodesTotal, 4);
  EXPECT_EQ(aReader2.NbNodesTotal, 5);
}

TEST(RWObj_Reader, PolygonsAreSplitIntoCoveringTriangles)
{
  struct Case
  {
    const char* Name;
    std::vector<gp_XYZ> Points;
  };
  // An L shape (concave), a regular hexagon, and a star with deep notches:
  // ear clipping must give n - 2 triangles of the same orientation whose
  // areas add up to the polygon's area.
  std::vector<gp_XYZ> aStar;
  for (int i = 0; i < 10; ++i)
  {
    const double anAngle = i * 3.14159265358979 / 5.0;
    const double aRadius = (i % 2) == 0 ? 1.0 : 0.3;
    aStar.push_back(gp_XYZ(aRadius * std::cos(anAngle), aRadius * std::sin(anAngle), 0.0));
  }
  std::vector<gp_XYZ> aHexagon;
  for (int i = 0; i < 6; ++i)
    aHexagon.push_back(gp_XYZ(std::cos(i * 3.14159265358979 / 3.0), std::sin(i * 3.14159265358979 / 3.0), 0.0));
  const Case aCases[] = {
    {"L shape", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}},
    {"hexagon", aHexagon},
    {"star", aStar},
    {"L shape clockwise", {{0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const int aNb = int(aCase.Points.size());
    std::vector<std::array<int, 3>> aTris;
    RWObj_Tools::TriangulatePolygon(aCase.Points.data(), aNb, aTris);
    ASSERT_EQ(int(aTris.size()), aNb - 2);
    double aPolyArea = 0.0;
    for (int i = 0; i < aNb; ++i)
    {
      const gp_XYZ& a = aCase.Points[size_t(i)];
      const gp_XYZ& b = aCase.Points[size_t((i + 1) % aNb)];
      aPolyArea += a.X() * b.Y() - b.X() * a.Y();
    }
    aPolyArea *= 0.5;
    double aSum = 0.0;
    for (const std::array<int, 3>& aT : aTris)
    {
      const gp_XYZ& a = aCase.Points[size_t(aT[0])];
      const gp_XYZ& b = aCase.Points[size_t(aT[1])];
      const gp_XYZ& c = aCase.Points[size_t(aT[2])];
      const double anArea = 0.5 * ((b.X() - a.X()) * (c.Y() - a.Y()) - (b.Y() - a.Y()) * (c.X() - a.X()));
      // every triangle turns the same way as the polygon: no overlap
      EXPECT_GT(anArea * aPolyArea, 0.0);
      aSum += anArea;
    }
    EXPECT_NEAR(aSum, aPolyArea, 1e-9);
  }

  // A degenerate polygon (all on a line) still gives n - 2 triangles (a fan).
  const gp_XYZ aLine[5] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  std::vector<std::array<int, 3>> aTris;
  RWObj_Tools::TriangulatePolygon(aLine, 5, aTris);
  EXPECT_EQ(aTris.size(), 3u);
}

TEST(RWObj_Reader, BadFacesAreSkippedAndTheRestIsRead)
{
  struct Case
  {
    const char* Name;
    const char* Faces;
    int NbTriangles;
  };
  const Case aCases[] = {
    {"index 0", "f 0 1 2\nf 1 2 3\n", 1},
    {"past the end", "f 1 2 9\nf 1 2 3\n", 1},
    {"negative past the start", "f -9 1 2\nf 1 2 3\n", 1},
    {"uv out of range", "f 1/5 2/1 3/1\nf 1 2 3\n", 1},
    {"normal out of range", "f 1//3 2//1 3//1\nf 1 2 3\n", 1},
    {"two corners", "f 1 2\nf 1 2 3\n", 1},
    {"garbage corner", "f 1 x 3\nf 1 2 3\n", 1},
    {"huge index", "f 1 2 99999999999\nf 1 2 3\n", 1},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TempFolder aFolder;
    const std::string aPath = aFolder.Write("bad.obj", std::string("v 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nvn 0 0 1\n")
                                                         + aCase.Faces);
    RWObj_TriangulationReader aReader;
    EXPECT_TRUE(aReader.Read(aPath.c_str()));
    EXPECT_EQ(countTriangles(aReader.ResultShape()), aCase.NbTriangles);
  }
}

TEST(RWObj_Reader, FilesThatAreRefused)
{
  TempFolder aFolder;
  struct Case
  {
    const char* Name;
    std::string Path;
  };
  const Case aCases[] = {
    {"missing file", aFolder.Path() + "/none.obj"},
    {"empty file", aFolder.Write("empty.obj", "")},
    {"points only", aFolder.Write("points.obj", "v 0 0 0\nv 1 0 0\np 1 2\n")},
    {"binary noise", aFolder.Write("noise.obj", std::string("\x00\x01\xff\xfe v f\x00 1 2 3", 16))},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    RWObj_TriangulationReader aReader;
    EXPECT_FALSE(aReader.Read(aCase.Path.c_str()));
    EXPECT_TRUE(aReader.ResultShape().IsNull());
  }
}

TEST(RWObj_Reader, ObjectsGroupsAndMaterialsMakeNamedShapes)
{
  TempFolder aFolder;
  aFolder.Write("m.mtl", "newmtl red\nKd 1 0 0\nnewmtl blue\nKd 0 0 1\n");
  const std::string aPath = aFolder.Write("scene.obj", "mtllib m.mtl\n"
                                                       "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                                                       "o first\ng top\nusemtl red\nf 1 2 3\nusemtl blue\nf 1 3 4\n"
                                                       "o second\nusemtl red\nf 1 2 4\n");
  RWObj_TriangulationReader aReader;
  Receiver aReceiver;
  aReader.SetShapeReceiver(&aReceiver);
  ASSERT_TRUE(aReader.Read(aPath.c_str()));

  // first: a compound of two faces (group name, one material each);
  // second: one face standing for its object; a root compound of both.
  ASSERT_EQ(aReceiver.Shapes.size(), 5u);
  EXPECT_EQ(aReceiver.Shapes[0].Name, "top");
  EXPECT_EQ(aReceiver.Shapes[0].Material, "red");
  EXPECT_EQ(aReceiver.Shapes[1].Material, "blue");
  EXPECT_EQ(aReceiver.Shapes[2].Name, "first");
  EXPECT_EQ(aReceiver.Shapes[2].Shape.ShapeType(), TopAbs_COMPOUND);
  EXPECT_EQ(aReceiver.Shapes[3].Name, "second");
  EXPECT_EQ(aReceiver.Shapes[3].Shape.ShapeType(), TopAbs_FACE);
  EXPECT_EQ(aReceiver.Shapes[3].Material, "red");
  EXPECT_TRUE(aReceiver.Shapes[4].IsRoot);
  for (size_t i = 0; i + 1 < aReceiver.Shapes.size(); ++i)
    EXPECT_FALSE(aReceiver.Shapes[i].IsRoot);
  EXPECT_TRUE(aReceiver.Shapes[4].Shape.IsSame(aReader.ResultShape()));
  EXPECT_EQ(countTriangles(aReader.ResultShape()), 3);
}

TEST(RWObj_Reader, MaterialValuesReadBackAsWritten)
{
  // Colours as the OBJ writer puts them: sRGB components; shininess x 1000.
  TempFolder aFolder;
  aFolder.Write("tex.png", "not really a png");
  aFolder.Write("m.mtl", "# Exported by a writer\n"
                         "newmtl painted\n"
                         "Ka 0.250000 0.500000 0.750000\n"
                         "Kd 1.000000 0.500000 0.000000\n"
                         "Ks 0.100000 0.100000 0.100000\n"
                         "Ns 350.000000\n"
                         "Tr 0.400000\n"
                         "map_Kd -s 1 1 1 -clamp on tex.png\n"
                         "newmtl dissolved\n"
                         "d 0.25\n");
  const std::string aPath = aFolder.Write("a.obj", "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nusemtl painted\nf 1 2 3\n");
  RWObj_TriangulationReader aReader;
  ASSERT_TRUE(aReader.Read(aPath.c_str()));
  const RWObj_Material* aMat = aReader.Materials().Seek("painted");
  ASSERT_NE(aMat, nullptr);
  const NCollection_Vec3<float> aKd(float(aMat->DiffuseColor.Red()), float(aMat->DiffuseColor.Green()), float(aMat->DiffuseColor.Blue()));
  EXPECT_NEAR(aKd.r(), 1.0f, 1e-5f);
  EXPECT_NEAR(aKd.g(), Quantity_Color::Convert_sRGB_To_LinearRGB(0.5f), 1e-5f);
  EXPECT_NEAR(aKd.b(), 0.0f, 1e-5f);
  EXPECT_NEAR(aMat->AmbientColor.Green(), Quantity_Color::Convert_sRGB_To_LinearRGB(0.5f), 1e-5f);
  EXPECT_NEAR(aMat->Shininess, 0.35f, 1e-6f);
  EXPECT_NEAR(aMat->Transparency, 0.4f, 1e-6f);
  EXPECT_EQ(std::string(aMat->DiffuseTexture.ToCString()), aFolder.Path() + "/tex.png");
  EXPECT_TRUE(aReader.ExternalFiles().Contains((aFolder.Path() + "/tex.png").c_str()));
  EXPECT_TRUE(aReader.ExternalFiles().Contains((aFolder.Path() + "/m.mtl").c_str()));
  const RWObj_Material* aDissolved = aReader.Materials().Seek("dissolved");
  ASSERT_NE(aDissolved, nullptr);
  EXPECT_NEAR(aDissolved->Transparency, 0.75f, 1e-6f);
}

TEST(RWObj_Reader, ModelPathsStayInsideTheModelFolder)
{
  TempFolder aFolder;
  ::mkdir((aFolder.Path() + "/model").c_str(), 0755);
  ::mkdir((aFolder.Path() + "/model/sub").c_str(), 0755);
  aFolder.Write("outside.png", "x");
  aFolder.Write("model/in.png", "x");
  aFolder.Write("model/sub/deep.png", "x");
  ::mkfifo((aFolder.Path() + "/model/fifo.png").c_str(), 0644);
  struct Case
  {
    const char* Name;
    const char* Path;
    RWMesh_ModelFolder::Status Status;
  };
  const Case aCases[] = {
    {"plain", "in.png", RWMesh_ModelFolder::Status_OK},
    {"dot and backslash", ".\\in.png", RWMesh_ModelFolder::Status_OK},
    {"sub folder", "sub/deep.png", RWMesh_ModelFolder::Status_OK},
    {"down and up again", "sub/../in.png", RWMesh_ModelFolder::Status_OK},
    {"leaving", "../outside.png", RWMesh_ModelFolder::Status_Outside},
    {"leaving deeper", "sub/../../outside.png", RWMesh_ModelFolder::Status_Outside},
    {"absolute", "/etc/passwd", RWMesh_ModelFolder::Status_Absolute},
    {"drive letter", "C:\\tex\\in.png", RWMesh_ModelFolder::Status_Absolute},
    {"url", "https://example.com/in.png", RWMesh_ModelFolder::Status_Absolute},
    {"missing", "none.png", RWMesh_ModelFolder::Status_NotFound},
    {"folder", "sub", RWMesh_ModelFolder::Status_NotRegular},
    {"fifo", "fifo.png", RWMesh_ModelFolder::Status_NotRegular},
    {"empty", "  ", RWMesh_ModelFolder::Status_Empty},
  };
  const RWMesh_ModelFolder aModel((aFolder.Path() + "/model").c_str());
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TCollection_AsciiString aResolved;
    EXPECT_EQ(aModel.Resolve(aCase.Path, aResolved), aCase.Status);
  }

  // Through the MTL: a refused texture leaves the material without it.
  aFolder.Write("model/m.mtl", "newmtl a\nmap_Kd ../outside.png\nnewmtl b\nmap_Kd /etc/hostname\nnewmtl c\nmap_Kd sub/deep.png\n");
  const std::string aPath =
    aFolder.Write("model/a.obj", "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nusemtl a\nf 1 2 3\n");
  RWObj_TriangulationReader aReader;
  ASSERT_TRUE(aReader.Read(aPath.c_str()));
  EXPECT_TRUE(aReader.Materials().Find("a").DiffuseTexture.IsEmpty());
  EXPECT_TRUE(aReader.Materials().Find("b").DiffuseTexture.IsEmpty());
  EXPECT_FALSE(aReader.Materials().Find("c").DiffuseTexture.IsEmpty());

  // A material library outside the folder is not read at all.
  aFolder.Write("evil.mtl", "newmtl evil\nKd 1 0 0\n");
  const std::string anEvil =
    aFolder.Write("model/b.obj", "mtllib ../evil.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nusemtl evil\nf 1 2 3\n");
  RWObj_TriangulationReader aReader2;
  EXPECT_TRUE(aReader2.Read(anEvil.c_str()));
  EXPECT_FALSE(aReader2.Materials().IsBound("evil"));
}

TEST(RWObj_Reader, MemoryLimitStopsTheReadingAndKeepsThePart)
{
  TempFolder aFolder;
  std::string aText;
  const int aNbQuads = 40000;
  // Vertices and faces interleaved, as a streaming writer puts them: the
  // limit is met with part of the faces built.
  aText += "v 0 0 0\nv 0 1 0\n";
  for (int i = 1; i <= aNbQuads; ++i)
    aText += "v " + std::to_string(i) + " 0 0\nv " + std::to_string(i) + " 1 0\nf -4 -2 -1 -3\n";
  const std::string aPath = aFolder.Write("big.obj", aText);

  RWObj_TriangulationReader aFull;
  ASSERT_TRUE(aFull.Read(aPath.c_str()));
  EXPECT_EQ(countTriangles(aFull.ResultShape()), 2 * aNbQuads);

  RWObj_TriangulationReader aLimited;
  aLimited.SetMemoryLimit(1024 * 1024);
  EXPECT_FALSE(aLimited.Read(aPath.c_str()));
  const int aNbRead = countTriangles(aLimited.ResultShape());
  EXPECT_GT(aNbRead, 0);
  EXPECT_LT(aNbRead, 2 * aNbQuads);
}

TEST(RWObj_Reader, UserBreakStopsTheReading)
{
  //! Asks to stop from the start; counts how often it was asked.
  class BreakingProgress : public Message_ProgressIndicator
  {
  public:
    int NbAsked = 0;
    Standard_Boolean UserBreak() override
    {
      ++NbAsked;
      return Standard_True;
    }
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
  };

  TempFolder aFolder;
  std::string aText = "v 0 0 0\nv 1 0 0\nv 1 1 0\n";
  for (int i = 0; i < 100000; ++i)
    aText += "f 1 2 3\n";
  const std::string aPath = aFolder.Write("long.obj", aText);
  quorvane::handle<BreakingProgress> aProgress = new BreakingProgress();
  RWObj_TriangulationReader aReader;
  EXPECT_FALSE(aReader.Read(aPath.c_str(), aProgress));
  EXPECT_EQ(1, aProgress->NbAsked);
  // The faces before the break are kept for a partial result.
  EXPECT_FALSE(aReader.ResultShape().IsNull());

  RWObj_TriangulationReader aFull;
  EXPECT_TRUE(aFull.Read(aPath.c_str()));
}

TEST(RWObj_Reader, CoordinateSystemConversionAndSinglePrecision)
{
  TempFolder aFolder;
  const std::string aPath =
    aFolder.Write("yup.obj", "v 1 2 3\nv 4 5 6\nv 7 8.5 9\nvn 0 1 0\nf 1//1 2//1 3//1\n");
  RWMesh_CoordinateSystemConverter aConv;
  aConv.SetInputLengthUnit(1.0);   // metres in the file
  aConv.SetOutputLengthUnit(0.001); // millimetres in the document
  aConv.SetInputCoordinateSystem(RWMesh_CoordinateSystem_Yup);
  aConv.SetOutputCoordinateSystem(RWMesh_CoordinateSystem_Zup);
  for (const bool isSingle : {false, true})
  {
    SCOPED_TRACE(isSingle ? "single" : "double");
    RWObj_TriangulationReader aReader;
    aReader.SetSinglePrecision(isSingle);
    aReader.SetTransformation(aConv);
    ASSERT_TRUE(aReader.Read(aPath.c_str()));
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation> aTris =
      BRep_Tool::Triangulation(TopoDS::Face(aReader.ResultShape()), aLoc);
    ASSERT_FALSE(aTris.IsNull());
    // Y up to Z up: (x, y, z) -> (x, -z, y), then metres to millimetres.
    EXPECT_NEAR(aTris->Node(3).X(), 7000.0, 1e-6);
    EXPECT_NEAR(aTris->Node(3).Y(), -9000.0, 1e-6);
    EXPECT_NEAR(aTris->Node(3).Z(), 8500.0, 1e-6);
    ASSERT_TRUE(aTris->HasNormals());
    EXPECT_NEAR(aTris->Normal(1).Z(), 1.0, 1e-6);
  }
}

TEST(RWObj_Reader, ProbeCountsWithoutBuilding)
{
  TempFolder aFolder;
  const std::string aPath =
    aFolder.Write("a.obj", std::string(THE_CUBE_HEAD) + "f 1 2 3\nf 1 3 4\nf 5 6 7 8\n");
  RWObj_TriangulationReader aReader;
  ASSERT_TRUE(aReader.Probe(aPath.c_str()));
  EXPECT_EQ(aReader.NbProbeNodes(), 8);
  EXPECT_EQ(aReader.NbProbeElems(), 3);
  EXPECT_TRUE(aReader.ResultShape().IsNull());
  EXPECT_EQ(std::string(aReader.FileComments().ToCString()), "cube for tests\nsecond comment");
}

TEST(RWObj_Tools, ReadRealMatchesStrtod)
{
  const char* aTexts[] = {"0",        "-0.5",       "1e3",           "1.5E-7",       "123456789.123456789",
                          ".25",      "-.75",       "3.",            "0.163313001394", "-1.47821903229",
                          "1e-320",   "1.7976931348623157e308", "+4.2", "12345678901234567890"};
  for (const char* aText : aTexts)
  {
    SCOPED_TRACE(aText);
    const char* aNext = nullptr;
    const double aValue = RWObj_Tools::ReadReal(aText, aNext);
    EXPECT_EQ(aValue, Strtod(aText, nullptr));
    EXPECT_EQ(*aNext, '\0');
  }
  const char* aNext = nullptr;
  const char* aWord = "abc";
  RWObj_Tools::ReadReal(aWord, aNext);
  EXPECT_EQ(aNext, aWord);
}

namespace
{
  //! Notes every call a reading makes, and the messages it sends, as text.
  class TraceReader : public RWObj_Reader
  {
  public:
    std::ostringstream Trace;
    std::vector<gp_Pnt> Nodes;
    int NbElements = 0;

    class Printer : public Message_Printer
    {
    public:
      explicit Printer(std::ostringstream& theTrace) : myTrace(theTrace) {}
      using Message_Printer::Send;
      void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
                const Standard_Boolean) const override
      {
        myTrace << "message " << int(theGravity) << " " << TCollection_AsciiString(theString).ToCString() << "\n";
      }

    private:
      std::ostringstream& myTrace;
    };

    //! The whole trace of reading thePath with pieces of theChunkSize bytes.
    std::string ReadTraced(const std::string& thePath, const Standard_Size theChunkSize)
    {
      SetChunkSize(theChunkSize);
      const quorvane::handle<Message_Printer> aPrinter = new Printer(Trace);
      Message::DefaultMessenger()->AddPrinter(aPrinter);
      const bool isRead = Read(thePath.c_str());
      Message::DefaultMessenger()->RemovePrinter(aPrinter);
      Trace << "result " << isRead << " comments [" << FileComments().ToCString() << "] probe " << NbProbeNodes()
            << " " << NbProbeElems() << "\n";
      return Trace.str();
    }

  protected:
    Standard_Boolean addMesh(const RWObj_SubMesh& theMesh, const RWObj_SubMeshReason theReason) override
    {
      Trace << "mesh " << int(theReason) << " [" << theMesh.Object.ToCString() << "][" << theMesh.Group.ToCString()
            << "][" << theMesh.Material.ToCString() << "]\n";
      Nodes.clear();
      return Standard_True;
    }
    gp_Pnt getNode(const Standard_Integer theIndex) const override { return Nodes[size_t(theIndex)]; }
    Standard_Integer addNode(const gp_Pnt& thePnt) override
    {
      Trace << "node " << thePnt.X() << " " << thePnt.Y() << " " << thePnt.Z() << "\n";
      Nodes.push_back(thePnt);
      return Standard_Integer(Nodes.size()) - 1;
    }
    void setNodeNormal(const Standard_Integer theIndex, const Graphic3d_Vec3& theNormal) override
    {
      Trace << "normal " << theIndex << " " << theNormal.x() << " " << theNormal.y() << " " << theNormal.z() << "\n";
    }
    void setNodeUV(const Standard_Integer theIndex, const Graphic3d_Vec2& theUV) override
    {
      Trace << "uv " << theIndex << " " << theUV.x() << " " << theUV.y() << "\n";
    }
    void addElement(const Standard_Integer theN1, const Standard_Integer theN2, const Standard_Integer theN3,
                    const Standard_Integer theN4) override
    {
      Trace << "element " << theN1 << " " << theN2 << " " << theN3 << " " << theN4 << "\n";
      ++NbElements;
    }
  };
}

TEST(RWObj_Reader, PiecesOfAnySizeReadAsOneWhole)
{
  // Small pieces put every line end, CR LF pair and block end of these
  // files at a boundary somewhere; the reading must not see them.
  std::string aLongFace = "f";
  for (int i = 1; i <= 60; ++i)
    aLongFace += " " + std::to_string(i % 4 + 1);
  struct Case
  {
    const char* Name;
    std::string Text;
    int NbElements;
  };
  const Case aCases[] = {
    {"corner forms and polygons",
     "# head\n#  second  \nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 1\nvn 0 0 1\n"
     "f 1/1/1 2/2/1 3/1/1\nf 1//1 2//1 3//1 4//1\nf 1 2 3 4 1 3\nf 1/1 3/2 4/1\n# not a header\n",
     7},
    {"negative indices between vertices",
     "v 0 0 0\nv 1 0 0\nv 1 1 0\nf -3 -2 -1\nv 2 2 0\nv 3 2 0\nf -5 -2 -1\nf -1 -2 -3 -4\n", 3},
    {"groups objects and materials",
     "v 0 0 0\nv 1 0 0\nv 1 1 0\no first\ng a\nf 1 2 3\ng a\nf 3 2 1\ng b\nusemtl red\nf 1 2 3\n"
     "o second\nusemtl red\nf 1 3 2\nusemtl\nf 2 3 1\ns 1\nf 1 2 3\n",
     6},
    {"CR LF line ends", "# crlf\r\nv 0 0 0\r\nv 1 0 0\r\n\r\nv 1 1 0\r\ng x\r\nf 1 2 3\r\nf 3 2 1\r\n", 2},
    {"lone CR line ends", "v 0 0 0\rv 1 0 0\rv 1 1 0\r\rf 1 2 3\rg y\rf 1 3 2\r", 2},
    {"last line without line end", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\nf 3 2 1", 2},
    {"backslash ends a comment only", "v 0 0 0\nv 1 0 0\nv 1 1 0\n# continued? \\\nf 1 2 3\nf 2 \\\n3 1\n", 1},
    {"bad faces and numbers",
     "v 0 0 0\nv 1 0 0\nv 1 x 0\nvt 0\nvn 0 0\nf 1 2 9\nf 1 2 x\nf 1 2\nf 1/1 2/1 3/1\nf 3 2 1\n", 2},
    {"polygon longer than a block", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n" + aLongFace + "\nf 1 2 3\n", 59},
    {"blank lines and tabs only", "\n\n\t \n \r\n", 0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TempFolder aFolder;
    const std::string aPath = aFolder.Write("pieces.obj", aCase.Text);
    TraceReader aWhole;
    const std::string anExpected = aWhole.ReadTraced(aPath, 1 << 30);
    EXPECT_EQ(aWhole.NbElements, aCase.NbElements) << anExpected;
    for (const Standard_Size aChunkSize : {1, 2, 3, 5, 7, 16, 100})
    {
      SCOPED_TRACE(aChunkSize);
      TraceReader aPieces;
      EXPECT_EQ(aPieces.ReadTraced(aPath, aChunkSize), anExpected);
    }
  }
}
