// Drawings into documents: the read session, the header's units, the
// samples' shapes, layers, colours and names.
#include "DxfImportTools.h"
#include "../fuzz/Fuzz_Dxf.hxx"

#include <DxfControl_ActorRead.h>
#include <DxfControl_Controller.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <TopExp_Explorer.hxx>
#include <Interface_Static.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_LayerTool.hxx>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

using namespace DxfImportTest;

namespace
{
  std::string line(const char* theLayer, const char* theColor, const double theX)
  {
    const std::string anX = std::to_string(theX);
    return "0\nLINE\n8\n" + std::string(theLayer) + "\n" + (theColor ? "62\n" + std::string(theColor) + "\n" : "") + "10\n"
           + anX + "\n20\n0\n30\n0\n11\n" + anX + "\n21\n1\n31\n0\n";
  }
}

TEST(DxfControl_Controller, TheNormReadsThroughTheRecordLayer)
{
  DxfControl_Controller::Init();
  const quorvane::handle<XSControl_Controller> aController = XSControl_Controller::Recorded("DXF");
  ASSERT_FALSE(aController.IsNull());
  EXPECT_TRUE(aController->NewModel()->IsKind(QRV_TYPE(DxfSection_Model)));
  EXPECT_EQ(1, Interface_Static::IVal("read.dxf.insunits.scale"));
  // One root, the ENTITIES section, whatever it holds; none without it.
  DxfControl_Reader aReader;
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(DrawingFile(Drawing(line("0", nullptr, 0) + line("0", nullptr, 1))).c_str()));
  EXPECT_EQ(1, aReader.NbRootsForTransfer());
  EXPECT_TRUE(aReader.RootForTransfer(1)->IsKind(QRV_TYPE(DxfSection_Section)));
  ASSERT_EQ(IFSelect_RetDone,
            aReader.ReadFile(DrawingFile("0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n", "header.dxf").c_str()));
  EXPECT_EQ(0, aReader.NbRootsForTransfer());
  aReader.WS()->ClearData(7);
}

TEST(DxfControl_ActorRead, HeaderVariablesSetScaleVersionAndCodePage)
{
  const struct
  {
    const char* Name;
    std::string Header;
    int InsunitsSwitch;
    double Scale;
    int Version;
  } THE_ROWS[] = {
    { "no variable", "", 1, 1.0, 1015 },
    { "imperial measurement", "9\n$MEASUREMENT\n70\n0\n", 1, 25.4, 1015 },
    { "metric measurement", "9\n$MEASUREMENT\n70\n1\n", 1, 1.0, 1015 },
    { "metres win over the measurement", "9\n$MEASUREMENT\n70\n0\n9\n$INSUNITS\n70\n6\n", 1, 1000.0, 1015 },
    { "unitless", "9\n$MEASUREMENT\n70\n0\n9\n$INSUNITS\n70\n0\n", 1, 1.0, 1015 },
    { "unknown unit", "9\n$INSUNITS\n70\n21\n", 1, 1.0, 1015 },
    { "units switched off", "9\n$INSUNITS\n70\n6\n", 0, 1.0, 1015 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    DxfControl_Controller::Init();
    Interface_Static::SetIVal("read.dxf.insunits.scale", aRow.InsunitsSwitch);
    const quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(Drawing("", aRow.Header));
    const quorvane::handle<DxfData_TransferContext> aContext =
      new DxfData_TransferContext(quorvane::handle<Transfer_TransientProcess>(new Transfer_TransientProcess(10)));
    DxfControl_ActorRead::initMeasurementScale(aContext, aModel);
    DxfControl_ActorRead::initDXFVersion(aContext, aModel);
    if (Interface_Static::IVal("read.dxf.insunits.scale") > 0)
      DxfControl_ActorRead::initInsunitsScale(aContext, aModel);
    EXPECT_DOUBLE_EQ(aRow.Scale, aContext->UnitScale);
    EXPECT_EQ(aRow.Version, aContext->DxfVersion);
  }
  Interface_Static::SetIVal("read.dxf.insunits.scale", 1);
  // An unreadable version keeps 1021; the Chinese pages choose their font.
  const quorvane::handle<DxfData_TransferContext> aContext =
    new DxfData_TransferContext(quorvane::handle<Transfer_TransientProcess>(new Transfer_TransientProcess(10)));
  const quorvane::handle<DxfSection_Model> aModel =
    DxfTest::Read("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nACX\n9\n$DWGCODEPAGE\n3\nANSI_936\n0\nENDSEC\n0\nEOF\n");
  DxfControl_ActorRead::initDXFVersion(aContext, aModel);
  DxfControl_ActorRead::initCodePage(aContext, aModel);
  EXPECT_EQ(1021, aContext->DxfVersion);
  EXPECT_EQ(DxfData_CodePage_GBK, aContext->CodePage);
  EXPECT_STREQ("SimSun", aContext->FontName->ToCString());
}

// The polylines of POLI-ALL210_12 (thick, on a tilted plane) give the line
// and arc segments the other reader makes of them: the same end points,
// centres and radii, within 1e-9 (their bottom edges; the thickness adds
// the top and the sides).
TEST(DXFCAFControl_Reader, PolylineSegmentsAreTheOtherReadersSegments)
{
  const std::string aPath = DxfTest::SamplePath("POLI-ALL210_12.DXF");
  std::string anOutput;
  const int aStatus = DxfTest::Run(std::string(ZELVORA_SYSTEM_PYTHON3) + " " + ZELVORA_TEST_TOOLS + "/dxf_judge.py "
                                     + aPath + " --curves 2>&1",
                                   anOutput);
  if (aStatus == 77)
    GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
  ASSERT_EQ(0, aStatus) << anOutput;
  const Imported anImport(aPath);
  ASSERT_TRUE(anImport.IsDone);
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(anImport.Shape(), TopAbs_EDGE, anEdges);
  const auto sameEnds = [](const BRepAdaptor_Curve& theCurve, const gp_Pnt& theA, const gp_Pnt& theB) {
    const gp_Pnt aFirst = theCurve.Value(theCurve.FirstParameter()), aLast = theCurve.Value(theCurve.LastParameter());
    return (aFirst.Distance(theA) < 1e-9 && aLast.Distance(theB) < 1e-9)
           || (aFirst.Distance(theB) < 1e-9 && aLast.Distance(theA) < 1e-9);
  };
  int aNbLines = 0, aNbArcs = 0;
  std::istringstream aLines(anOutput);
  std::string aLine;
  while (std::getline(aLines, aLine))
  {
    std::istringstream aWords(aLine);
    std::string aKind;
    aWords >> aKind;
    if (aKind != "line" && aKind != "arc")
      continue;
    double aValues[10] = {};
    for (double& aValue : aValues)
      aWords >> aValue;
    const bool isArc = aKind == "arc";
    const gp_Pnt aCentre(aValues[0], aValues[1], aValues[2]);
    const gp_Pnt aStart = isArc ? gp_Pnt(aValues[4], aValues[5], aValues[6]) : gp_Pnt(aValues[0], aValues[1], aValues[2]);
    const gp_Pnt anEnd = isArc ? gp_Pnt(aValues[7], aValues[8], aValues[9]) : gp_Pnt(aValues[3], aValues[4], aValues[5]);
    (isArc ? aNbArcs : aNbLines)++;
    bool isFound = false;
    for (int anIndex = 1; anIndex <= anEdges.Extent() && !isFound; ++anIndex)
    {
      const BRepAdaptor_Curve aCurve(TopoDS::Edge(anEdges(anIndex)));
      if (aCurve.GetType() != (isArc ? GeomAbs_Circle : GeomAbs_Line) || !sameEnds(aCurve, aStart, anEnd))
        continue;
      isFound = !isArc
                || (aCurve.Circle().Location().Distance(aCentre) < 1e-9 && std::abs(aCurve.Circle().Radius() - aValues[3]) < 1e-9);
    }
    EXPECT_TRUE(isFound) << aLine;
  }
  EXPECT_EQ(54, aNbLines);
  EXPECT_EQ(31, aNbArcs);
}

TEST(DXFCAFControl_Reader, SamplesOpenAsTheirCurves)
{
  const struct
  {
    const char* File;
    std::map<std::string, int> Edges;
    double Scale; // of the box's corner below; 0: not checked
    gp_Pnt Min, Max;
  } THE_ROWS[] = {
    { "AC1003_LINE_Example.dxf", { { "Line", 13 }, { "Circle", 9 } }, 0.0, gp_Pnt(), gp_Pnt() },
    { "Leica_Disto_S910.dxf", { { "Line", 10 } }, 1.0, gp_Pnt(-0.116359, -0.827625, -1.078038), gp_Pnt(1.080163, 0.066894, 0.286172) },
    // The polylines are thick: their 54 segments and 31 bulge arcs each
    // bound a prism below and above, with 101 vertical sides; the 3DFACE
    // adds a face of 4 sides.
    { "POLI-ALL210_12.DXF", { { "Line", 2 * 54 + 101 + 4 }, { "Circle", 2 * 31 } }, 0.0, gp_Pnt(), gp_Pnt() },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.File);
    const Imported anImport(DxfTest::SamplePath(aRow.File));
    ASSERT_TRUE(anImport.IsDone);
    const TopoDS_Shape aShape = anImport.Shape();
    EXPECT_EQ(aRow.Edges, EdgeKinds(aShape));
    for (TopExp_Explorer aFace(aShape, TopAbs_FACE); aFace.More(); aFace.Next())
      EXPECT_TRUE(BRepCheck_Analyzer(aFace.Current()).IsValid());
    for (TopExp_Explorer anEdge(aShape, TopAbs_EDGE); anEdge.More(); anEdge.Next())
      EXPECT_TRUE(BRepCheck_Analyzer(anEdge.Current()).IsValid());
    if (aRow.Scale > 0.0)
    {
      const Bnd_Box aBox = BoxOf(aShape);
      EXPECT_LT(aBox.CornerMin().Distance(aRow.Min.XYZ() * aRow.Scale), 1e-5);
      EXPECT_LT(aBox.CornerMax().Distance(aRow.Max.XYZ() * aRow.Scale), 1e-5);
    }
    if (std::string(aRow.File) == "Leica_Disto_S910.dxf")
    {
      // the eleven points, at the ends of the lines
      int aNbPoints = 0;
      for (TopExp_Explorer aPoint(aShape, TopAbs_VERTEX, TopAbs_EDGE); aPoint.More(); aPoint.Next())
        ++aNbPoints;
      EXPECT_EQ(11, aNbPoints);
    }
    if (std::string(aRow.File) == "AC1003_LINE_Example.dxf")
    {
      TDF_LabelSequence aFree;
      XCAFDoc_DocumentTool::ShapeTool(anImport.Document->Main())->GetFreeShapes(aFree);
      EXPECT_EQ(1, aFree.Length()) << "one part";
    }
  }
  // 3D faces: 48 triangles and 240 quadrangles, each a face of its own.
  {
    const Imported anImport(DxfTest::SamplePath("PinkEggFromLW.dxf"));
    ASSERT_TRUE(anImport.IsDone);
    const TopoDS_Shape aShape = anImport.Shape();
    std::map<int, int> aSides;
    for (TopExp_Explorer aFace(aShape, TopAbs_FACE); aFace.More(); aFace.Next())
    {
      ++aSides[Count(aFace.Current(), TopAbs_EDGE)];
      EXPECT_TRUE(BRepCheck_Analyzer(aFace.Current()).IsValid());
    }
    EXPECT_EQ((std::map<int, int>{ { 3, 48 }, { 4, 240 } }), aSides);
    const Bnd_Box aBox = BoxOf(aShape);
    EXPECT_LT(aBox.CornerMin().Distance(gp_Pnt(-2.15, -2.1, -2.5)), 1e-9);
    EXPECT_LT(aBox.CornerMax().Distance(gp_Pnt(2.15, 2.1, 2.6)), 1e-9);
  }
  // One outline in five versions, in inches; the lightweight polyline is one wire.
  for (const char* aVersion : { "r2000a", "r2004a", "r2007a", "r2010a", "r2013a" })
  {
    SCOPED_TRACE(aVersion);
    const Imported anImport(DxfTest::SamplePath(std::string("versions/ae.") + aVersion + ".dxf"));
    ASSERT_TRUE(anImport.IsDone);
    const TopoDS_Shape aShape = anImport.Shape();
    const std::map<std::string, int> aKinds = EdgeKinds(aShape);
    int aNbLines = 0; // the lines beside the polyline's wire
    for (TopExp_Explorer anEdge(aShape, TopAbs_EDGE, TopAbs_WIRE); anEdge.More(); anEdge.Next())
      aNbLines += EdgeKinds(anEdge.Current())["Line"];
    EXPECT_EQ(10, aNbLines);
    EXPECT_EQ(3, aKinds.count("BSpline") ? aKinds.at("BSpline") : 0);
    EXPECT_EQ(3, aKinds.count("Circle") ? aKinds.at("Circle") : 0); // two arcs and a circle
    EXPECT_EQ(1, Count(aShape, TopAbs_WIRE));
    const Bnd_Box aBox = BoxOf(aShape);
    EXPECT_LT(std::abs(aBox.CornerMin().X() - -3.77081 * 25.4), 1e-3);
    EXPECT_LT(std::abs(aBox.CornerMin().Y() - -7.31954 * 25.4), 1e-3);
    EXPECT_LT(std::abs(aBox.CornerMax().X() - 2.35629 * 25.4), 1e-3);
    EXPECT_LT(std::abs(aBox.CornerMax().Y() - 3.0 * 25.4), 1e-3);
  }
  // The same outline in R12 (no unit in its header: scale 1), splines as polylines.
  {
    const Imported anImport(DxfTest::SamplePath("versions/ae.r12a.dxf"));
    ASSERT_TRUE(anImport.IsDone);
    const Bnd_Box aBox = BoxOf(anImport.Shape());
    EXPECT_LT(std::abs(aBox.CornerMin().X() - -3.77081), 1e-3);
    EXPECT_LT(std::abs(aBox.CornerMin().Y() - -7.31954), 1e-3);
    EXPECT_LT(std::abs(aBox.CornerMax().X() - 2.35629), 1e-3);
    EXPECT_LT(std::abs(aBox.CornerMax().Y() - 3.0), 1e-3);
    const std::map<std::string, int> aKinds = EdgeKinds(anImport.Shape());
    EXPECT_GE(aKinds.count("Line") ? aKinds.at("Line") : 0, 10);
    EXPECT_EQ(3, aKinds.count("Circle") ? aKinds.at("Circle") : 0); // two arcs and a circle
  }
  // A drawing with nothing to import: no shape, the document untouched.
  const Imported anEmpty(DxfTest::SamplePath("Minimal_DXF_AC1009.dxf"));
  EXPECT_TRUE(anEmpty.IsRead);
  EXPECT_FALSE(anEmpty.IsDone);
  EXPECT_EQ(0, Count(anEmpty.Shape(), TopAbs_EDGE));
}

TEST(DXFCAFControl_Reader, LayersAndColoursReachTheDocument)
{
  const std::string aLayers = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n2\n"
                              "0\nLAYER\n2\n0\n70\n0\n62\n3\n6\nCONTINUOUS\n"
                              "0\nLAYER\n2\nWALLS\n70\n0\n62\n5\n6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n";
  std::string aText = Drawing(line("0", nullptr, 0) + line("WALLS", nullptr, 1) + line("WALLS", "1", 2) + line("0", "0", 3));
  aText.insert(aText.find("0\nSECTION\n2\nENTITIES"), aLayers);
  const Imported anImport(DrawingFile(aText, "layers.dxf"));
  ASSERT_TRUE(anImport.IsDone);
  const TopoDS_Shape aShape = anImport.Shape();
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(aShape, TopAbs_EDGE, anEdges);
  ASSERT_EQ(4, anEdges.Extent());
  const auto attributes = [&](const int theIndex) { return attributesOf(anImport.Document, anEdges(theIndex)); };
  // BYLAYER on layer "0": the colour of the layer entry "0" (green).
  EXPECT_EQ(std::vector<std::string>{ "0" }, attributes(1).Layers);
  ASSERT_TRUE(attributes(1).HasColor);
  EXPECT_TRUE(attributes(1).Color.IsEqual(Quantity_Color(0.0, 1.0, 0.0, Quantity_TOC_RGB)));
  // BYLAYER elsewhere: coloured by its layer, which gets the entry's colour.
  EXPECT_EQ(std::vector<std::string>{ "WALLS" }, attributes(2).Layers);
  EXPECT_TRUE(attributes(2).IsByLayer);
  TDF_Label aWalls;
  ASSERT_TRUE(XCAFDoc_DocumentTool::LayerTool(anImport.Document->Main())->FindLayer("WALLS", aWalls));
  Quantity_Color aWallsColor;
  ASSERT_TRUE(XCAFDoc_DocumentTool::ColorTool(anImport.Document->Main())->GetColor(aWalls, XCAFDoc_ColorGen, aWallsColor));
  EXPECT_TRUE(aWallsColor.IsEqual(Quantity_Color(0.0, 0.0, 1.0, Quantity_TOC_RGB)));
  // An explicit colour, and BYBLOCK at the top: none.
  ASSERT_TRUE(attributes(3).HasColor);
  EXPECT_TRUE(attributes(3).Color.IsEqual(Quantity_Color(1.0, 0.0, 0.0, Quantity_TOC_RGB)));
  EXPECT_FALSE(attributes(4).HasColor);
}

TEST(DXFCAFControl_Reader, EmbeddedAcisBodiesOpenAsSolids)
{
  // The SAT text in the record, and SAB bytes in the ACDSDATA section.
  for (const char* aFile : { "torus_r2000_3dsolid_sat.dxf", "sphere_r2018_3dsolid_sab.dxf" })
  {
    SCOPED_TRACE(aFile);
    const Imported anImport(DxfTest::SamplePath(aFile));
    ASSERT_TRUE(anImport.IsDone);
    const TopoDS_Shape aShape = anImport.Shape();
    EXPECT_EQ(1, Count(aShape, TopAbs_SOLID));
    EXPECT_EQ(1, Count(aShape, TopAbs_FACE));
    EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  }
  // A body without ACIS data says so.
  const Imported anImport(DrawingFile(Drawing("0\n3DSOLID\n5\n2A\n8\n0\n100\nAcDbEntity\n100\nAcDbModelerGeometry\n70\n1\n"
                                              + line("0", nullptr, 1)),
                                      "nobody.dxf"));
  ASSERT_TRUE(anImport.IsDone);
  bool hasFail = false;
  const quorvane::handle<Transfer_TransientProcess> aProcess = anImport.Reader.WS()->MapReader();
  for (int anIndex = 1; anIndex <= aProcess->NbMapped(); ++anIndex)
    for (int aFail = 1; aFail <= aProcess->MapItem(anIndex)->Check()->NbFails(); ++aFail)
      hasFail = hasFail || std::string(aProcess->MapItem(anIndex)->Check()->CFail(aFail)) == "ACIS data of the body not found";
  EXPECT_TRUE(hasFail);
}

TEST(DXFCAFControl_Reader, SolidHatchesAreFacesWithTheirHoles)
{
  const struct
  {
    const char* File;
    int NbFaces;
    int NbHoles;
    double Area; // square drawing units
    int NbFreeWires, NbFreeArcs;
  } THE_ROWS[] = {
    { "hatches_1.dxf", 12, 7, 852.256, 16, 6 },
    { "hatches_2.dxf", 2, 0, 1268.82 + 1268.35, 3, 1 }, // and a two-point polyline: an edge
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.File);
    const Imported anImport(DxfTest::SamplePath(aRow.File));
    ASSERT_TRUE(anImport.IsDone);
    const TopoDS_Shape aShape = anImport.Shape();
    int aNbFaces = 0, aNbHoles = 0;
    double anArea = 0.0;
    std::vector<double> anAreas;
    for (TopExp_Explorer aFace(aShape, TopAbs_FACE); aFace.More(); aFace.Next())
    {
      ++aNbFaces;
      aNbHoles += Count(aFace.Current(), TopAbs_WIRE) - 1;
      BRepGProp_Face aProps(TopoDS::Face(aFace.Current()));
      BRepGProp_Domain aDomain;
      aDomain.Init(TopoDS::Face(aFace.Current()));
      anAreas.push_back(BRepGProp_Sinert(aProps, aDomain, gp_Pnt()).Mass() / (25.4 * 25.4));
      anArea += anAreas.back();
      EXPECT_TRUE(BRepCheck_Analyzer(aFace.Current()).IsValid());
      EXPECT_EQ(GeomAbs_Plane, BRepAdaptor_Surface(TopoDS::Face(aFace.Current())).GetType());
    }
    EXPECT_EQ(aRow.NbFaces, aNbFaces);
    EXPECT_EQ(aRow.NbHoles, aNbHoles);
    // The reference areas come from flattened boundaries and have two decimals.
    EXPECT_NEAR(aRow.Area, anArea, 0.02);
    // the boundary curves beside the hatches: free wires and arcs
    int aNbWires = 0, aNbArcs = 0;
    for (TopExp_Explorer aWire(aShape, TopAbs_WIRE, TopAbs_FACE); aWire.More(); aWire.Next())
      ++aNbWires;
    for (TopExp_Explorer anEdge(aShape, TopAbs_EDGE, TopAbs_WIRE); anEdge.More(); anEdge.Next())
      aNbArcs += EdgeKinds(anEdge.Current())["Circle"];
    if (aRow.NbFreeWires >= 0)
    {
      EXPECT_EQ(aRow.NbFreeWires, aNbWires);
      EXPECT_EQ(aRow.NbFreeArcs, aNbArcs);
    }
    if (std::string(aRow.File) == "hatches_2.dxf")
    {
      std::sort(anAreas.begin(), anAreas.end());
      ASSERT_EQ(2u, anAreas.size());
      EXPECT_NEAR(1268.35, anAreas[0], 1e-4 * 1268.35);
      EXPECT_NEAR(1268.82, anAreas[1], 1e-4 * 1268.82);
    }
  }
}

TEST(DXFCAFControl_Reader, LayerNamesAreTexts)
{
  const Imported anImport(DxfTest::SamplePath("ASCII_R12.dxf"));
  ASSERT_TRUE(anImport.IsDone);
  const TopoDS_Shape aShape = anImport.Shape();
  EXPECT_EQ((std::map<std::string, int>{ { "Line", 2 } }), EdgeKinds(aShape));
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(aShape, TopAbs_EDGE, anEdges);
  for (int anIndex = 1; anIndex <= anEdges.Extent(); ++anIndex)
    EXPECT_EQ(std::vector<std::string>{ "\u039B\u0391\u0393\u0395\u03A1\u00C4\u00DC\u00D6" },
              attributesOf(anImport.Document, anEdges(anIndex)).Layers);
}

namespace
{
  //! A block NAME of base point (theBaseX, 0, 0) holding theEntities.
  std::string block(const char* theName, const double theBaseX, const std::string& theEntities)
  {
    return "0\nBLOCK\n8\n0\n2\n" + std::string(theName) + "\n70\n0\n10\n" + std::to_string(theBaseX) + "\n20\n0\n30\n0\n3\n"
           + theName + "\n" + theEntities + "0\nENDBLK\n8\n0\n";
  }

  std::string insert(const char* theName, const std::string& theGroups)
  {
    return "0\nINSERT\n8\n0\n2\n" + std::string(theName) + "\n" + theGroups;
  }
}

TEST(DxfData_TranslateInsert, InsertsPlaceTheirBlockOnceTranslated)
{
  const std::string aSegment = line("0", nullptr, 11); // (11, 0)-(11, 1)
  const struct
  {
    const char* Name;
    std::string Groups;
    int NbEdges;       // placed edges
    gp_Pnt FirstStart; // where the block point (11, 0, 0) of the first copy lands
  } THE_ROWS[] = {
    { "uniform scale 2 about the base point", "10\n0\n20\n0\n30\n0\n41\n2\n42\n2\n43\n2\n", 1, gp_Pnt(2, 0, 0) },
    { "turned a quarter", "10\n5\n20\n5\n30\n0\n50\n90\n", 1, gp_Pnt(5, 6, 0) },
    { "mirrored", "10\n0\n20\n0\n30\n0\n41\n-1\n", 1, gp_Pnt(-1, 0, 0) },
    { "affine", "10\n0\n20\n0\n30\n0\n41\n1\n42\n2\n43\n1\n", 1, gp_Pnt(1, 0, 0) },
    { "array of 3 by 2", "10\n0\n20\n0\n30\n0\n70\n3\n71\n2\n44\n10\n45\n5\n", 6, gp_Pnt(1, 0, 0) },
    { "no columns is one column", "10\n0\n20\n0\n30\n0\n70\n0\n", 1, gp_Pnt(1, 0, 0) },
    { "scale 0 gives no copy", "10\n0\n20\n0\n30\n0\n41\n0\n", 0, gp_Pnt() },
    { "zero extrusion reads as Z", "10\n0\n20\n0\n30\n0\n210\n0\n220\n0\n230\n0\n", 1, gp_Pnt(1, 0, 0) },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const Imported anImport(DrawingFile(Drawing(insert("B", aRow.Groups) + line("0", nullptr, -50), "", block("B", 10, aSegment)),
                                        "insert.dxf"));
    ASSERT_TRUE(anImport.IsDone);
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes(anImport.Shape(), TopAbs_EDGE, anEdges);
    ASSERT_EQ(aRow.NbEdges + 1, anEdges.Extent());
    if (aRow.NbEdges == 0)
      continue;
    BRepAdaptor_Curve aCurve(TopoDS::Edge(anEdges(1)));
    EXPECT_LT(aCurve.Value(aCurve.FirstParameter()).Distance(aRow.FirstStart), 1e-9);
  }
  // An array's copies go row by row through the columns.
  const Imported anArray(DrawingFile(
    Drawing(insert("B", "10\n0\n20\n0\n30\n0\n70\n3\n71\n2\n44\n10\n45\n5\n"), "", block("B", 10, aSegment)), "array.dxf"));
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(anArray.Shape(), TopAbs_EDGE, anEdges);
  ASSERT_EQ(6, anEdges.Extent());
  const gp_Pnt THE_STARTS[] = { gp_Pnt(1, 0, 0), gp_Pnt(11, 0, 0), gp_Pnt(21, 0, 0), gp_Pnt(1, 5, 0), gp_Pnt(11, 5, 0), gp_Pnt(21, 5, 0) };
  for (int anIndex = 1; anIndex <= 6; ++anIndex)
  {
    BRepAdaptor_Curve aCurve(TopoDS::Edge(anEdges(anIndex)));
    EXPECT_LT(aCurve.Value(aCurve.FirstParameter()).Distance(THE_STARTS[anIndex - 1]), 1e-9) << anIndex;
  }
}

TEST(DxfData_TranslateInsert, BlocksInsertingThemselvesStopWithAFail)
{
  // A inserts B, B inserts A: each inner reference gives nothing.
  const std::string aBlocks = block("A", 0, line("0", nullptr, 1) + insert("B", "10\n0\n20\n0\n30\n0\n"))
                              + block("B", 0, line("0", nullptr, 2) + insert("A", "10\n0\n20\n0\n30\n0\n"));
  const Imported anImport(DrawingFile(Drawing(insert("A", "10\n0\n20\n0\n30\n0\n") + line("0", nullptr, 9), "", aBlocks), "self.dxf"));
  ASSERT_TRUE(anImport.IsDone);
  EXPECT_EQ(3, Count(anImport.Shape(), TopAbs_EDGE));
  bool hasFail = false;
  const quorvane::handle<Transfer_TransientProcess> aProcess = anImport.Reader.WS()->MapReader();
  for (int anIndex = 1; anIndex <= aProcess->NbMapped(); ++anIndex)
    for (int aFail = 1; aFail <= aProcess->MapItem(anIndex)->Check()->NbFails(); ++aFail)
      hasFail = hasFail || std::string(aProcess->MapItem(anIndex)->Check()->CFail(aFail)) == "Block A inserts itself";
  EXPECT_TRUE(hasFail);
}

TEST(DXFCAFControl_Reader, AnArrayInsertIsAnAssemblyOfOnePart)
{
  const Imported anImport(DxfTest::SamplePath("multi_insert_with_attribs.dxf"));
  ASSERT_TRUE(anImport.IsDone);
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(anImport.Document->Main());
  TDF_LabelSequence aFree;
  aTool->GetFreeShapes(aFree);
  ASSERT_EQ(1, aFree.Length());
  // The free assembly holds the insert, an assembly of its 25 copies.
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(aFree(1), aComponents);
  ASSERT_EQ(1, aComponents.Length());
  TDF_Label anArray;
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aComponents(1), anArray));
  TDF_LabelSequence aCopies;
  XCAFDoc_ShapeTool::GetComponents(anArray, aCopies);
  ASSERT_EQ(25, aCopies.Length());
  TDF_LabelSequence aParts;
  std::set<std::pair<long, long>> anOrigins;
  for (const TDF_Label& aCopy : aCopies)
  {
    TDF_Label aPart;
    ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aCopy, aPart));
    if (aParts.IsEmpty() || aParts.Last() != aPart)
      aParts.Append(aPart);
    const gp_XYZ anOrigin = XCAFDoc_ShapeTool::GetLocation(aCopy).Transformation().TranslationPart();
    anOrigins.insert({ std::lround(anOrigin.X() * 1000), std::lround(anOrigin.Y() * 1000) });
  }
  ASSERT_EQ(1, aParts.Length());
  EXPECT_EQ(25u, anOrigins.size());
  quorvane::handle<TDataStd_Name> aName;
  ASSERT_TRUE(aParts.First().FindAttribute(TDataStd_Name::GetID(), aName));
  EXPECT_STREQ("FLAG", TCollection_AsciiString(aName->Get()).ToCString());
  const TopoDS_Shape aFlag = XCAFDoc_ShapeTool::GetShape(aParts.First());
  EXPECT_EQ(1, Count(aFlag, TopAbs_WIRE));
  EXPECT_EQ(1, EdgeKinds(aFlag)["Circle"]);
  // A grid of 5 x 5 at spacing 10 (metres) in the insert's turned axes.
  std::set<std::pair<long, long>> aCells;
  const double aTurn = 15.0 * M_PI / 180.0;
  for (const TDF_Label& aCopy : aCopies)
  {
    const gp_XYZ anOrigin = XCAFDoc_ShapeTool::GetLocation(aCopy).Transformation().TranslationPart() / 10000.0;
    const double aU = anOrigin.X() * std::cos(aTurn) + anOrigin.Y() * std::sin(aTurn);
    const double aV = -anOrigin.X() * std::sin(aTurn) + anOrigin.Y() * std::cos(aTurn);
    EXPECT_NEAR(aU, std::round(aU), 1e-9);
    EXPECT_NEAR(aV, std::round(aV), 1e-9);
    aCells.insert({ std::lround(aU), std::lround(aV) });
  }
  EXPECT_EQ(25u, aCells.size());
  EXPECT_EQ(0, aCells.begin()->first);
  EXPECT_EQ(4, aCells.rbegin()->first);
  // The copies turn by 15 degrees with the insert.
  const gp_Trsf aPlacement = XCAFDoc_ShapeTool::GetLocation(aCopies(1)).Transformation();
  EXPECT_NEAR(15.0, gp_Dir(1, 0, 0).Transformed(aPlacement).AngleWithRef(gp_Dir(1, 0, 0), gp_Dir(0, 0, -1)) * 180.0 / M_PI, 1e-9);
}

TEST(DxfData_TranslateDimension, DimensionsDrawTheirBlock)
{
  const std::string aBlocks = block("*D1", 0, line("0", nullptr, 1));
  const struct
  {
    const char* Name;
    std::string Groups;
    const char* Header;
    gp_Pnt Start; // of the block's line (1, 0, 0)-(1, 1, 0)
  } THE_ROWS[] = {
    { "in place", "", "", gp_Pnt(1, 0, 0) },
    { "moved by group 12, in inches", "12\n5\n22\n0\n32\n0\n", "9\n$INSUNITS\n70\n1\n", gp_Pnt(6 * 25.4, 0, 0) },
    { "turned into its entity system", "210\n0\n220\n0\n230\n-1\n", "", gp_Pnt(-1, 0, 0) },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const std::string aDimension = "0\nDIMENSION\n8\n0\n2\n*D1\n10\n0\n20\n0\n30\n0\n70\n0\n" + aRow.Groups;
    const Imported anImport(DrawingFile(Drawing(aDimension, aRow.Header, aBlocks), "dimension.dxf"));
    ASSERT_TRUE(anImport.IsDone);
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes(anImport.Shape(), TopAbs_EDGE, anEdges);
    ASSERT_EQ(1, anEdges.Extent());
    BRepAdaptor_Curve aCurve(TopoDS::Edge(anEdges(1)));
    EXPECT_LT(aCurve.Value(aCurve.FirstParameter()).Distance(aRow.Start), 1e-9);
  }
}

TEST(DXFCAFControl_Reader, InsertsShareOneBlockDefinitionInAnAssembly)
{
  const std::string aText = Drawing(insert("B", "10\n0\n20\n0\n30\n0\n") + insert("B", "10\n100\n20\n0\n30\n0\n") + line("0", nullptr, -50),
                                    "", block("B", 0, line("0", nullptr, 1) + line("0", nullptr, 2)));
  const Imported anImport(DrawingFile(aText, "shared.dxf"));
  ASSERT_TRUE(anImport.IsDone);
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(anImport.Document->Main());
  TDF_LabelSequence aFree;
  aTool->GetFreeShapes(aFree);
  ASSERT_EQ(1, aFree.Length());
  ASSERT_TRUE(XCAFDoc_ShapeTool::IsAssembly(aFree(1)));
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(aFree(1), aComponents);
  ASSERT_EQ(3, aComponents.Length());
  TDF_Label aFirst, aSecond;
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aComponents(1), aFirst));
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aComponents(2), aSecond));
  EXPECT_EQ(aFirst, aSecond);
  quorvane::handle<TDataStd_Name> aName;
  ASSERT_TRUE(aFirst.FindAttribute(TDataStd_Name::GetID(), aName));
  EXPECT_STREQ("B", TCollection_AsciiString(aName->Get()).ToCString());
  EXPECT_EQ(5, Count(anImport.Shape(), TopAbs_EDGE));
}

TEST(DXFCAFControl_Reader, BadRecordsFailAloneAndEveryInputEnds)
{
  // Each row: a drawing whose bad record must not take the good line with it.
  const struct
  {
    const char* Name;
    std::string Entities;
    std::string Blocks;
  } THE_ROWS[] = {
    { "ellipse wider than long", "0\nELLIPSE\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n40\n3\n", "" },
    { "insert of a missing block", insert("NONE", "10\n0\n20\n0\n30\n0\n"), "" },
    { "huge insert array", insert("B", "10\n0\n20\n0\n30\n0\n70\n32767\n71\n32767\n"), block("B", 0, line("0", nullptr, 3)) },
    { "spline of bad knots", "0\nSPLINE\n70\n8\n71\n3\n40\n1\n40\n0\n40\n1\n40\n0\n10\n0\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n", "" },
    { "not finite radius", "0\nCIRCLE\n10\n0\n20\n0\n30\n0\n40\n1e308\n", "" },
    { "polyline without vertices", "0\nPOLYLINE\n66\n1\n70\n0\n0\nSEQEND\n", "" },
    { "polyface mesh", "0\nPOLYLINE\n66\n1\n70\n64\n0\nVERTEX\n10\n0\n20\n0\n30\n0\n70\n192\n0\nSEQEND\n", "" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const Imported anImport(DrawingFile(Drawing(aRow.Entities + line("0", nullptr, 7), "", aRow.Blocks), "bad.dxf"));
    ASSERT_TRUE(anImport.IsDone);
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes(anImport.Shape(), TopAbs_EDGE, anEdges);
    bool hasGoodLine = false;
    for (int anIndex = 1; anIndex <= anEdges.Extent(); ++anIndex)
    {
      BRepAdaptor_Curve aCurve(TopoDS::Edge(anEdges(anIndex)));
      hasGoodLine = hasGoodLine || aCurve.Value(aCurve.FirstParameter()).Distance(gp_Pnt(7, 0, 0)) < 1e-9;
    }
    EXPECT_TRUE(hasGoodLine);
  }
  // The fuzz corpus and the samples go through the whole import.
  int aNbFiles = 0;
  for (const std::string& aFolder : { std::string(ZELVORA_TEST_DATA) + "/corpus/dxf_read", std::string(ZELVORA_SAMPLES) + "/dxf" })
    for (const auto& anEntry : std::filesystem::directory_iterator(aFolder))
    {
      if (!anEntry.is_regular_file())
        continue;
      SCOPED_TRACE(anEntry.path().filename().string());
      const std::string aBytes = DxfTest::ReadFile(anEntry.path().string());
      EXPECT_LE(0, Fuzz_Dxf::ImportDocument(reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size()));
      ++aNbFiles;
    }
  EXPECT_LE(20, aNbFiles);
}

namespace
{
  std::string vertex(const double theX, const double theY, const int theFlags = 0)
  {
    return "0\nVERTEX\n8\n0\n10\n" + std::to_string(theX) + "\n20\n" + std::to_string(theY) + "\n30\n0\n70\n" + std::to_string(theFlags)
           + "\n";
  }

  //! A polyface face record of four indices.
  std::string face(const int theI1, const int theI2, const int theI3, const int theI4)
  {
    return "0\nVERTEX\n8\n0\n10\n0\n20\n0\n30\n0\n70\n128\n71\n" + std::to_string(theI1) + "\n72\n" + std::to_string(theI2) + "\n73\n"
           + std::to_string(theI3) + "\n74\n" + std::to_string(theI4) + "\n";
  }

  //! A polygon mesh of theM rows of theN points on the unit grid, the last
  //! theNbMissing points left out.
  std::string polygonMesh(const int theM, const int theN, const int theFlags, const int theNbMissing = 0)
  {
    std::string aText = "0\nPOLYLINE\n8\n0\n66\n1\n70\n" + std::to_string(16 | theFlags) + "\n71\n" + std::to_string(theM) + "\n72\n"
                        + std::to_string(theN) + "\n";
    for (int aPoint = 0; aPoint < theM * theN - theNbMissing; ++aPoint)
      aText += vertex(aPoint % theN, aPoint / theN, 64);
    return aText + "0\nSEQEND\n";
  }
}

TEST(DxfData_TranslatePolyline, MeshesGiveAFacePerCell)
{
  // The unit square's corners, a fifth vertex on the first corner.
  const std::string aSquare = vertex(0, 0, 192) + vertex(1, 0, 192) + vertex(1, 1, 192) + vertex(0, 1, 192) + vertex(0, 0, 192);
  const struct
  {
    const char* Name;
    std::string Polyline;
    int NbFaces;
    int NbEdges; // neighbouring cells share theirs
    double Area; // square millimetres
  } THE_ROWS[] = {
    { "polygon mesh 3 x 4", polygonMesh(3, 4, 0), 6, 3 * 3 + 4 * 2, 6.0 },
    { "closed in N", polygonMesh(3, 4, 32), 8, 3 * 4 + 4 * 2, 6.0 + 2 * 3.0 },
    { "closed in M and N", polygonMesh(3, 4, 1 | 32), 12, 3 * 4 + 4 * 3, 6.0 + 2 * 3.0 + 3 * 2.0 + 6.0 },
    { "counts not matching", polygonMesh(3, 4, 0, 1), 0, 0, 0.0 },
    // A triangle (fourth index 0), a quad of invisible edges, a face with an
    // index beyond the vertices (dropped), a triangle on the repeated corner.
    { "polyface mesh",
      "0\nPOLYLINE\n8\n0\n66\n1\n70\n64\n71\n5\n72\n4\n" + aSquare + face(1, 2, 3, 0) + face(-1, 2, -3, 4) + face(1, 9, 3, 4)
        + face(5, 3, 4, 0) + "0\nSEQEND\n",
      3, 5, 0.5 + 1.0 + 0.5 },
    { "polyface without faces", "0\nPOLYLINE\n8\n0\n66\n1\n70\n64\n" + aSquare + "0\nSEQEND\n", 0, 0, 0.0 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const Imported anImport(DrawingFile(Drawing(aRow.Polyline + line("0", nullptr, 7), "9\n$INSUNITS\n70\n4\n"), "mesh.dxf"));
    ASSERT_TRUE(anImport.IsDone);
    const TopoDS_Shape aShape = anImport.Shape();
    EXPECT_EQ(aRow.NbFaces, Count(aShape, TopAbs_FACE));
    TopTools_IndexedMapOfShape aFaceEdges;
    for (TopExp_Explorer aFace(aShape, TopAbs_FACE); aFace.More(); aFace.Next())
      TopExp::MapShapes(aFace.Current(), TopAbs_EDGE, aFaceEdges);
    EXPECT_EQ(aRow.NbEdges, aFaceEdges.Extent());
    double anArea = 0.0;
    for (TopExp_Explorer aFace(aShape, TopAbs_FACE); aFace.More(); aFace.Next())
    {
      BRepGProp_Face aProps(TopoDS::Face(aFace.Current()));
      BRepGProp_Domain aDomain(TopoDS::Face(aFace.Current()));
      anArea += BRepGProp_Sinert(aProps, aDomain, gp_Pnt()).Mass();
    }
    EXPECT_NEAR(aRow.Area, anArea, 1e-9);
    EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
    const bool isFailed = anImport.Reader.WS()->MapReader()->CheckList(false).Status()
                          == Interface_CheckFail;
    EXPECT_EQ(aRow.NbFaces == 0, isFailed);
  }
}

namespace
{
  struct MLineVertex
  {
    gp_XYZ Point;
    std::vector<std::vector<double>> Elements; //!< the parameters of each element
  };

  //! An MLINE along X (segment direction X, miter Y) of theVertices.
  std::string mline(const int theFlags, const std::vector<MLineVertex>& theVertices)
  {
    const auto aNumber = [](const double theValue) { return std::to_string(theValue) + "\n"; };
    std::string aText = "0\nMLINE\n8\n0\n2\nSTANDARD\n71\n" + std::to_string(theFlags) + "\n72\n" + std::to_string(theVertices.size())
                        + "\n73\n" + std::to_string(theVertices.empty() ? 0 : theVertices.front().Elements.size()) + "\n";
    for (const MLineVertex& aVertex : theVertices)
    {
      aText += "11\n" + aNumber(aVertex.Point.X()) + "21\n" + aNumber(aVertex.Point.Y()) + "31\n" + aNumber(aVertex.Point.Z())
               + "12\n1\n22\n0\n32\n0\n13\n0\n23\n1\n33\n0\n";
      for (const std::vector<double>& anElement : aVertex.Elements)
      {
        aText += "74\n" + std::to_string(anElement.size()) + "\n";
        for (const double aParam : anElement)
          aText += "41\n" + aNumber(aParam);
        aText += "75\n0\n";
      }
    }
    return aText;
  }
}

TEST(DxfData_TranslateMLine, ElementsGiveSegmentsOffsetAndBroken)
{
  const std::vector<std::vector<double>> aTwo = { { 0.5 }, { -0.5 } };
  const struct
  {
    const char* Name;
    std::string Entities;
    const char* Header;
    int NbSegments;
    double Length; // millimetres
    double MinY;   // of every segment end
  } THE_ROWS[] = {
    { "open, two elements", mline(0, { { gp_XYZ(0, 0, 0), aTwo }, { gp_XYZ(10, 0, 0), aTwo }, { gp_XYZ(20, 0, 0), aTwo } }), "70\n4\n", 4,
      40.0, -0.5 },
    { "closed", mline(2, { { gp_XYZ(0, 0, 0), aTwo }, { gp_XYZ(10, 0, 0), aTwo }, { gp_XYZ(20, 0, 0), aTwo } }), "70\n4\n", 6, 80.0,
      -0.5 },
    // Breaks along the segment direction: 0 to 2, then 3 to the next vertex.
    { "broken element", mline(0, { { gp_XYZ(0, 0, 0), { { 0.5, 0, 2, 3 } } }, { gp_XYZ(10, 0, 0), { { 0.5 } } } }), "70\n4\n", 2, 9.0,
      0.5 },
    { "in inches", mline(0, { { gp_XYZ(0, 0, 0), { { 0.5, 0, 2, 3 } } }, { gp_XYZ(10, 0, 0), { { 0.5 } } } }), "70\n1\n", 2,
      9.0 * 25.4, 0.5 * 25.4 },
    { "single vertex", mline(0, { { gp_XYZ(0, 0, 0), aTwo } }), "70\n4\n", 0, 0.0, 0.0 },
    { "closed single vertex", mline(2, { { gp_XYZ(0, 0, 0), aTwo } }), "70\n4\n", 0, 0.0, 0.0 },
    { "second vertex lacking an element", mline(0, { { gp_XYZ(0, 0, 0), aTwo }, { gp_XYZ(10, 0, 0), { { 0.5 } } } }), "70\n4\n", 0,
      0.0, 0.0 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const Imported anImport(
      DrawingFile(Drawing(aRow.Entities + line("0", nullptr, 100), std::string("9\n$INSUNITS\n") + aRow.Header), "mline.dxf"));
    ASSERT_TRUE(anImport.IsDone);
    int aNbSegments = 0;
    double aLength = 0.0, aMinY = 1e100;
    for (TopExp_Explorer anEdge(anImport.Shape(), TopAbs_EDGE); anEdge.More(); anEdge.Next())
    {
      const BRepAdaptor_Curve aCurve(TopoDS::Edge(anEdge.Current()));
      const gp_Pnt aStart = aCurve.Value(aCurve.FirstParameter()), anEnd = aCurve.Value(aCurve.LastParameter());
      if (aStart.X() > 99.0)
        continue; // the drawing's good line
      ++aNbSegments;
      aLength += aStart.Distance(anEnd);
      aMinY = std::min({ aMinY, aStart.Y(), anEnd.Y() });
    }
    EXPECT_EQ(aRow.NbSegments, aNbSegments);
    EXPECT_NEAR(aRow.Length, aLength, 1e-9);
    if (aRow.NbSegments > 0)
    {
      EXPECT_NEAR(aRow.MinY, aMinY, 1e-9);
    }
    const bool isFailed = anImport.Reader.WS()->MapReader()->CheckList(false).Status() == Interface_CheckFail;
    EXPECT_EQ(aRow.NbSegments == 0, isFailed);
  }
}
