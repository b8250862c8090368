// Records to kernel geometry and shapes: entity coordinate systems, the
// translator registry and its guarded driver, the curve, trace and solid
// records.
#include "DxfImportTools.h"

#include <DxfData.h>
#include <DxfData_TranslateCurve.h>
#include <DxfEnt_Line.h>
#include <DxfEnt_Image.h>
#include <DxfEnt_Objects.h>
#include <DxfEnt_Text.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GC_MakeCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Interface_Check.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <limits>
#include <vector>

using namespace DxfImportTest;

namespace
{
  double lengthOf(const TopoDS_Edge& theEdge)
  {
    return GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(theEdge));
  }

  //! The area of theShape's faces (theIsVolume false) or the volume they
  //! bound (true), each face once.
  double integral(const TopoDS_Shape& theShape, const bool theIsVolume)
  {
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
    double aSum = 0.0;
    for (int anIndex = 1; anIndex <= aFaces.Extent(); ++anIndex)
    {
      BRepGProp_Face aProps(TopoDS::Face(aFaces(anIndex)));
      BRepGProp_Domain aDomain;
      aDomain.Init(TopoDS::Face(aFaces(anIndex)));
      aSum += theIsVolume ? BRepGProp_Vinert(aProps, aDomain, gp_Pnt()).Mass()
                          : BRepGProp_Sinert(aProps, aDomain, gp_Pnt()).Mass();
    }
    return aSum;
  }
}

TEST(DxfData, EntitySystemsFollowTheArbitraryAxisAlgorithm)
{
  const struct
  {
    const char* Name;
    gp_Dir N;
    gp_Pnt Ecs;
    gp_Pnt World;
  } THE_ROWS[] = {
    { "world Z is the identity", gp_Dir(0, 0, 1), gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3) },
    { "minus Z mirrors X", gp_Dir(0, 0, -1), gp_Pnt(1, 2, 3), gp_Pnt(-1, 2, -3) },
    { "world X", gp_Dir(1, 0, 0), gp_Pnt(1, 2, 3), gp_Pnt(3, 1, 2) },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    gp_Pnt aPoint = aRow.Ecs;
    DxfData::ECSToWCS(aRow.N, aPoint);
    EXPECT_LT(aPoint.Distance(aRow.World), 1e-12);
  }
  // The pole rule: from 1/64 on the X axis comes from world Z, below from world Y.
  const gp_Dir anAt(0.016, 0.001, 1.0), aBelow(0.0156, 0.001, 1.0);
  gp_Pnt aP(1, 0, 0), aQ(1, 0, 0);
  const gp_Mat anAtAxes = DxfData::ECSToWCS(anAt, aP);
  const gp_Mat aBelowAxes = DxfData::ECSToWCS(aBelow, aQ);
  EXPECT_LT(gp_Dir(anAtAxes.Column(1)).Angle(gp_Dir(gp_Dir(0, 0, 1).Crossed(anAt))), 1e-12);
  EXPECT_LT(gp_Dir(aBelowAxes.Column(1)).Angle(gp_Dir(gp_Dir(0, 1, 0).Crossed(aBelow))), 1e-12);
  // There and back again, with the same matrix both ways.
  const gp_Dir anOblique(0.3, -0.5, 0.8);
  gp_Pnt aRound(4, -7, 2.5);
  const gp_Mat aTo = DxfData::WCSToECS(anOblique, aRound);
  const gp_Mat aBack = DxfData::ECSToWCS(anOblique, aRound);
  EXPECT_LT(aRound.Distance(gp_Pnt(4, -7, 2.5)), 1e-12);
  EXPECT_LT((aTo.Column(1) - aBack.Column(1)).Modulus(), 1e-15);
  // A placement in world Z: a turn about Z, then the origin.
  const gp_Pnt aPlaced = gp_Pnt(1, 0, 0).Transformed(DxfData::ECSToWCS(gp_Dir(0, 0, 1), gp_Pnt(5, 5, 0), M_PI / 2));
  EXPECT_LT(aPlaced.Distance(gp_Pnt(5, 6, 0)), 1e-12);
}

TEST(DxfData, NamesDecodeEscapesAndTheirCodePage)
{
  const struct
  {
    const char* Name;
    std::string Bytes;
    int Version;
    const char* Page;
    std::u16string Text;
  } THE_ROWS[] = {
    { "escapes", "\\U+039B\\U+0391x", 1009, "", u"\u039B\u0391x" },
    { "ANSI_1252 before 1021", "\xC4\xDC\xD6", 1015, "ANSI_1252", u"\u00C4\u00DC\u00D6" },
    { "no page is ANSI_1252", "\x80", 1015, "", u"\u20AC" },
    { "ANSI_1251", "\xC4", 1015, "ANSI_1251", u"\u0414" },
    { "UTF-8 from 1021", "\xC3\x84z", 1021, "ANSI_1252", u"\u00C4z" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const TCollection_ExtendedString aText = DxfData::NameToText(aRow.Bytes.c_str(), aRow.Version, aRow.Page);
    ASSERT_EQ(int(aRow.Text.size()), aText.Length());
    for (int anIndex = 0; anIndex < aText.Length(); ++anIndex)
      EXPECT_EQ(aRow.Text[anIndex], aText.Value(anIndex + 1)) << anIndex;
  }
  const quorvane::handle<TCollection_HAsciiString> aPlain = new TCollection_HAsciiString("abc");
  EXPECT_EQ(aPlain, DxfData::TextToUnicode(DxfData_CodePage_None, aPlain));
}

TEST(DxfData_TransferContext, BindingsGrowIntoListsAndVersionsGiveAcisVersions)
{
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
  const quorvane::handle<DxfEnt_Line> aRecord = new DxfEnt_Line();
  TopoDS_Shape aShape;
  EXPECT_FALSE(aContext->HasTranslated(aRecord, aShape));
  // A failed record is bound to a null shape, so it is not tried again.
  aContext->SetTransferResult(aRecord, TopoDS_Shape());
  EXPECT_TRUE(aContext->HasTranslated(aRecord, aShape));
  EXPECT_TRUE(aShape.IsNull());
  const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Shape();
  const TopoDS_Shape anOther = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0)).Shape();
  // A null result then a real one: a list of the real one alone.
  aContext->SetTransferResult(aRecord, anEdge);
  ASSERT_TRUE(aContext->HasTranslated(aRecord, aShape));
  EXPECT_TRUE(aShape.IsEqual(anEdge));
  aContext->SetTransferResult(aRecord, anOther);
  aContext->SetTransferResult(aRecord, TopoDS_Shape());
  ASSERT_TRUE(aContext->HasTranslated(aRecord, aShape));
  ASSERT_EQ(TopAbs_COMPOUND, aShape.ShapeType());
  TopoDS_Iterator anIter(aShape);
  EXPECT_TRUE(anIter.Value().IsEqual(anEdge));
  anIter.Next();
  EXPECT_TRUE(anIter.Value().IsEqual(anOther));

  const std::pair<int, int> THE_VERSIONS[] = { { 1009, 106 }, { 1015, 400 }, { 1018, 20800 }, { 1021, 21200 },
                                               { 1024, 21500 }, { 1027, 106 } };
  for (const auto& aVersion : THE_VERSIONS)
  {
    aContext->DxfVersion = aVersion.first;
    EXPECT_EQ(aVersion.second, aContext->GetSATVersion()) << aVersion.first;
  }
  aContext->StatusWord = 0;
  aContext->AddStatus(ShapeExtend_FAIL1);
  EXPECT_TRUE(aContext->Status(ShapeExtend_FAIL));
  EXPECT_FALSE(aContext->Status(ShapeExtend_DONE));
}

TEST(DxfData_TranslateObject, ToolsAreFoundThroughParentTypes)
{
  const quorvane::handle<DxfData_TranslateObject> aCircleTool = DxfData_TranslateObject::FindTool(QRV_TYPE(DxfEnt_Circle), true);
  ASSERT_FALSE(aCircleTool.IsNull());
  EXPECT_EQ(aCircleTool, DxfData_TranslateObject::FindTool(QRV_TYPE(DxfEnt_Arc), true));
  EXPECT_TRUE(DxfData_TranslateObject::FindTool(QRV_TYPE(DxfEnt_Arc), false).IsNull());
  EXPECT_TRUE(DxfData_TranslateObject::FindTool(QRV_TYPE(DxfEnt_Attrib), true).IsNull());
  EXPECT_TRUE(DxfData_TranslateObject::FindTool(QRV_TYPE(DxfEnt_ViewPort), true).IsNull());
  // A second registration replaces the first and says so.
  const quorvane::handle<DxfData_TranslateObject> aReplacement = new DxfData_TranslateCurve();
  EXPECT_FALSE(DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_Circle), aReplacement));
  EXPECT_EQ(aReplacement, DxfData_TranslateObject::FindTool(QRV_TYPE(DxfEnt_Arc), true));
  EXPECT_FALSE(DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_Circle), aCircleTool));
  EXPECT_FALSE(DxfData_TranslateObject::UnRegisterTool(QRV_TYPE(DxfEnt_Attrib)));
}

TEST(DxfData_TranslateObject, GeometryListsBecomeVerticesEdgesWiresAndPrisms)
{
  const auto listOf = [](std::initializer_list<quorvane::handle<Standard_Transient>> theItems) {
    const quorvane::handle<TColStd_HSequenceOfTransient> aList = new TColStd_HSequenceOfTransient();
    for (const quorvane::handle<Standard_Transient>& anItem : theItems)
      aList->Append(anItem);
    return aList;
  };
  const gp_Dir aZ(0, 0, 1);
  const quorvane::handle<Geom_Curve> aCircle = GC_MakeCircle(gp_Ax2(gp_Pnt(0, 0, 0), aZ), 2.0).Value();
  // Two points and a circle: a compound of two vertices then the edge.
  const TopoDS_Shape aMixed = DxfData_TranslateObject::GeomToShape(
    listOf({ new Geom_CartesianPoint(1, 0, 0), new Geom_CartesianPoint(2, 0, 0), aCircle }), 0.0, aZ);
  ASSERT_EQ(TopAbs_COMPOUND, aMixed.ShapeType());
  std::vector<TopAbs_ShapeEnum> aTypes;
  for (TopoDS_Iterator anIter(aMixed); anIter.More(); anIter.Next())
    aTypes.push_back(anIter.Value().ShapeType());
  EXPECT_EQ((std::vector<TopAbs_ShapeEnum>{ TopAbs_VERTEX, TopAbs_VERTEX, TopAbs_EDGE }), aTypes);
  // A thick point is an edge as long as the thickness; 1e-6 is no thickness.
  const TopoDS_Shape aThickPoint = DxfData_TranslateObject::GeomToShape(listOf({ new Geom_CartesianPoint(1, 0, 0) }), -2.0, aZ);
  ASSERT_EQ(TopAbs_EDGE, aThickPoint.ShapeType());
  EXPECT_NEAR(2.0, lengthOf(TopoDS::Edge(aThickPoint)), 1e-12);
  EXPECT_EQ(TopAbs_VERTEX, DxfData_TranslateObject::GeomToShape(listOf({ new Geom_CartesianPoint(1, 0, 0) }), 1e-6, aZ).ShapeType());
  // A thick curve is a face; two thick curves the prism of their wire.
  EXPECT_EQ(TopAbs_FACE, DxfData_TranslateObject::GeomToShape(listOf({ aCircle }), 3.0, aZ).ShapeType());
  // Two segments given end to end backwards are reordered into one wire.
  const quorvane::handle<Geom_Curve> aFirst = GC_MakeSegment(gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)).Value();
  const quorvane::handle<Geom_Curve> aSecond = GC_MakeSegment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Value();
  const TopoDS_Shape aWire = DxfData_TranslateObject::GeomToShape(listOf({ aFirst, aSecond }), 0.0, aZ);
  ASSERT_EQ(TopAbs_WIRE, aWire.ShapeType());
  EXPECT_EQ(3, Count(aWire, TopAbs_VERTEX));
  EXPECT_EQ(2, Count(DxfData_TranslateObject::GeomToShape(listOf({ aFirst, aSecond }), 1.0, aZ), TopAbs_FACE));
  // Nothing that is a point or a curve: no shape.
  EXPECT_TRUE(DxfData_TranslateObject::GeomToShape(listOf({ new TCollection_HAsciiString("x") }), 0.0, aZ).IsNull());
}

TEST(DxfData_TranslateCurve, CurveRecordsGiveTheirCurvesOrTheirFailures)
{
  const auto arc = [](const double theStart, const double theEnd, const gp_XYZ& theN = gp_XYZ(0, 0, 1)) {
    const quorvane::handle<DxfEnt_Arc> anArc = new DxfEnt_Arc();
    anArc->Radius = 1.0;
    anArc->StartAngle = theStart;
    anArc->EndAngle = theEnd;
    anArc->ExtrusionDir = theN;
    return anArc;
  };
  const struct
  {
    const char* Name;
    quorvane::handle<DxfSection_Object> Record;
    double Scale;
    double Length; // of the one edge made; below 0: no shape
    const char* Fail;
  } THE_ROWS[] = {
    { "arc 350 to 10 degrees", arc(350, 10), 1.0, 20.0 / 180.0 * M_PI, nullptr },
    { "arc 0 to 360 degrees", arc(0, 360), 1.0, 2 * M_PI, nullptr },
    { "arc of equal angles is the circle", arc(30, 30), 1.0, 2 * M_PI, nullptr },
    { "arc scaled", arc(0, 90), 25.4, 25.4 * M_PI / 2, nullptr },
    { "zero extrusion reads as Z", arc(0, 90, gp_XYZ(0, 0, 0)), 1.0, M_PI / 2, nullptr },
    { "huge angles", arc(0, 1e300), 1.0, -2, nullptr },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    aContext->UnitScale = aRow.Scale;
    const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aRow.Record);
    if (aRow.Length < -1)
      continue; // only that nothing breaks
    if (aRow.Length < 0)
    {
      EXPECT_TRUE(aShape.IsNull());
      continue;
    }
    ASSERT_FALSE(aShape.IsNull());
    ASSERT_EQ(TopAbs_EDGE, aShape.ShapeType());
    EXPECT_NEAR(aRow.Length, lengthOf(TopoDS::Edge(aShape)), 1e-9);
  }

  // An arc about minus Z runs clockwise seen from world Z, its centre mirrored.
  const quorvane::handle<DxfEnt_Arc> aMirrored = arc(0, 90, gp_XYZ(0, 0, -1));
  aMirrored->CenterPoint = gp_XYZ(5, 0, 0);
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
  const TopoDS_Edge anEdge = TopoDS::Edge(DxfData_TranslateObject::TranslateRecord(aContext, aMirrored));
  BRepAdaptor_Curve aCurve(anEdge);
  EXPECT_LT(aCurve.Value(aCurve.FirstParameter()).Distance(gp_Pnt(-6, 0, 0)), 1e-9);
  EXPECT_LT(aCurve.Value(aCurve.LastParameter()).Distance(gp_Pnt(-5, 1, 0)), 1e-9);

  // An ellipse wider than long is refused with the translator's fail, once.
  const quorvane::handle<DxfEnt_Ellipse> anEllipse = new DxfEnt_Ellipse();
  anEllipse->MajorAxis = gp_XYZ(2, 0, 0);
  anEllipse->Ratio = 1.5;
  EXPECT_TRUE(DxfData_TranslateObject::TranslateRecord(aContext, anEllipse).IsNull());
  EXPECT_TRUE(DxfData_TranslateObject::TranslateRecord(aContext, anEllipse).IsNull());
  EXPECT_EQ((std::vector<std::string>{ "Geometry are not translated" }), FailsOn(aContext, anEllipse));
  // A ray without direction fails inside the guard.
  const quorvane::handle<DxfEnt_Ray> aRay = new DxfEnt_Ray();
  EXPECT_TRUE(DxfData_TranslateObject::TranslateRecord(aContext, aRay).IsNull());
  EXPECT_EQ((std::vector<std::string>{ "Exception is raised in the createtion of geometry" }), FailsOn(aContext, aRay));
  // A line lifted by its elevation along world Z, whatever its extrusion.
  const quorvane::handle<DxfEnt_Line> aLine = new DxfEnt_Line();
  aLine->EndPoint = gp_XYZ(1, 0, 0);
  aLine->Elevation0 = 5.0;
  const TopoDS_Edge aLifted = TopoDS::Edge(DxfData_TranslateObject::TranslateRecord(aContext, aLine));
  EXPECT_NEAR(5.0, BRepAdaptor_Curve(aLifted).Value(0.5).Z(), 1e-12);
}

TEST(DxfData_TranslateCurve, SplinesFromTheirKnotCounts)
{
  const auto spline = [](const int theNbKnots, const int theNbPoints, const int theFlag, const int theNbWeights) {
    const quorvane::handle<DxfEnt_Spline> aSpline = new DxfEnt_Spline();
    aSpline->SplineCurveDegree = 3;
    aSpline->SplineFlag = theFlag;
    aSpline->Knots = new TColStd_HSequenceOfReal();
    for (int anIndex = 0; anIndex < theNbKnots; ++anIndex)
      aSpline->Knots->Append(theNbKnots == 8 ? (anIndex < 4 ? 0.0 : 1.0) : double(anIndex));
    aSpline->ControlPoints = new TColgp_HSequenceOfXYZ();
    for (int anIndex = 0; anIndex < theNbPoints; ++anIndex)
      aSpline->ControlPoints->Append(gp_XYZ(anIndex, anIndex % 2, 0));
    if (theNbWeights > 0)
    {
      aSpline->Weights = new TColStd_HSequenceOfReal();
      for (int anIndex = 0; anIndex < theNbWeights; ++anIndex)
        aSpline->Weights->Append(1.0 + anIndex);
    }
    return aSpline;
  };
  const struct
  {
    const char* Name;
    quorvane::handle<DxfEnt_Spline> Record;
    bool IsMade;
    const char* Fail;
  } THE_ROWS[] = {
    { "clamped cubic", spline(8, 4, 0, 0), true, nullptr },
    { "rational", spline(8, 4, 4, 4), true, nullptr },
    { "too few weights", spline(8, 4, 4, 3), false, "Exception is raised in the createtion of geometry" },
    { "counts that fit nothing", spline(6, 4, 0, 0), false, "Geometry are not translated" },
    { "fit points only", spline(0, 0, 0, 0), false, "Geometry are not translated" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aRow.Record);
    EXPECT_EQ(aRow.IsMade, !aShape.IsNull());
    if (aRow.IsMade)
      EXPECT_EQ(GeomAbs_BSplineCurve, BRepAdaptor_Curve(TopoDS::Edge(aShape)).GetType());
    else
      EXPECT_EQ(aRow.Fail, FailsOn(aContext, aRow.Record).at(0));
  }
}

// TRACE and SOLID: the corners in outline order (first, second, fourth,
// third), lifted by the elevation and turned about the extrusion direction,
// and extruded into a prism by a thickness of 1e-6 or more.
TEST(DxfData_TranslateTrace, CornersInOutlineOrderFlatOrExtruded)
{
  const auto trace = [](const bool isSolid, const std::vector<gp_XYZ>& theCorners, const double theThickness = 0.0,
                        const gp_XYZ& theN = gp_XYZ(0, 0, 1), const double theElevation = 0.0) {
    const quorvane::handle<DxfEnt_Trace> aTrace = isSolid ? new DxfEnt_Solid() : new DxfEnt_Trace();
    aTrace->FirstCorner = theCorners[0];
    aTrace->SecondCorner = theCorners[1];
    aTrace->ThirdCorner = theCorners[2];
    aTrace->FourthCorner = theCorners[3];
    aTrace->Thickness = theThickness;
    aTrace->ExtrusionDir = theN;
    aTrace->Elevation0 = theElevation;
    return aTrace;
  };
  const std::vector<gp_XYZ> aSquare = { gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(1, 1, 0) };
  const std::vector<gp_XYZ> aTriangle = { gp_XYZ(1, 2, 0), gp_XYZ(2, 2, 0), gp_XYZ(1, 3, 0), gp_XYZ(1, 3, 0) };
  const gp_XYZ aPoint(4, 5, 0);
  const struct
  {
    const char* Name;
    quorvane::handle<DxfEnt_Trace> Record;
    double Scale;
    int Faces, Edges;
    double Area, Volume; // of the faces and of the solid; volume 0: none
    gp_Pnt Min, Max;
  } THE_ROWS[] = {
    { "solid square, not a bow-tie", trace(true, aSquare), 1.0, 1, 4, 1.0, 0.0, gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0) },
    { "trace triangle", trace(false, aTriangle), 1.0, 1, 3, 0.5, 0.0, gp_Pnt(1, 2, 0), gp_Pnt(2, 3, 0) },
    { "thick up", trace(true, aSquare, 2.0), 1.0, 6, 12, 10.0, 2.0, gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 2) },
    { "thick down", trace(false, aSquare, -2.0), 1.0, 6, 12, 10.0, 2.0, gp_Pnt(0, 0, -2), gp_Pnt(1, 1, 0) },
    { "thinner than 1e-6 is flat", trace(true, aSquare, 5e-7), 1.0, 1, 4, 1.0, 0.0, gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0) },
    { "raised and scaled", trace(true, aSquare, 0.0, gp_XYZ(0, 0, 1), 3.0), 25.4, 1, 4, 25.4 * 25.4, 0.0,
      gp_Pnt(0, 0, 76.2), gp_Pnt(25.4, 25.4, 76.2) },
    { "about minus Z, (1, 2, 0) is (-1, 2, 0)", trace(false, aTriangle, 0.0, gp_XYZ(0, 0, -1)), 1.0, 1, 3, 0.5, 0.0,
      gp_Pnt(-2, 2, 0), gp_Pnt(-1, 3, 0) },
    { "zero extrusion reads as Z", trace(false, aTriangle, 0.0, gp_XYZ(0, 0, 0)), 1.0, 1, 3, 0.5, 0.0, gp_Pnt(1, 2, 0),
      gp_Pnt(2, 3, 0) },
    { "one point, thick: an edge along the normal", trace(false, { aPoint, aPoint, aPoint, aPoint }, 1.0), 1.0, 0, 1, 0.0,
      0.0, gp_Pnt(4, 5, 0), gp_Pnt(4, 5, 1) },
    { "infinite thickness is flat", trace(true, aSquare, std::numeric_limits<double>::infinity()), 1.0, 1, 4, 1.0, 0.0,
      gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0) },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
    aContext->UnitScale = aRow.Scale;
    const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aRow.Record);
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
    EXPECT_EQ(aRow.Faces, Count(aShape, TopAbs_FACE));
    EXPECT_EQ(aRow.Edges, Count(aShape, TopAbs_EDGE));
    EXPECT_NEAR(aRow.Area, integral(aShape, false), 1e-9 * (1.0 + aRow.Area));
    if (aRow.Volume > 0.0)
    {
      ASSERT_EQ(1, Count(aShape, TopAbs_SOLID));
      EXPECT_NEAR(aRow.Volume, std::abs(integral(aShape, true)), 1e-9);
    }
    if (aRow.Faces == 0)
      EXPECT_NEAR(1.0, lengthOf(TopoDS::Edge(aShape)), 1e-12);
    const Bnd_Box aBox = BoxOf(aShape);
    EXPECT_LT(aBox.CornerMin().Distance(aRow.Min), 1e-6);
    EXPECT_LT(aBox.CornerMax().Distance(aRow.Max), 1e-6);
  }

  // Corners that are not numbers give no face and no crash.
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const quorvane::handle<DxfData_TransferContext> aContext = ReadingContext();
  const quorvane::handle<DxfEnt_Trace> aBad = trace(true, { gp_XYZ(aNaN, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(0, aNaN, 0), gp_XYZ(1, 1, 0) });
  EXPECT_EQ(0, Count(DxfData_TranslateObject::TranslateRecord(aContext, aBad), TopAbs_FACE));
}

// SOLID and TRACE records of a drawing reach the document as faces.
TEST(DxfData_TranslateTrace, DrawingRecordsOpenAsFaces)
{
  const std::string aCorners = "10\n0\n20\n0\n30\n0\n11\n2\n21\n0\n31\n0\n12\n0\n22\n2\n32\n0\n13\n2\n23\n2\n33\n0\n";
  const Imported anImport(DrawingFile(Drawing("0\nSOLID\n8\n0\n" + aCorners + "0\nTRACE\n8\n0\n39\n3\n" + aCorners),
                                      "traces.dxf"));
  ASSERT_TRUE(anImport.IsDone);
  const TopoDS_Shape aShape = anImport.Shape();
  EXPECT_EQ(1 + 6, Count(aShape, TopAbs_FACE));
  EXPECT_EQ(1, Count(aShape, TopAbs_SOLID));
  EXPECT_NEAR(4.0 + (2 * 4.0 + 4 * 2.0 * 3.0), integral(aShape, false), 1e-9);
}
