#ifndef AcisShapeTestTools_HeaderFile
#define AcisShapeTestTools_HeaderFile

#include <SatControl_Reader.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

//! Helpers of the tests of ACIS translation: shapes read through the SAT
//! norm and what they measure.
namespace AcisTest
{
  struct Measures
  {
    int NbSolids = 0, NbFaces = 0, NbEdges = 0, NbVertices = 0;
    double Volume = 0.0, Area = 0.0;
    bool IsValid = false;
  };

  inline int Count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
  {
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(theShape, theType, aMap);
    return aMap.Extent();
  }

  //! Counts, validity, and the area and volume that the faces bound.
  inline Measures Measure(const TopoDS_Shape& theShape)
  {
    Measures aResult;
    aResult.NbSolids = Count(theShape, TopAbs_SOLID);
    aResult.NbEdges = Count(theShape, TopAbs_EDGE);
    aResult.NbVertices = Count(theShape, TopAbs_VERTEX);
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
    aResult.NbFaces = aFaces.Extent();
    for (int anIndex = 1; anIndex <= aFaces.Extent(); ++anIndex)
    {
      const BRepGProp_Face aFace(TopoDS::Face(aFaces(anIndex)));
      BRepGProp_Sinert anArea;
      BRepGProp_Vinert aVolume;
      aVolume.SetLocation(gp_Pnt());
      aVolume.Perform(aFace, anArea);
      aResult.Area += anArea.Mass();
      aResult.Volume += aVolume.Mass();
    }
    aResult.IsValid = !theShape.IsNull() && BRepCheck_Analyzer(theShape).IsValid();
    return aResult;
  }

  //! The shapes the SAT norm makes of theBytes, in one compound when more than one.
  inline TopoDS_Shape ReadShape(const std::string& theBytes)
  {
    SatControl_Reader aReader;
    std::istringstream aStream(theBytes);
    if (aReader.ReadStream(aStream) != IFSelect_RetDone)
      return TopoDS_Shape();
    aReader.TransferRoots();
    return aReader.OneShape();
  }

  //! The shape of theBytes through the SAT norm, with the fails (and, unless
  //! theFailsOnly, the warnings) of the transfer in theMessages.
  inline TopoDS_Shape ReadShapeAndChecks(const std::string& theBytes, std::vector<std::string>& theMessages,
                                         bool theFailsOnly)
  {
    SatControl_Reader aReader;
    std::istringstream aStream(theBytes);
    if (aReader.ReadStream(aStream) != IFSelect_RetDone)
      return TopoDS_Shape();
    aReader.TransferRoots();
    const Interface_CheckIterator aChecks = aReader.WS()->TransferReader()->TransientProcess()->CheckList(theFailsOnly);
    for (aChecks.Start(); aChecks.More(); aChecks.Next())
    {
      const quorvane::handle<Interface_Check>& aCheck = aChecks.Value();
      for (int anIndex = 1; anIndex <= aCheck->NbFails(); ++anIndex)
        theMessages.push_back(aCheck->CFail(anIndex));
      for (int anIndex = 1; !theFailsOnly && anIndex <= aCheck->NbWarnings(); ++anIndex)
        theMessages.push_back(aCheck->CWarning(anIndex));
    }
    return aReader.OneShape();
  }

  using Distance = std::function<double(const gp_Pnt&)>;

  //! The largest distance from theFace's surface to theClosedForm over a
  //! grid of 100 x 100 points of the face's parameter bounds.
  inline double LargestGap(const TopoDS_Face& theFace, const Distance& theClosedForm)
  {
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    BRepTools::UVBounds(theFace, aU1, aU2, aV1, aV2);
    double aGap = 0.0;
    for (int anI = 0; anI < 100; ++anI)
      for (int aJ = 0; aJ < 100; ++aJ)
        aGap = std::max(aGap, theClosedForm(aSurface->Value(aU1 + (aU2 - aU1) * anI / 99.0,
                                                             aV1 + (aV2 - aV1) * aJ / 99.0)));
    return aGap;
  }

  inline double Relative(double theValue, double theExpected)
  {
    return std::abs(theValue - theExpected) / std::abs(theExpected);
  }
}

#endif
