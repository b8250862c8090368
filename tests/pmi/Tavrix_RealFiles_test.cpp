// PMI attachments on the shapes of real STEP files, judged against what
// tests/tools/step_circles.py reads from the files' bytes alone: circles and
// cylinders are recognised with the file's radii and centres, the cone's
// angle is twice its semi-angle, two planar faces sharing an edge are at the
// angle of the file's normals, planar faces get a point inside them and a
// datum along their normal, and parallel planes are as far apart as the file
// puts them; a tolerance of every kind on a face, with two datums, is
// framed row under row and highlights its face and its datums' faces.
#include "OpenGl_TestViewer.hxx"

#include <AIS_InteractiveContext.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <ElSLib.hxx>
#include <IntTools_FClass2d.hxx>
#include <STEPControl_Reader.hxx>
#include <Tavrix_AngularDimension.h>
#include <Tavrix_Datum.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_SingleSegments.h>
#include <Tavrix_LinearSegments.h>
#include <Tavrix_ThicknessDimension.h>
#include <Tavrix_PositionTool.h>
#include <Tavrix_RadialDimension.h>
#include <Tavrix_ShapeTool.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_Tolerance.h>
#include <Tavrix_ToleranceLabel.h>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
  //! One line of the judge: its kind and numbers.
  struct Judged
  {
    std::string Kind;
    std::vector<double> Values;

    gp_Pnt Point(int theFrom) const { return gp_Pnt(Values[theFrom], Values[theFrom + 1], Values[theFrom + 2]); }
    gp_Dir Dir(int theFrom) const { return gp_Dir(Values[theFrom], Values[theFrom + 1], Values[theFrom + 2]); }
  };

  std::vector<Judged> judge(const std::string& thePath, const char* theKind)
  {
    std::vector<Judged> aResult;
    const std::string aCommand =
      std::string(ZELVORA_PYTHON) + " " + ZELVORA_TEST_TOOLS + "/step_circles.py '" + thePath + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> aPipe(popen(aCommand.c_str(), "r"), pclose);
    if (!aPipe)
      return aResult;
    char aLine[512];
    while (fgets(aLine, sizeof(aLine), aPipe.get()) != nullptr)
    {
      std::istringstream aStream(aLine);
      Judged anItem;
      aStream >> anItem.Kind;
      for (double aValue = 0.0; aStream >> aValue;)
        anItem.Values.push_back(aValue);
      if (anItem.Kind == theKind)
        aResult.push_back(anItem);
    }
    return aResult;
  }

  TopoDS_Shape readStep(const std::string& thePath)
  {
    STEPControl_Reader aReader;
    if (aReader.ReadFile(thePath.c_str()) != IFSelect_RetDone)
      return TopoDS_Shape();
    aReader.TransferRoots();
    return aReader.OneShape();
  }

  //! Faces or edges of the shape, each once, with a surface or curve of that
  //! type.
  std::vector<TopoDS_Shape> shapesOf(const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType, int theGeomType)
  {
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(theShape, theType, aMap);
    std::vector<TopoDS_Shape> aResult;
    for (int anIndex = 1; anIndex <= aMap.Extent(); ++anIndex)
    {
      const int aType = theType == TopAbs_FACE ? int(BRepAdaptor_Surface(TopoDS::Face(aMap(anIndex))).GetType())
                                               : int(BRepAdaptor_Curve(TopoDS::Edge(aMap(anIndex))).GetType());
      if (aType == theGeomType)
        aResult.push_back(aMap(anIndex));
    }
    return aResult;
  }

  //! Whether the circle is that of the judged circle (same radius, centre
  //! and axis line) or lies on the judged cylinder (same radius, centre on its
  //! axis).
  bool isOf(const gp_Circ& theCircle, const Judged& theItem, bool theOnAxis)
  {
    const double aTol = 1e-9;
    if (std::abs(theCircle.Radius() - theItem.Values[0]) > aTol)
      return false;
    const gp_Lin anAxis(theItem.Point(1), theItem.Dir(4));
    if (!theCircle.Axis().Direction().IsParallel(anAxis.Direction(), 1e-9))
      return false;
    return theOnAxis ? anAxis.Distance(theCircle.Location()) < aTol
                     : theCircle.Location().Distance(theItem.Point(1)) < aTol;
  }

  const char* const THE_FILES[] = {"sg1-c5-214.stp", "io1-cm-214.stp"};

  //! Radius and diameter dimensions on a circular edge or cylindrical face:
  //! valid, the leader's end on a circle of the file's (a cylinder's for a face).
  void checkRadial(const TopoDS_Shape& theShape, const std::vector<Judged>& theJudged, bool theOnAxis)
  {
    for (Tavrix_TypeOfDimension aType : {Tavrix_TOD_Radius, Tavrix_TOD_Diameter})
    {
      quorvane::handle<Tavrix_RadialDimension> aDim = new Tavrix_RadialDimension("r", theShape, gp::XOY(), aType);
      ASSERT_TRUE(aDim->IsValid());
      gp_Pnt aPoint;
      gp_Circ aCircle;
      ASSERT_TRUE(Tavrix_RadialDimension::CalculateAttachPoint(theShape, aPoint, aCircle));
      bool isFound = false;
      for (const Judged& anItem : theJudged)
        isFound = isFound || isOf(aCircle, anItem, theOnAxis);
      EXPECT_TRUE(isFound) << "R " << aCircle.Radius();
      const gp_Pnt& anEnd = quorvane::handle<Tavrix_SingleSegments>::DownCast(aDim->Segments())->AttachmentPoint();
      EXPECT_LT(aCircle.Distance(anEnd), 1e-9);
    }
  }

  std::string samplePath(const char* theName) { return std::string(ZELVORA_SAMPLES) + "/step/" + theName; }
}

TEST(Tavrix_RealFiles, CirclesAndCylindersAreRecognisedWithTheFilesGeometry)
{
  for (const char* aName : THE_FILES)
  {
    SCOPED_TRACE(aName);
    const TopoDS_Shape aShape = readStep(samplePath(aName));
    ASSERT_FALSE(aShape.IsNull());
    const std::vector<Judged> aCircles = judge(samplePath(aName), "circle");
    const std::vector<Judged> aCylinders = judge(samplePath(aName), "cylinder");
    ASSERT_FALSE(aCircles.empty());
    ASSERT_FALSE(aCylinders.empty());

    const std::vector<TopoDS_Shape> anEdges = shapesOf(aShape, TopAbs_EDGE, GeomAbs_Circle);
    EXPECT_EQ(aCircles.size(), anEdges.size());
    for (const TopoDS_Shape& anEdge : anEdges)
    {
      gp_Circ aCircle;
      ASSERT_TRUE(Tavrix_ShapeTool::GetCircularGeometry(anEdge, aCircle));
      bool isFound = false;
      for (const Judged& anItem : aCircles)
        isFound = isFound || isOf(aCircle, anItem, false);
      EXPECT_TRUE(isFound) << "R " << aCircle.Radius() << " at " << aCircle.Location().X() << " "
                           << aCircle.Location().Y() << " " << aCircle.Location().Z();
      checkRadial(anEdge, aCircles, false);
    }

    const std::vector<TopoDS_Shape> aFaces = shapesOf(aShape, TopAbs_FACE, GeomAbs_Cylinder);
    EXPECT_EQ(aCylinders.size(), aFaces.size());
    for (const TopoDS_Shape& aFace : aFaces)
    {
      gp_Circ aCircle;
      ASSERT_TRUE(Tavrix_ShapeTool::GetCircularGeometry(aFace, aCircle));
      bool isFound = false;
      for (const Judged& anItem : aCylinders)
        isFound = isFound || isOf(aCircle, anItem, true);
      EXPECT_TRUE(isFound) << "R " << aCircle.Radius();
      checkRadial(aFace, aCylinders, true);
    }
  }
}

namespace
{
  void checkPlanarFaces(const char* theName)
  {
    const TopoDS_Shape aShape = readStep(samplePath(theName));
    ASSERT_FALSE(aShape.IsNull());
    const std::vector<Judged> aPlanes = judge(samplePath(theName), "plane");
    const std::vector<TopoDS_Shape> aFaces = shapesOf(aShape, TopAbs_FACE, GeomAbs_Plane);
    ASSERT_EQ(aPlanes.size(), aFaces.size());

    // Place finds a point inside every face that one of the 7 x 7 points of its
    // bounds' lattice (their edges included) lies in.
    std::vector<const Judged*> aPlaneOf;
    int aNbPlaced = 0;
    for (const TopoDS_Shape& aShapeFace : aFaces)
    {
      const TopoDS_Face& aFace = TopoDS::Face(aShapeFace);
      double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
      BRepTools::UVBounds(aFace, aU1, aU2, aV1, aV2);
      const BRepAdaptor_Surface aSurface(aFace);
      const gp_Pln aPln = aSurface.Plane();
      const IntTools_FClass2d aClassifier(aFace, 1e-7);
      bool hasInside = false;
      for (int i = 0; i < 7 && !hasInside; ++i)
        for (int j = 0; j < 7 && !hasInside; ++j)
        {
          const gp_Pnt2d aUV(aU1 + (aU2 - aU1) * i / 6.0, aV1 + (aV2 - aV1) * j / 6.0);
          hasInside = aClassifier.Perform(aUV) == TopAbs_IN;
        }
      gp_Pnt aPoint;
      Tavrix_PositionTool::Place(aFace, aPoint, false);
      if (hasInside)
      {
        ++aNbPlaced;
        EXPECT_LT(aPln.Distance(aPoint), 1e-7);
        double aU = 0.0, aV = 0.0;
        ElSLib::Parameters(aPln, aPoint, aU, aV);
        EXPECT_EQ(TopAbs_IN, aClassifier.Perform(gp_Pnt2d(aU, aV)));
      }

      // The file's plane of the face: parallel, through the face's plane origin.
      const Judged* aFound = nullptr;
      for (const Judged& anItem : aPlanes)
        if (anItem.Dir(3).IsParallel(aPln.Axis().Direction(), 1e-9)
            && gp_Pln(anItem.Point(0), anItem.Dir(3)).Distance(aPln.Location()) < 1e-9)
          aFound = &anItem;
      ASSERT_NE(nullptr, aFound);
      aPlaneOf.push_back(aFound);

      // A datum on the face: its leader ends inside the face, its triangle
      // along the file's normal.
      if (hasInside)
      {
        quorvane::handle<Tavrix_Datum> aDatum = new Tavrix_Datum("datum", aFace, "A", gp::XOY());
        ASSERT_TRUE(aDatum->IsValid());
        EXPECT_TRUE(aDatum->ArrowDirection().IsParallel(aFound->Dir(3), 1e-9));
        const gp_Pnt anEnd = quorvane::handle<Tavrix_SingleSegments>::DownCast(aDatum->Segments())->AttachmentPoint();
        EXPECT_LT(aPln.Distance(anEnd), 1e-7);
        double aU = 0.0, aV = 0.0;
        ElSLib::Parameters(aPln, anEnd, aU, aV);
        EXPECT_EQ(TopAbs_IN, aClassifier.Perform(gp_Pnt2d(aU, aV)));
      }
    }
    EXPECT_GT(aNbPlaced, 0);

    // A linear dimension between two parallel planar faces measures the
    // distance of their planes: each face with the next face parallel to it.
    int aNbPairs = 0;
    for (size_t i = 0; i < aFaces.size(); ++i)
      for (size_t j = i + 1; j < aFaces.size(); ++j)
      {
        const gp_Dir aNormal = aPlaneOf[i]->Dir(3);
        if (!aNormal.IsParallel(aPlaneOf[j]->Dir(3), 1e-12))
          continue;
        const double anExpected = std::abs(gp_Vec(aPlaneOf[i]->Point(0), aPlaneOf[j]->Point(0)).Dot(gp_Vec(aNormal)));
        if (anExpected < 1e-7)
          continue;
        ++aNbPairs;
        // The linear dimension of the two faces: valid, as far apart as the planes.
        quorvane::handle<Tavrix_LinearDimension> aLinear =
          new Tavrix_LinearDimension("pair", aFaces[i], aFaces[j], Tavrix_TOD_Linear);
        const quorvane::handle<Tavrix_LinearSegments> aSegments =
          quorvane::handle<Tavrix_LinearSegments>::DownCast(aLinear->Segments());
        ASSERT_TRUE(aLinear->IsValid()) << i << " " << j;
        EXPECT_NEAR(anExpected, aSegments->FirstPoint().Distance(aSegments->SecondPoint()), 1e-6) << i << " " << j;
        // The thickness on the same pair: its line through both points (no
        // extension lines), the text on that line.
        quorvane::handle<Tavrix_ThicknessDimension> aThick = new Tavrix_ThicknessDimension("wall", aFaces[i], aFaces[j]);
        ASSERT_TRUE(aThick->IsValid()) << i << " " << j;
        gp_Pnt aFirstArrow, aSecondArrow;
        aThick->ArrowPoints(aFirstArrow, aSecondArrow);
        const gp_Pnt& aFirst = aThick->FirstPoint();
        const gp_Pnt& aSecond = quorvane::handle<Tavrix_LinearSegments>::DownCast(aThick->Segments())->SecondPoint();
        EXPECT_LT(aFirstArrow.Distance(aFirst), 1e-6);
        EXPECT_LT(aSecondArrow.Distance(aSecond), 1e-6);
        const gp_Lin aLine(aFirst, gp_Dir(aSecond.XYZ() - aFirst.XYZ()));
        EXPECT_LT(aLine.Distance(aThick->TextPosition()), 1e-6) << i << " " << j;
        break;
      }
    EXPECT_GT(aNbPairs, 0);
  }
}

TEST(Tavrix_RealFiles, PlanarFacesAndTheirDistancesInACatiaPart) { checkPlanarFaces("sg1-c5-214.stp"); }

TEST(Tavrix_RealFiles, PlanarFacesAndTheirDistancesInACoCreatePart) { checkPlanarFaces("io1-cm-214.stp"); }

TEST(Tavrix_RealFiles, ConeAngleIsTwiceItsSemiAngle)
{
  const std::string aPath = samplePath("sg1-c5-214.stp");
  const TopoDS_Shape aShape = readStep(aPath);
  ASSERT_FALSE(aShape.IsNull());
  const std::vector<Judged> aCones = judge(aPath, "cone");
  const std::vector<TopoDS_Shape> aFaces = shapesOf(aShape, TopAbs_FACE, GeomAbs_Cone);
  ASSERT_FALSE(aCones.empty());
  ASSERT_EQ(aCones.size(), aFaces.size());
  for (size_t anIndex = 0; anIndex < aFaces.size(); ++anIndex)
  {
    // The angular dimension of the face: valid, twice the file's semi-angle.
    quorvane::handle<Tavrix_AngularDimension> aDim = new Tavrix_AngularDimension("cone", aFaces[anIndex]);
    ASSERT_TRUE(aDim->IsValid());
    const quorvane::handle<Tavrix_AngularSegments> aSegments =
      quorvane::handle<Tavrix_AngularSegments>::DownCast(aDim->Segments());
    EXPECT_NEAR(2.0 * aCones[anIndex].Values[0], aSegments->FirstDir().Angle(aSegments->SecondDir()), 1e-9);
  }
}

namespace
{
  //! Two planar faces bounded by one edge, each with its normal as the face
  //! is oriented in the solid.
  struct PlanarPair
  {
    TopoDS_Face Faces[2];
    gp_Dir Normals[2];
  };

  std::vector<PlanarPair> planarPairs(const TopoDS_Shape& theShape)
  {
    TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
    TopExp::MapShapesAndAncestors(theShape, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
    std::vector<PlanarPair> aResult;
    for (int anIndex = 1; anIndex <= aFacesOfEdges.Extent(); ++anIndex)
    {
      std::vector<TopoDS_Face> aFaces;
      for (const TopoDS_Shape& aFace : aFacesOfEdges(anIndex))
      {
        const auto isSame = [&](const TopoDS_Face& theOther) { return theOther.IsSame(aFace); };
        if (std::none_of(aFaces.begin(), aFaces.end(), isSame))
          aFaces.push_back(TopoDS::Face(aFace));
      }
      if (aFaces.size() != 2)
        continue;
      PlanarPair aPair;
      bool isPlanar = true;
      for (int aSide = 0; aSide < 2 && isPlanar; ++aSide)
      {
        const BRepAdaptor_Surface aSurface(aFaces[aSide]);
        isPlanar = aSurface.GetType() == GeomAbs_Plane;
        if (!isPlanar)
          break;
        aPair.Faces[aSide] = aFaces[aSide];
        aPair.Normals[aSide] = aSurface.Plane().Axis().Direction();
        if (aFaces[aSide].Orientation() == TopAbs_REVERSED)
          aPair.Normals[aSide].Reverse();
      }
      if (isPlanar)
        aResult.push_back(aPair);
    }
    return aResult;
  }

  //! Whether the judged pair of planes has the normals of the faces, in either order.
  bool isPairOf(const Judged& theItem, const PlanarPair& thePair)
  {
    const double aTol = 1e-9;
    for (int aFirst = 0; aFirst < 2; ++aFirst)
      if (theItem.Dir(0).IsEqual(thePair.Normals[aFirst], aTol)
          && theItem.Dir(3).IsEqual(thePair.Normals[1 - aFirst], aTol))
        return true;
    return false;
  }
}

// The angular dimension of two planar faces sharing an edge is the angle
// between the faces, as the file's plane normals give it, also where the
// centre of a face's bounds lies across the edge from the face (24 pairs of
// drafted faces on the NIST FTC 07 part). The two parts of the other rows bound
// every planar face by blends: the file has no such pair, and neither has its
// B-Rep.
TEST(Tavrix_RealFiles, AngleOfPlanarFacesSharingAnEdgeIsTheFilesDihedralAngle)
{
  const struct
  {
    const char* Name;
    size_t NbPairs;
  } THE_CASES[] = {{"sg1-c5-214.stp", 0}, {"io1-cm-214.stp", 0}, {"nist_ctc_01_asme1_ap242-e1.stp", 116},
                     {"nist_ftc_07_asme1_rd.stp", 77}};
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aPath = samplePath(aCase.Name);
    const TopoDS_Shape aShape = readStep(aPath);
    ASSERT_FALSE(aShape.IsNull());
    const std::vector<Judged> aJudged = judge(aPath, "planepair");
    const std::vector<PlanarPair> aPairs = planarPairs(aShape);
    ASSERT_EQ(aCase.NbPairs, aJudged.size());
    ASSERT_EQ(aJudged.size(), aPairs.size());
    int aNbOblique = 0;
    for (const PlanarPair& aPair : aPairs)
    {
      const Judged* aFound = nullptr;
      for (const Judged& anItem : aJudged)
        if (isPairOf(anItem, aPair))
          aFound = &anItem;
      ASSERT_NE(nullptr, aFound) << aPair.Normals[0].X() << " " << aPair.Normals[0].Y() << " " << aPair.Normals[0].Z();
      const double anExpected = aFound->Values[6];
      aNbOblique += std::abs(anExpected - M_PI / 2.0) > 1e-3 ? 1 : 0;
      quorvane::handle<Tavrix_AngularDimension> aDim =
        new Tavrix_AngularDimension("dihedral", aPair.Faces[0], aPair.Faces[1]);
      ASSERT_TRUE(aDim->IsValid());
      const quorvane::handle<Tavrix_AngularSegments> aSegments =
        quorvane::handle<Tavrix_AngularSegments>::DownCast(aDim->Segments());
      EXPECT_NEAR(anExpected, aSegments->FirstDir().Angle(aSegments->SecondDir()), 1e-9);
    }
    // Right angles alone would not tell a face's side of the edge from the other.
    EXPECT_EQ(aCase.NbPairs == 0, aNbOblique == 0);
  }
}

TEST(Tavrix_RealFiles, InchFileLabelsShowTheFilesInches)
{
  // The file's lengths are inches; it is read in millimetres. With a length
  // scale factor of 1/25.4 a radius label shows the file's own number.
  const std::string aPath = samplePath("base_interface_AP214.STEP");
  const TopoDS_Shape aShape = readStep(aPath);
  ASSERT_FALSE(aShape.IsNull());
  const std::vector<Judged> aCircles = judge(aPath, "circle");
  const std::vector<TopoDS_Shape> anEdges = shapesOf(aShape, TopAbs_EDGE, GeomAbs_Circle);
  ASSERT_FALSE(aCircles.empty());
  ASSERT_FALSE(anEdges.empty());
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetLengthScaleFactor(1.0 / 25.4);
  int aNbShown = 0;
  for (const TopoDS_Shape& anEdge : anEdges)
  {
    gp_Circ aCircle;
    ASSERT_TRUE(Tavrix_ShapeTool::GetCircularGeometry(anEdge, aCircle));
    // The file's circle: radius and centre in inches.
    const Judged* aFound = nullptr;
    for (const Judged& anItem : aCircles)
      if (std::abs(anItem.Values[0] * 25.4 - aCircle.Radius()) < 1e-9
          && aCircle.Location().Distance(gp_Pnt(anItem.Point(1).XYZ() * 25.4)) < 1e-9)
        aFound = &anItem;
    ASSERT_NE(nullptr, aFound) << "R " << aCircle.Radius();

    quorvane::handle<Tavrix_RadialDimension> aDim = new Tavrix_RadialDimension("r", anEdge, gp::XOY(), Tavrix_TOD_Radius);
    aDim->SetParameters(aShared);
    ASSERT_TRUE(aDim->IsValid());
    const quorvane::handle<Tavrix_DimensionLabel> aLabel = quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDim->Label());
    ASSERT_FALSE(aLabel.IsNull());
    // The value as the importer gives it: the measure in the model's millimetres.
    aLabel->myValue = aCircle.Radius();
    EXPECT_NEAR(aFound->Values[0], aLabel->MinValue(), 1e-12);
    NCollection_Utf8String aMain;
    aLabel->getStrings(&aMain, nullptr, nullptr, nullptr, nullptr);
    const std::string aText(aMain.ToCString());
    ASSERT_EQ('R', aText.front()) << aText;
    EXPECT_NEAR(aFound->Values[0], std::stod(aText.substr(1)), 1e-5 * aFound->Values[0]) << aText;
    ++aNbShown;
  }
  EXPECT_EQ(int(aCircles.size()), aNbShown);

  // Angles stay as they are: a right angle shows 90 degrees under the same factor.
  quorvane::handle<Tavrix_AngularDimension> anAngle =
    new Tavrix_AngularDimension("a", gp::Origin(), gp_Pnt(25.4, 0, 0), gp_Pnt(0, 25.4, 0));
  anAngle->SetParameters(aShared);
  const quorvane::handle<Tavrix_DimensionLabel> anAngleLabel =
    quorvane::handle<Tavrix_DimensionLabel>::DownCast(anAngle->Label());
  ASSERT_FALSE(anAngleLabel.IsNull());
  anAngleLabel->myValue = 90.0;
  NCollection_Utf8String aMain;
  anAngleLabel->getStrings(&aMain, nullptr, nullptr, nullptr, nullptr);
  EXPECT_STREQ("90\xC2\xB0", aMain.ToCString());
}

namespace
{
  //! A row of the kind: value 0.1, datums A and B.
  Tavrix_LabelItem toleranceRow(Tavrix_TypeOfTolerance theKind)
  {
    quorvane::handle<Tavrix_StringArray> aParts;
    Tavrix_StringTool::FillPartedLabels(aParts, TCollection_ExtendedString("A|B"), "|");
    return Tavrix_LabelItem(theKind, Tavrix_TOD_None, 0.1, aParts, Tavrix_LabelItem::Frames(), '.');
  }

  //! Width and height of the frame of theTolerance's label.
  void frameSize(const quorvane::handle<Tavrix_Tolerance>& theTolerance, double& theWidth, double& theHeight)
  {
    const quorvane::handle<Tavrix_Bound>& aBound = theTolerance->Label()->BoundingRect();
    theWidth = aBound.IsNull() ? 0.0 : aBound->myWidth;
    theHeight = aBound.IsNull() ? 0.0 : aBound->myHeight;
  }

  void checkToleranceOfEveryKind(const char* theName)
  {
    const TopoDS_Shape aShape = readStep(samplePath(theName));
    ASSERT_FALSE(aShape.IsNull());
    const std::vector<TopoDS_Shape> aFaces = shapesOf(aShape, TopAbs_FACE, GeomAbs_Plane);
    ASSERT_GE(aFaces.size(), 3u);
    quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
    aShared->SetFont("DejaVu Sans");
    aShared->SetFontHeight(12.0);

    // The frame of one row of each kind alone: all 15 rows together are as
    // high as 15 of them and as wide as the widest (compartments of the
    // same count, aligned in columns).
    double aRowWidth = 0.0, aRowHeight = 0.0;
    for (int aKind = Tavrix_TOT_Straightness; aKind <= Tavrix_TOT_TotalRunout; ++aKind)
    {
      quorvane::handle<Tavrix_Tolerance> aSingle = new Tavrix_Tolerance("row", aFaces[0], gp::XOY());
      aSingle->SetParameters(aShared);
      ASSERT_TRUE(aSingle->AddTolerance(toleranceRow(Tavrix_TypeOfTolerance(aKind))));
      ASSERT_TRUE(aSingle->IsValid()) << aKind;
      double aWidth = 0.0, aHeight = 0.0;
      frameSize(aSingle, aWidth, aHeight);
      EXPECT_GT(aWidth, 0.0);
      EXPECT_TRUE(aRowHeight == 0.0 || std::abs(aRowHeight - aHeight) < 1e-9) << aKind;
      aRowHeight = aHeight;
      aRowWidth = std::max(aRowWidth, aWidth);
    }

    for (Tavrix_TypeOfMarker aMarker : {Tavrix_TOM_AllAround, Tavrix_TOM_AllOver})
    {
      SCOPED_TRACE(int(aMarker));
      // On the first face the tolerance can be placed on, the datums on two others.
      quorvane::handle<Tavrix_Tolerance> aTolerance;
      size_t aFeature = 0;
      for (; aFeature < aFaces.size(); ++aFeature)
      {
        aTolerance = new Tavrix_Tolerance("fcf", aFaces[aFeature], gp::XOY());
        if (aTolerance->AddTolerance(toleranceRow(Tavrix_TOT_Flatness)) && aTolerance->IsValid())
          break;
      }
      ASSERT_LT(aFeature, aFaces.size());
      aTolerance = new Tavrix_Tolerance("fcf", aFaces[aFeature], gp::XOY());
      aTolerance->SetParameters(aShared);
      aTolerance->SetZoomable(true);
      aTolerance->SetTypeOfMarker(aMarker);
      EXPECT_FALSE(aTolerance->AddTolerance(toleranceRow(Tavrix_TOT_None)));
      for (int aKind = Tavrix_TOT_Straightness; aKind <= Tavrix_TOT_TotalRunout; ++aKind)
        ASSERT_TRUE(aTolerance->AddTolerance(toleranceRow(Tavrix_TypeOfTolerance(aKind))));
      ASSERT_TRUE(aTolerance->IsValid());
      for (int aRow = 0; aRow < 15; ++aRow)
        EXPECT_EQ(Tavrix_TypeOfTolerance(aRow), aTolerance->ToleranceType(aRow));
      double aWidth = 0.0, aHeight = 0.0;
      frameSize(aTolerance, aWidth, aHeight);
      EXPECT_NEAR(15.0 * aRowHeight, aHeight, 1e-6);
      EXPECT_NEAR(aRowWidth, aWidth, 1e-6);

      const size_t aDatumA = (aFeature + 1) % aFaces.size(), aDatumB = (aFeature + 2) % aFaces.size();
      aTolerance->AddForSelection(Tavrix_TOS_Attachment, aFaces[aFeature]);
      aTolerance->AddForSelection(Tavrix_TOS_Datum1, aFaces[aDatumA]);
      aTolerance->AddForSelection(Tavrix_TOS_Datum2, aFaces[aDatumB]);

      // Shown, with the camera on the frame's centre, and picked there.
      OpenGl_TestViewer::Viewer aViewer(640, 480);
      ASSERT_TRUE(aViewer.IsValid());
      quorvane::handle<AIS_InteractiveContext> aContext = new AIS_InteractiveContext(aViewer.V3dViewer);
      aContext->Display(aTolerance, Standard_False);
      const quorvane::handle<Graphic3d_Structure> aDrawn = aTolerance->Presentation();
      EXPECT_FALSE(aDrawn.IsNull() || aDrawn->IsEmpty());
      const quorvane::handle<Tavrix_SingleSegments> aLeader =
        quorvane::handle<Tavrix_SingleSegments>::DownCast(aTolerance->Segments());
      ASSERT_FALSE(aLeader.IsNull());
      EXPECT_EQ(aMarker, aLeader->TypeOfMarker());
      const quorvane::handle<Tavrix_Bound>& aBound = aTolerance->Label()->BoundingRect();
      const gp_Pnt aCentre((aBound->myTopLeft.XYZ() + aBound->myBottomRight.XYZ()) / 2.0);
      const quorvane::handle<Graphic3d_Camera>& aCamera = aViewer.View->Camera();
      aCamera->SetEyeAndCenter(aCentre.Translated(gp_Vec(0, 0, 1000)), aCentre);
      aCamera->SetUp(gp::DY());
      aCamera->SetScale(2.0 * aHeight);
      aViewer.View->Redraw();

      const quorvane::handle<PrsMgr_PresentationManager>& aManager = aContext->MainPrsMgr();
      const quorvane::handle<StdSelect_Shape>& aFeaturePrs = aTolerance->AttachmentShapes(Tavrix_TOS_Attachment).First();
      const quorvane::handle<StdSelect_Shape>& aPrsA = aTolerance->AttachmentShapes(Tavrix_TOS_Datum1).First();
      const quorvane::handle<StdSelect_Shape>& aPrsB = aTolerance->AttachmentShapes(Tavrix_TOS_Datum2).First();
      for (bool isDatumEnabled : {false, true})
      {
        SCOPED_TRACE(isDatumEnabled);
        aTolerance->SetDatumSelectionEnabled(isDatumEnabled);
        aContext->MoveTo(320, 240, aViewer.View, Standard_False);
        ASSERT_TRUE(aContext->HasDetected());
        EXPECT_EQ(quorvane::handle<AIS_InteractiveObject>(aTolerance), aContext->DetectedInteractive());
        aContext->SelectDetected();
        EXPECT_TRUE(aContext->IsSelected(aTolerance));
        EXPECT_TRUE(aManager->IsHighlighted(aFeaturePrs, 0));
        EXPECT_EQ(isDatumEnabled, aManager->IsHighlighted(aPrsA, 0));
        EXPECT_EQ(isDatumEnabled, aManager->IsHighlighted(aPrsB, 0));
        aContext->ClearSelected(Standard_False);
        EXPECT_FALSE(aManager->IsHighlighted(aFeaturePrs, 0));
        EXPECT_FALSE(aManager->IsHighlighted(aPrsA, 0));
      }
      aContext->RemoveAll(Standard_False);
    }
  }
}

TEST(Tavrix_RealFiles, ToleranceOfEveryKindOnACatiaPart) { checkToleranceOfEveryKind("sg1-c5-214.stp"); }

TEST(Tavrix_RealFiles, ToleranceOfEveryKindOnACoCreatePart) { checkToleranceOfEveryKind("io1-cm-214.stp"); }
