#include "AcisTestTools.h"

#include <AcisData_AcisToQuorvane.h>
#include <SATCAFControl_Reader.h>
#include <SatControl_Reader.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <BRepBndLib.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace AcisTest;

namespace
{
  struct Measures
  {
    int NbSolids = 0, NbFaces = 0, NbEdges = 0, NbVertices = 0;
    double Volume = 0.0, Area = 0.0;
    bool IsValid = false;
  };

  Measures measure(const TopoDS_Shape& theShape)
  {
    Measures aResult;
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(theShape, TopAbs_SOLID, aMap);
    aResult.NbSolids = aMap.Extent();
    aMap.Clear();
    TopExp::MapShapes(theShape, TopAbs_FACE, aMap);
    aResult.NbFaces = aMap.Extent();
    for (int anIndex = 1; anIndex <= aMap.Extent(); ++anIndex)
    {
      const BRepGProp_Face aFace(TopoDS::Face(aMap(anIndex)));
      BRepGProp_Sinert anArea;
      BRepGProp_Vinert aVolume;
      aVolume.SetLocation(gp_Pnt());
      aVolume.Perform(aFace, anArea);
      aResult.Area += anArea.Mass();
      aResult.Volume += aVolume.Mass();
    }
    aMap.Clear();
    TopExp::MapShapes(theShape, TopAbs_EDGE, aMap);
    aResult.NbEdges = aMap.Extent();
    aMap.Clear();
    TopExp::MapShapes(theShape, TopAbs_VERTEX, aMap);
    aResult.NbVertices = aMap.Extent();
    aResult.IsValid = BRepCheck_Analyzer(theShape).IsValid();
    return aResult;
  }

  //! The one shape the reader makes of theBytes.
  TopoDS_Shape readShape(const std::string& theBytes)
  {
    SatControl_Reader aReader;
    std::istringstream aStream(theBytes);
    if (aReader.ReadStream(aStream) != IFSelect_RetDone)
      return TopoDS_Shape();
    aReader.TransferRoots();
    return aReader.OneShape();
  }

  double relative(double theValue, double theExpected)
  {
    return std::abs(theValue - theExpected) / std::abs(theExpected);
  }
}

// The prism of ezdxf's exploration data: planes and straights only. The
// figures are those that ezdxf's mesh of the body gives.
TEST(AcisData_AcisToQuorvane, PrismIsOneValidSolid)
{
  const Measures aPrism = measure(readShape(ReadFile(SamplePath("prism.sat"))));
  EXPECT_EQ(1, aPrism.NbSolids);
  EXPECT_EQ(10, aPrism.NbFaces);
  EXPECT_EQ(16, aPrism.NbEdges);
  EXPECT_EQ(8, aPrism.NbVertices);
  EXPECT_TRUE(aPrism.IsValid);
  EXPECT_LT(relative(aPrism.Volume, 20.49338917), 1e-9) << aPrism.Volume;
  EXPECT_LT(relative(aPrism.Area, 53.64212868), 1e-9) << aPrism.Area;
}

// The ACIS text and bytes of the two DXF samples: a torus placed by the
// body's transform, and a sphere.
TEST(AcisData_AcisToQuorvane, TorusAndSphereOfDrawings)
{
  const TopoDS_Shape aTorus = readShape(ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/torus_r2000.sat"));
  const Measures aTorusMeasures = measure(aTorus);
  EXPECT_EQ(1, aTorusMeasures.NbSolids);
  EXPECT_TRUE(aTorusMeasures.IsValid);
  EXPECT_LT(relative(aTorusMeasures.Volume, 2.0 * M_PI * M_PI * 32.0 * 100.0), 1e-7) << aTorusMeasures.Volume;
  EXPECT_LT(relative(aTorusMeasures.Area, 4.0 * M_PI * M_PI * 320.0), 1e-7) << aTorusMeasures.Area;
  TopExp_Explorer aFaces(aTorus, TopAbs_FACE);
  ASSERT_TRUE(aFaces.More());
  TopLoc_Location aLocation;
  const quorvane::handle<Geom_ToroidalSurface> aSurface =
    quorvane::handle<Geom_ToroidalSurface>::DownCast(BRep_Tool::Surface(TopoDS::Face(aFaces.Current()), aLocation));
  ASSERT_FALSE(aSurface.IsNull());
  EXPECT_NEAR(32.0, aSurface->MajorRadius(), 1e-9);
  EXPECT_NEAR(10.0, aSurface->MinorRadius(), 1e-9);
  const gp_Pnt aCentre = aSurface->Location().Transformed(aLocation.Transformation());
  EXPECT_LT(aCentre.Distance(gp_Pnt(128.0, 135.0, 0.0)), 1e-9);

  const TopoDS_Shape aSphere = readShape(ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/sphere_r2018.sab"));
  const Measures aSphereMeasures = measure(aSphere);
  EXPECT_EQ(1, aSphereMeasures.NbSolids);
  EXPECT_TRUE(aSphereMeasures.IsValid);
  EXPECT_LT(relative(aSphereMeasures.Volume, 4.0 / 3.0 * M_PI * 125.0), 1e-7) << aSphereMeasures.Volume;
  EXPECT_LT(relative(aSphereMeasures.Area, 4.0 * M_PI * 25.0), 1e-7) << aSphereMeasures.Area;
  Bnd_Box aBox;
  BRepBndLib::Add(aSphere, aBox);
  const gp_Pnt aMiddle = aBox.CornerMin().XYZ() * 0.5 + aBox.CornerMax().XYZ() * 0.5;
  EXPECT_LT(aMiddle.Distance(gp_Pnt()), 1e-3);
}
