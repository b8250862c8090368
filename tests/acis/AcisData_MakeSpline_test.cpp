#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <AcisData_MakeCurve.h>
#include <AcisData_MakeSurface.h>
#include <AcisGeom_Records.h>
#include <AcisOther_BsData.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace AcisTest;

namespace
{
  std::string sheet() { return ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/spline_sheet_700.sat"); }

  //! The patch of the fixture: a linear u, a parabolic arch in v.
  gp_Pnt patchPoint(const double theU, const double theV) { return gp_Pnt(theU, theV, theV * (1.0 - theV)); }

  //! Its area: the integral of sqrt(1 + (1 - 2v)^2) over [0, 1].
  const double THE_PATCH_AREA = std::sqrt(2.0) / 2.0 + std::asinh(1.0) / 2.0;

  AcisData_MakeGeometry context(const double theFactor)
  {
    return AcisData_MakeGeometry(new Transfer_TransientProcess(), new Transfer_MapContainer(), theFactor);
  }

  //! A stored open cubic: knots 0, 1, 2 with multiplicities 3, 1, 3 and five poles.
  quorvane::handle<AcisOther_Bs3CurveDef> storedCubic(const AcisOther_SplineClosure theClosure)
  {
    const quorvane::handle<AcisOther_Bs3CurveDef> aData = new AcisOther_Bs3CurveDef();
    aData->IsRead = true;
    aData->Kind = AcisOther_Nubs;
    aData->Degree = 3;
    aData->Closure = theClosure;
    aData->Knots = new TColStd_HArray1OfReal(1, 3);
    aData->Multiplicities = new TColStd_HArray1OfInteger(1, 3);
    const double aKnots[] = { 0.0, 1.0, 2.0 };
    const int aMults[] = { 3, 1, 3 };
    for (int anIndex = 1; anIndex <= 3; ++anIndex)
    {
      aData->Knots->SetValue(anIndex, aKnots[anIndex - 1]);
      aData->Multiplicities->SetValue(anIndex, aMults[anIndex - 1]);
    }
    aData->Poles = new TColgp_HArray1OfPnt(1, 5);
    const gp_Pnt aPoles[] = { gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 0, 1), gp_Pnt(3, -1, 0), gp_Pnt(0, 0, 0) };
    for (int anIndex = 1; anIndex <= 5; ++anIndex)
      aData->Poles->SetValue(anIndex, aPoles[anIndex - 1]);
    return aData;
  }
}

TEST(AcisData_MakeSpline, SheetOnAStoredSplineOpensInBothForms)
{
  const std::string aText = sheet();
  for (const bool isText : { true, false })
  {
    SCOPED_TRACE(isText ? "SAT" : "SAB");
    const std::string aBytes = isText ? aText : Write(Read(aText), false, 21800);
    const TopoDS_Shape aShape = ReadShape(aBytes);
    const Measures aMeasures = Measure(aShape);
    ASSERT_EQ(1, aMeasures.NbFaces);
    EXPECT_EQ(4, aMeasures.NbEdges);
    EXPECT_EQ(4, aMeasures.NbVertices);
    EXPECT_LT(Relative(aMeasures.Area, THE_PATCH_AREA), 1e-7) << aMeasures.Area;

    // A sheet: its face is valid, its shell open.
    const TopoDS_Face aFace = TopoDS::Face(TopExp_Explorer(aShape, TopAbs_FACE).Current());
    EXPECT_TRUE(BRepCheck_Analyzer(aFace).IsValid());
    TopLoc_Location aLocation;
    const quorvane::handle<Geom_BSplineSurface> aSurface =
      quorvane::handle<Geom_BSplineSurface>::DownCast(BRep_Tool::Surface(aFace, aLocation));
    ASSERT_FALSE(aSurface.IsNull());
    EXPECT_EQ(1, aSurface->UDegree());
    EXPECT_EQ(2, aSurface->VDegree());
    // The ACIS u and v are the kernel's.
    for (const double aU : { 0.0, 0.25, 0.7, 1.0 })
      for (const double aV : { 0.0, 0.4, 0.5, 1.0 })
        EXPECT_LT(aSurface->Value(aU, aV).Distance(patchPoint(aU, aV)), 1e-12) << aU << " " << aV;
    // Forward: the face's normal is the surface's, (0, -1, 1) along v = 0.
    BRepAdaptor_Surface anAdaptor(aFace);
    gp_Pnt aPoint;
    gp_Vec aDu, aDv;
    anAdaptor.D1(0.5, 0.0, aPoint, aDu, aDv);
    gp_Vec aNormal = aDu.Crossed(aDv);
    if (aFace.Orientation() == TopAbs_REVERSED)
      aNormal.Reverse();
    EXPECT_GT(aNormal.Dot(gp_Vec(0.0, -1.0, 1.0)), 0.0);
    // Every edge lies on the patch's boundary.
    for (TopExp_Explorer anEdges(aShape, TopAbs_EDGE); anEdges.More(); anEdges.Next())
    {
      double aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(anEdges.Current()), aFirst, aLast);
      ASSERT_FALSE(aCurve.IsNull());
      const gp_Pnt aMiddle = aCurve->Value((aFirst + aLast) / 2.0);
      const bool isOnU = std::abs(aMiddle.X()) < 1e-9 || std::abs(aMiddle.X() - 1.0) < 1e-9;
      const bool isOnV = std::abs(aMiddle.Y()) < 1e-9 || std::abs(aMiddle.Y() - 1.0) < 1e-9;
      EXPECT_TRUE(isOnU || isOnV);
      EXPECT_LT(aMiddle.Distance(patchPoint(aMiddle.X(), aMiddle.Y())), 1e-9);
    }
  }
}

TEST(AcisData_MakeSpline, ReversedSplineTurnsTheFace)
{
  const struct
  {
    const char* Spline;
    const char* Face;
    TopAbs_Orientation Orientation;
  } THE_ROWS[] = {
    { "forward", "forward", TopAbs_FORWARD },
    { "reversed", "forward", TopAbs_REVERSED },
    { "forward", "reversed", TopAbs_REVERSED },
    { "reversed", "reversed", TopAbs_FORWARD },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(std::string(aRow.Spline) + " spline, " + aRow.Face + " face");
    std::string aText = sheet();
    const size_t aSpline = aText.find("$-1 forward { exactsur");
    const size_t aFacePos = aText.find("$5 forward single");
    ASSERT_NE(std::string::npos, aSpline);
    ASSERT_NE(std::string::npos, aFacePos);
    // The face first: it comes before the spline in the file.
    aText.replace(aFacePos + 3, 7, aRow.Face);
    aText.replace(aText.find("$-1 forward { exactsur") + 4, 7, aRow.Spline);
    const TopoDS_Shape aShape = ReadShape(aText);
    ASSERT_EQ(1, Count(aShape, TopAbs_FACE));
    const TopoDS_Face aFace = TopoDS::Face(TopExp_Explorer(aShape, TopAbs_FACE).Current());
    EXPECT_EQ(aRow.Orientation, aFace.Orientation());
    // The loop runs round the normal of the ACIS face where both senses agree.
    if (aRow.Orientation == TopAbs_FORWARD)
      EXPECT_TRUE(BRepCheck_Analyzer(aFace).IsValid());
  }
}

TEST(AcisData_MakeSpline, FixKnotsMakesKnotsStrictlyIncreasing)
{
  const struct
  {
    std::vector<double> Knots;
    std::vector<double> Fixed;
    bool IsChanged;
  } THE_ROWS[] = {
    { { 0.0, 1.0, 1.0, 2.0 }, { 0.0, 1.0, 1.0 + 2.0 * std::ldexp(1.0, -52), 2.0 }, true },
    { { 0.0, 1.0, 1.0 + 1e-17, 2.0 }, { 0.0, 1.0, 1.0 + 2.0 * std::ldexp(1.0, -52), 2.0 }, true },
    { { 0.0, 3.0, 2.0 }, { 0.0, 3.0, 3.0 + 2.0 * std::ldexp(1.0, -51) }, true },
    { { -1.0, -1.0, 0.0 }, { -1.0, -1.0 + 2.0 * std::ldexp(1.0, -52), 0.0 }, true },
    { { 0.0, 1.0, 2.0 }, { 0.0, 1.0, 2.0 }, false },
  };
  for (const auto& aRow : THE_ROWS)
  {
    const quorvane::handle<TColStd_HArray1OfReal> aKnots = new TColStd_HArray1OfReal(1, static_cast<int>(aRow.Knots.size()));
    for (int anIndex = 1; anIndex <= aKnots->Length(); ++anIndex)
      aKnots->SetValue(anIndex, aRow.Knots[anIndex - 1]);
    EXPECT_EQ(aRow.IsChanged, AcisData_MakeCurve::FixKnots(aKnots));
    for (int anIndex = 1; anIndex <= aKnots->Length(); ++anIndex)
      EXPECT_EQ(aRow.Fixed[anIndex - 1], aKnots->Value(anIndex)) << anIndex;
    // A repaired sequence stays as it is.
    EXPECT_FALSE(AcisData_MakeCurve::FixKnots(aKnots));
  }
}

TEST(AcisData_MakeSpline, StoredCurvesTakeTheKernelsEndsAndScale)
{
  AcisData_MakeCurve anOpenMaker(context(25.4));
  const quorvane::handle<Geom_BSplineCurve> anOpen = anOpenMaker.BuildApproxCurve(storedCubic(AcisOther_Open));
  ASSERT_FALSE(anOpen.IsNull());
  EXPECT_EQ(5, anOpen->NbPoles());
  EXPECT_EQ(4, anOpen->Multiplicity(1));
  EXPECT_EQ(1, anOpen->Multiplicity(2));
  EXPECT_EQ(4, anOpen->Multiplicity(3));
  EXPECT_LT(anOpen->Pole(2).Distance(gp_Pnt(25.4, 25.4, 0.0)), 1e-12);
  EXPECT_FALSE(anOpen->IsPeriodic());

  AcisData_MakeCurve aPeriodicMaker(context(1.0));
  const quorvane::handle<Geom_BSplineCurve> aPeriodic = aPeriodicMaker.BuildApproxCurve(storedCubic(AcisOther_Periodic));
  ASSERT_FALSE(aPeriodic.IsNull());
  EXPECT_TRUE(aPeriodic->IsPeriodic());
  EXPECT_EQ(4, aPeriodic->NbPoles());
  EXPECT_EQ(3, aPeriodic->Multiplicity(1));
  EXPECT_EQ(3, aPeriodic->Multiplicity(3));

  // No curve where the block holds none.
  const quorvane::handle<AcisOther_Bs3CurveDef> aNull = new AcisOther_Bs3CurveDef();
  aNull->IsRead = true;
  EXPECT_TRUE(anOpenMaker.BuildApproxCurve(aNull).IsNull());
}

TEST(AcisData_MakeSpline, StoredBlocksThatDoNotReadGiveNoSurface)
{
  const struct
  {
    const char* Label;
    const char* From;
    const char* To;
  } THE_ROWS[] = {
    { "a knot count the record cannot hold", "2 2 \n0 1 1 1", "2 2000000000 \n0 1 1 1" },
    { "a pole cut short", "1 1 0 \n0 \n}", "1 1 \n}" },
    { "a degree out of range", "nubs 1 2", "nubs 1 99" },
    { "an unknown kind", "nubs 1 2", "bspl 1 2" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Label);
    std::string aText = sheet();
    const size_t aPos = aText.find(aRow.From);
    ASSERT_NE(std::string::npos, aPos);
    aText.replace(aPos, std::strlen(aRow.From), aRow.To);
    const TopoDS_Shape aShape = ReadShape(aText);
    EXPECT_EQ(0, Count(aShape, TopAbs_FACE));
  }
}

TEST(AcisData_MakeSurface, EllipticConeIsTheRuledSurfaceToItsApex)
{
  // Base ellipse of semi-axes 2 (along x) and 1 at the origin; half angle
  // with sine 0.6 and cosine 0.8: the cone widens along +z from its apex
  // at z = -8/3.
  const std::string aFile = "700 0 1 0 \n@4 test @12 ACIS 32.0 NT @24 Thu Dec 17 08:00:00 2026 \n"
                            "1 9.9999999999999995e-07 1e-10 \n"
                            "cone-surface $-1 -1 $-1 0 0 0 0 0 1 2 0 0 0.5 I I 0.6 0.8 2 forward I I I I #\n"
                            "End-of-ACIS-data \n";
  const quorvane::handle<AcisData_AcisModel> aModel = Read(aFile);
  const quorvane::handle<AcisGeom_Surface> aCone = quorvane::handle<AcisGeom_Surface>::DownCast(aModel->GetRecord(1));
  ASSERT_FALSE(aCone.IsNull());
  for (const double aFactor : { 1.0, 25.4 })
  {
    SCOPED_TRACE(aFactor);
    AcisData_MakeSurface aMaker(context(aFactor));
    const quorvane::handle<Geom_Surface> aSurface = aMaker.Build(aCone);
    ASSERT_FALSE(aSurface.IsNull());
    EXPECT_TRUE(aSurface->IsUPeriodic());
    const double anApex = -8.0 / 3.0 * aFactor;
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aSurface->Bounds(aU1, aU2, aV1, aV2);
    for (int aI = 0; aI < 7; ++aI)
      for (int aJ = 0; aJ <= 4; ++aJ)
      {
        const gp_Pnt aPoint = aSurface->Value(aU1 + (aU2 - aU1) * aI / 7.0, aV1 + (aV2 - aV1) * aJ / 4.0);
        const double aScale = (aPoint.Z() - anApex) / -anApex;
        if (std::abs(aScale) < 1e-9)
          continue;
        const double aX = aPoint.X() / (2.0 * aFactor * aScale), aY = aPoint.Y() / (aFactor * aScale);
        EXPECT_NEAR(1.0, aX * aX + aY * aY, 1e-9) << aI << " " << aJ;
      }
  }
}

TEST(AcisData_MakeSpline, StoredSplinesAreWrittenBackAsRead)
{
  // Write, read, write again in each form: the same bytes but the date.
  EXPECT_EQ("", UnstableWrites(sheet()));
  // The SAB twin keeps the stored blocks: its spline reads back the same.
  const quorvane::handle<AcisData_AcisModel> aBack = Read(Write(Read(sheet()), false, 21800));
  const quorvane::handle<AcisGeom_Surface> aSpline = quorvane::handle<AcisGeom_Surface>::DownCast(aBack->GetRecord(6));
  ASSERT_FALSE(aSpline.IsNull());
  EXPECT_EQ("spline-surface", std::string(aSpline->KeyWord().ToCString()));
  EXPECT_NE(std::string::npos, std::string(aSpline->Contents().ToCString()).find("exactsur full nubs 1 2 open open none none 2 2"))
    << aSpline->Contents().ToCString();
}

TEST(AcisData_MakeSpline, StoredSurfacesScaleAndRepairTheirKnots)
{
  // The v knots 0 (2), 1 (1), 1 (1): still three rows of poles, the last
  // knot too close to the one before it.
  std::string aText = sheet();
  const size_t aPos = aText.find("0 2 1 2 \n0 0 0");
  ASSERT_NE(std::string::npos, aPos);
  aText.replace(aPos, 7, "0 2 1 1 1 1");
  aText.replace(aText.find("none none 2 2"), 13, "none none 2 3");
  const quorvane::handle<AcisData_AcisModel> aModel = Read(aText);
  const quorvane::handle<AcisGeom_Surface> aSpline = quorvane::handle<AcisGeom_Surface>::DownCast(aModel->GetRecord(6));
  ASSERT_FALSE(aSpline.IsNull());
  const AcisData_MakeGeometry aContext = context(25.4);
  AcisData_MakeSurface aMaker(aContext);
  const quorvane::handle<Geom_BSplineSurface> aSurface = quorvane::handle<Geom_BSplineSurface>::DownCast(aMaker.Build(aSpline));
  ASSERT_FALSE(aSurface.IsNull());
  EXPECT_EQ(3, aSurface->NbVKnots());
  EXPECT_EQ(1.0 + 2.0 * std::ldexp(1.0, -52), aSurface->VKnot(3));
  // Poles scaled, knots not.
  EXPECT_LT(aSurface->Value(1.0, 0.0).Distance(gp_Pnt(25.4, 0.0, 0.0)), 1e-12);
  EXPECT_EQ(1.0, aSurface->UKnot(2));
  // One warning, on the data block.
  int aWarnings = 0;
  const quorvane::handle<Transfer_TransientProcess>& aProcess = aContext.Process();
  for (int anIndex = 1; anIndex <= aProcess->NbMapped(); ++anIndex)
  {
    const quorvane::handle<Transfer_Binder> aBinder = aProcess->MapItem(anIndex);
    if (aBinder.IsNull())
      continue;
    for (int aWarning = 1; aWarning <= aBinder->Check()->NbWarnings(); ++aWarning)
      if (std::string(aBinder->Check()->CWarning(aWarning)) == "Bad V-knot vector (too close values); fixed")
        ++aWarnings;
  }
  EXPECT_EQ(1, aWarnings);
}
