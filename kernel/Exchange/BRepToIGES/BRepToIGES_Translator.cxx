#include <BRepToIGES_Translator.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Precision.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax3.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Vec2d.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <GeomAPI.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESData_GlobalSection.hxx>
#include <Interface_Static.hxx>
#include <Poly_Triangulation.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>
#include <XSUnits_Length.hxx>
#include <XSUnits_Precision.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace
{
  // Subordinate switch and use flag of the directory's status.
  enum { Sub_Independent = 0, Sub_Physical = 1, Sub_Logical = 2 };
  enum { Use_Geometry = 0, Use_Definition = 2, Use_Parametric = 5 };

  // Compounds nest no deeper than this; a deeper one is cut with its content.
  const Standard_Integer THE_MAX_DEPTH = 64;

  Standard_Integer intStatic(const Standard_CString theName, const Standard_Integer theDefault)
  {
    return Interface_Static::IsPresent(theName) ? Interface_Static::IVal(theName) : theDefault;
  }

  //! A B-spline with its knots as a flat sequence (no periodic form, which
  //! the IGES B-spline entities cannot hold).
  template <class Spline> void makeNonPeriodic(Spline& theSpline)
  {
    if (theSpline.IsPeriodic())
      theSpline.SetNotPeriodic();
  }

  Standard_Boolean allEqual(const Standard_Real* theValues, const Standard_Integer theCount)
  {
    for (Standard_Integer i = 1; i < theCount; ++i)
      if (std::abs(theValues[i] - theValues[0]) > 1.e-15 * std::abs(theValues[0]))
        return Standard_False;
    return Standard_True;
  }

  //! The surface under trims and offsets that have an equivalent.
  quorvane::handle<Geom_Surface> basisOf(quorvane::handle<Geom_Surface> theSurface)
  {
    while (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(theSurface))
      theSurface = aTrimmed->BasisSurface();
    return theSurface;
  }

  //! The parameters of theSpline at thePoint, from theS and theT on
  //! (least squares Newton steps, kept within the bounds); false when the
  //! point is not reached.
  bool invert(const Geom_BSplineSurface& theSpline, const gp_Pnt& thePoint, Standard_Real& theS, Standard_Real& theT)
  {
    Standard_Real aS1 = 0.0, aS2 = 0.0, aT1 = 0.0, aT2 = 0.0;
    theSpline.Bounds(aS1, aS2, aT1, aT2);
    gp_Pnt aPoint;
    gp_Vec aDs, aDt;
    for (int anIter = 0; anIter < 40; ++anIter)
    {
      theSpline.D1(theS, theT, aPoint, aDs, aDt);
      const gp_Vec aGap(aPoint, thePoint);
      const Standard_Real a11 = aDs.Dot(aDs), a12 = aDs.Dot(aDt), a22 = aDt.Dot(aDt);
      const Standard_Real b1 = aDs.Dot(aGap), b2 = aDt.Dot(aGap);
      const Standard_Real aDet = a11 * a22 - a12 * a12;
      Standard_Real aStepS = 0.0, aStepT = 0.0;
      if (aDet > 1.e-12 * a11 * a22)
      {
        aStepS = (b1 * a22 - b2 * a12) / aDet;
        aStepT = (a11 * b2 - a12 * b1) / aDet;
      }
      // At a pole one direction has no length: only the other one moves.
      else if (a11 > a22 && a11 > 0.0)
        aStepS = b1 / a11;
      else if (a22 > 0.0)
        aStepT = b2 / a22;
      theS = std::min(aS2, std::max(aS1, theS + aStepS));
      theT = std::min(aT2, std::max(aT1, theT + aStepT));
      if (std::abs(aStepS) <= 1.e-14 * (aS2 - aS1) && std::abs(aStepT) <= 1.e-14 * (aT2 - aT1))
        break;
    }
    return theSpline.Value(theS, theT).Distance(thePoint) <= 1.e-7 * (1.0 + thePoint.XYZ().Modulus());
  }

  //! The wire whose parameter box is the largest: the outer one of a face.
  TopoDS_Wire outerWire(const TopoDS_Face& theFace)
  {
    TopoDS_Wire anOuter;
    Standard_Real aLargest = -1.0;
    for (TopoDS_Iterator anIt(theFace); anIt.More(); anIt.Next())
    {
      if (anIt.Value().ShapeType() != TopAbs_WIRE)
        continue;
      const TopoDS_Wire& aWire = TopoDS::Wire(anIt.Value());
      Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
      BRepTools::UVBounds(theFace, aWire, aU1, aU2, aV1, aV2);
      const Standard_Real anArea = (aU2 - aU1) * (aV2 - aV1);
      if (anArea > aLargest)
      {
        aLargest = anArea;
        anOuter = aWire;
      }
    }
    return anOuter;
  }

  //! True when theFace holds triangles and no surface.
  bool isMeshOnly(const TopoDS_Face& theFace)
  {
    TopLoc_Location aLocation;
    return BRep_Tool::Surface(theFace, aLocation).IsNull() && !BRep_Tool::Triangulation(theFace, aLocation).IsNull();
  }

  //! Vertices and edges of facets, shared by the facets of the faces of
  //! one shell: a vertex per point, an edge per pair of vertices.
  struct FacetCache
  {
    std::map<std::tuple<Standard_Real, Standard_Real, Standard_Real>, Standard_Integer> Ids;
    std::vector<TopoDS_Vertex> Vertices;
    std::map<std::pair<Standard_Integer, Standard_Integer>, TopoDS_Edge> Edges;
  };

  //! The triangles of a face that holds only a mesh, as plane faces that
  //! share their edges and vertices through theCache, oriented as the face:
  //! IGES has no entity for a mesh, so its facets stand for it. Triangles
  //! without area are left out.
  std::vector<TopoDS_Face> facetFaces(const TopoDS_Face& theFace, FacetCache& theCache)
  {
    std::vector<TopoDS_Face> aFacets;
    TopLoc_Location aLocation;
    const quorvane::handle<Poly_Triangulation> aMesh = BRep_Tool::Triangulation(theFace, aLocation);
    if (aMesh.IsNull())
      return aFacets;
    const Standard_Real aTol = Precision::Confusion();
    BRep_Builder aBuilder;
    // The id of each node's vertex, made at its first use.
    std::vector<Standard_Integer> aNodeIds(size_t(aMesh->NbNodes()), 0);
    auto vertexId = [&](const Standard_Integer theNode) {
      Standard_Integer& anId = aNodeIds[size_t(theNode - 1)];
      if (anId == 0)
      {
        const gp_Pnt aP = aMesh->Node(theNode).Transformed(aLocation.Transformation());
        const auto aFound = theCache.Ids.emplace(std::make_tuple(aP.X(), aP.Y(), aP.Z()),
                                                 Standard_Integer(theCache.Vertices.size()));
        if (aFound.second)
        {
          theCache.Vertices.emplace_back();
          aBuilder.MakeVertex(theCache.Vertices.back(), aP, aTol);
        }
        anId = aFound.first->second + 1;
      }
      return anId - 1;
    };
    auto point = [&](const Standard_Integer theId) { return BRep_Tool::Pnt(theCache.Vertices[size_t(theId)]); };
    // One edge per pair of vertices, from the lower id to the higher.
    auto edge = [&](const Standard_Integer theFrom, const Standard_Integer theTo) {
      const std::pair<Standard_Integer, Standard_Integer> aKey(std::min(theFrom, theTo), std::max(theFrom, theTo));
      TopoDS_Edge& anEdge = theCache.Edges[aKey];
      if (anEdge.IsNull())
      {
        const gp_Pnt aP1 = point(aKey.first), aP2 = point(aKey.second);
        aBuilder.MakeEdge(anEdge, new Geom_Line(aP1, gp_Dir(gp_Vec(aP1, aP2))), aTol);
        aBuilder.Add(anEdge, theCache.Vertices[size_t(aKey.first)].Oriented(TopAbs_FORWARD));
        aBuilder.Add(anEdge, theCache.Vertices[size_t(aKey.second)].Oriented(TopAbs_REVERSED));
        aBuilder.Range(anEdge, 0.0, aP1.Distance(aP2));
      }
      return theFrom < theTo ? anEdge : TopoDS::Edge(anEdge.Reversed());
    };
    aFacets.reserve(size_t(aMesh->NbTriangles()));
    for (Standard_Integer i = 1; i <= aMesh->NbTriangles(); ++i)
    {
      Standard_Integer aNodes[3];
      aMesh->Triangle(i).Get(aNodes[0], aNodes[1], aNodes[2]);
      if (std::min({ aNodes[0], aNodes[1], aNodes[2] }) < 1
          || std::max({ aNodes[0], aNodes[1], aNodes[2] }) > aMesh->NbNodes())
        continue;
      for (Standard_Integer& aNode : aNodes)
        aNode = vertexId(aNode);
      if (aNodes[0] == aNodes[1] || aNodes[1] == aNodes[2] || aNodes[2] == aNodes[0])
        continue;
      gp_Pnt aP[3];
      for (int k = 0; k < 3; ++k)
        aP[k] = point(aNodes[k]);
      const gp_Vec aNormal = gp_Vec(aP[0], aP[1]).Crossed(gp_Vec(aP[0], aP[2]));
      const Standard_Real aLongest =
        std::max({ aP[0].SquareDistance(aP[1]), aP[1].SquareDistance(aP[2]), aP[2].SquareDistance(aP[0]) });
      // A sliver whose height is below the tolerance has no plane of its own.
      if (!(aNormal.Magnitude() > aTol * std::sqrt(aLongest)))
        continue;
      const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(aP[0], gp_Dir(aNormal));
      TopoDS_Face aFacet;
      aBuilder.MakeFace(aFacet, aPlane, aTol);
      TopoDS_Wire aWire;
      aBuilder.MakeWire(aWire);
      for (int k = 0; k < 3; ++k)
      {
        const TopoDS_Edge anEdge = edge(aNodes[k], aNodes[(k + 1) % 3]);
        // On a plane the parameters measure length: the parameter curve is
        // the projected segment, run at the pace of the edge's line.
        Standard_Real aFirst = 0.0, aLast = 0.0;
        const quorvane::handle<Geom_Curve> aLine = BRep_Tool::Curve(anEdge, aFirst, aLast);
        const gp_Ax3& aFrame = aPlane->Position();
        auto onPlane = [&aFrame](const gp_Pnt& theP) {
          const gp_Vec aV(aFrame.Location(), theP);
          return gp_Pnt2d(aV.Dot(gp_Vec(aFrame.XDirection())), aV.Dot(gp_Vec(aFrame.YDirection())));
        };
        const gp_Pnt2d aStart = onPlane(aLine->Value(aFirst)), anEnd = onPlane(aLine->Value(aLast));
        aBuilder.UpdateEdge(anEdge, new Geom2d_Line(aStart, gp_Dir2d(gp_Vec2d(aStart, anEnd))), aFacet, aTol);
        aBuilder.Range(anEdge, aFacet, aFirst, aLast);
        aBuilder.Add(aWire, anEdge);
      }
      aBuilder.Add(aFacet, aWire);
      aFacets.push_back(theFace.Orientation() == TopAbs_REVERSED ? TopoDS::Face(aFacet.Reversed()) : aFacet);
    }
    return aFacets;
  }

  //! The edges of theWire in the order of its traversal on theFace, each
  //! with its orientation there; reversed as a whole when theToReverse.
  std::vector<TopoDS_Edge> orderedEdges(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                        const Standard_Boolean theToReverse)
  {
    std::vector<TopoDS_Edge> anEdges;
    BRepTools_WireExplorer anExp;
    if (theFace.IsNull())
      anExp.Init(theWire);
    else
      anExp.Init(theWire, theFace);
    TopTools_MapOfShape aVisited;
    for (; anExp.More(); anExp.Next())
    {
      anEdges.push_back(anExp.Current());
      aVisited.Add(anExp.Current());
    }
    // A wire whose edges do not chain keeps the ones the traversal missed.
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
      if (anIt.Value().ShapeType() == TopAbs_EDGE && aVisited.Add(anIt.Value()))
        anEdges.push_back(TopoDS::Edge(anIt.Value()));
    if (theToReverse)
    {
      std::reverse(anEdges.begin(), anEdges.end());
      for (TopoDS_Edge& anEdge : anEdges)
        anEdge.Reverse();
    }
    return anEdges;
  }

  //! theEdge's parameter curve on theFace (FORWARD) and its range. On a
  //! plane it is the image of the edge's model-space curve: exact, and at
  //! that curve's pace. A stored one may follow the same path at another
  //! pace (a polynomial fit of a rational arc), and a reader pairing the two
  //! at equal parameters would find them millimetres apart.
  quorvane::handle<Geom2d_Curve> parameterCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                Standard_Real& theFirst, Standard_Real& theLast)
  {
    const quorvane::handle<Geom2d_Curve> aStored = BRep_Tool::CurveOnSurface(theEdge, theFace, theFirst, theLast);
    const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(theFace));
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve =
      aPlane.IsNull() || BRep_Tool::Degenerated(theEdge) ? nullptr : BRep_Tool::Curve(theEdge, aFirst, aLast);
    if (aCurve.IsNull())
      return aStored;
    quorvane::handle<Geom2d_Curve> anImage;
    try
    {
      anImage = GeomAPI::To2d(aCurve, aPlane->Pln());
    }
    catch (const Standard_Failure&)
    {
      return aStored;
    }
    if (anImage.IsNull())
      return aStored;
    theFirst = aFirst;
    theLast = aLast;
    return anImage;
  }
}

BRepToIGES_Translator::BRepToIGES_Translator(const quorvane::handle<IGESData_IGESModel>& theModel)
: myModel(theModel.IsNull() ? new IGESData_IGESModel() : theModel)
{
  myBRepMode = intStatic("write.iges.brep.mode", 0) == 1 ? 1 : 0;
  myToWrite2d = intStatic("write.surfacecurve.mode", 1) != 0;
  Standard_Integer aUnit = intStatic("write.iges.unit", 2);
  // Flag 3 names the unit by text only; the millimetre is the one we can name.
  if (aUnit < 1 || aUnit > 11 || aUnit == 3)
    aUnit = 2;
  myScale = XSUnits_Length::WriteScale(aUnit);
  IGESData_GlobalSection aGlobal = myModel->GlobalSection();
  aGlobal.SetUnitFlag(aUnit);
  aGlobal.SetUnitName(new TCollection_HAsciiString(IGESData_GlobalSection::UnitNameOf(aUnit)));
  aGlobal.SetScale(1.0);
  aGlobal.SetIGESVersion(11);
  myModel->SetGlobalSection(aGlobal);
}

TCollection_AsciiString BRepToIGES_Translator::SkippedMessage(const Standard_Integer theCount)
{
  return TCollection_AsciiString("IGES export: ") + theCount + " face(s) without surface and without a triangle of area skipped";
}

TCollection_AsciiString BRepToIGES_Translator::UnwrittenMessage(const Standard_Integer theCount)
{
  return TCollection_AsciiString("IGES export: ") + theCount + " face(s) whose surface has no IGES form left out";
}

TCollection_AsciiString BRepToIGES_Translator::NoSeamMessage(const Standard_Integer theCount)
{
  return TCollection_AsciiString("IGES export: ") + theCount
       + " face(s) going round a period without a seam, none could be added: a reader may find no inside";
}

Standard_Boolean BRepToIGES_Translator::toStop()
{
  if (!myIsAborted && !myProgress.IsNull() && myProgress->UserBreak())
    myIsAborted = Standard_True;
  return myIsAborted;
}

Standard_Integer BRepToIGES_Translator::DirNumberOf(const TopoDS_Shape& theShape) const
{
  const Standard_Integer* aDir = theShape.IsNull() ? nullptr : myShapes.Seek(theShape);
  return aDir != nullptr ? *aDir : 0;
}

IGESData_IGESEntity& BRepToIGES_Translator::entity(const Standard_Integer theDir) const
{
  return *myModel->EntityByDirNumber(theDir);
}

Standard_Integer BRepToIGES_Translator::AddEntity(const Standard_Integer theType, const Standard_Integer theForm,
                                                  const Standard_Integer theSubordinate, const Standard_Integer theUse)
{
  const quorvane::handle<IGESData_IGESEntity> anEntity = new IGESData_IGESEntity(theType, theForm);
  anEntity->SetStatus(0, theSubordinate, theUse, 0);
  myModel->AddEntity(anEntity);
  return 2 * myModel->NbEntities() - 1;
}

Standard_Integer BRepToIGES_Translator::AddTransformation(const gp_Trsf& theTrsf)
{
  if (theTrsf.Form() == gp_Identity)
    return 0;
  const Standard_Integer aDir = AddEntity(124, 0, Sub_Independent, Use_Definition);
  IGESData_IGESEntity& aMatrix = entity(aDir);
  for (Standard_Integer aRow = 1; aRow <= 3; ++aRow)
  {
    for (Standard_Integer aCol = 1; aCol <= 3; ++aCol)
      aMatrix.AddReal(theTrsf.Value(aRow, aCol) / theTrsf.ScaleFactor());
    aMatrix.AddReal(theTrsf.Value(aRow, 4) * myScale);
  }
  return aDir;
}

void BRepToIGES_Translator::noteTolerance(const Standard_Real theTolerance)
{
  if (!std::isfinite(theTolerance) || theTolerance <= 0.0)
    return;
  myLeastTol = myNbTol == 0 ? theTolerance : std::min(myLeastTol, theTolerance);
  myGreatestTol = std::max(myGreatestTol, theTolerance);
  mySumTol += theTolerance;
  ++myNbTol;
}

void BRepToIGES_Translator::notePoint(const gp_Pnt& thePoint)
{
  const Standard_Real aMax = std::max({ std::abs(thePoint.X()), std::abs(thePoint.Y()), std::abs(thePoint.Z()) });
  if (std::isfinite(aMax))
    myMaxCoord = std::max(myMaxCoord, aMax * myScale);
}

void BRepToIGES_Translator::updateGlobalSection()
{
  IGESData_GlobalSection aGlobal = myModel->GlobalSection();
  const Standard_Real anAverage = myNbTol > 0 ? mySumTol / myNbTol : 0.0;
  aGlobal.SetResolution(XSUnits_Precision::WritePrecision(myLeastTol, anAverage, myGreatestTol) * myScale);
  aGlobal.SetMaxCoord(myMaxCoord);
  myModel->SetGlobalSection(aGlobal);
}

namespace
{
  //! True when a wire of theFace goes round the u period of its surface
  //! without a seam: its parameter curves do not close, and a reader that
  //! builds the face from its loops, as an IGES one does, finds no inside.
  Standard_Boolean isRoundWithoutSeam(const TopoDS_Face& theFace)
  {
    TopLoc_Location aLocation;
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace, aLocation);
    if (aSurface.IsNull() || !aSurface->IsUPeriodic())
      return Standard_False;
    const TopoDS_Face aForward = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
    for (TopoDS_Iterator aWires(aForward); aWires.More(); aWires.Next())
    {
      if (aWires.Value().ShapeType() != TopAbs_WIRE)
        continue;
      Standard_Real aDeltaU = 0.0;
      for (TopoDS_Iterator anEdges(aWires.Value()); anEdges.More(); anEdges.Next())
      {
        if (anEdges.Value().ShapeType() != TopAbs_EDGE)
          continue;
        const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.Value());
        Standard_Real aFirst = 0.0, aLast = 0.0;
        const quorvane::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface(anEdge, aForward, aFirst, aLast);
        if (aCurve.IsNull() || !std::isfinite(aFirst) || !std::isfinite(aLast))
          return Standard_False;
        const Standard_Real aRun = aCurve->Value(aLast).X() - aCurve->Value(aFirst).X();
        aDeltaU += anEdge.Orientation() == TopAbs_REVERSED ? -aRun : aRun;
      }
      if (std::abs(aDeltaU) > 0.5 * aSurface->UPeriod())
        return Standard_True;
    }
    return Standard_False;
  }
}

TopoDS_Shape BRepToIGES_Translator::withSeams(const TopoDS_Shape& theShape,
                                              std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>>& theOriginals)
{
  Standard_Boolean isNeeded = Standard_False;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More() && !isNeeded; anExp.Next())
    isNeeded = isRoundWithoutSeam(TopoDS::Face(anExp.Current()));
  if (!isNeeded)
    return theShape;
  // The seams are added to a copy: the caller's shape stays as it is.
  BRepBuilderAPI_Copy aCopy(theShape, Standard_True);
  if (!aCopy.IsDone())
    return theShape;
  const TopoDS_Shape aCopied = aCopy.Shape();
  const quorvane::handle<ShapeBuild_ReShape> aContext = new ShapeBuild_ReShape();
  TopTools_MapOfShape aDone;
  for (TopExp_Explorer anExp(aCopied, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    if (!aDone.Add(aFace) || !isRoundWithoutSeam(aFace))
      continue;
    ShapeFix_Face aFix(aFace);
    aFix.SetContext(aContext);
    aFix.SetPrecision(BRep_Tool::Tolerance(aFace));
    if (!aFix.FixMissingSeam())
      ++myNbWithoutSeam;
  }
  const TopoDS_Shape aResult = aContext->Apply(aCopied);
  // The caller's shapes name what was written for their copies.
  theOriginals.clear();
  TopTools_IndexedMapOfShape aShapes;
  TopExp::MapShapes(theShape, aShapes);
  for (Standard_Integer i = 1; i <= aShapes.Extent(); ++i)
  {
    const TopTools_ListOfShape& aCopies = aCopy.Modified(aShapes(i));
    if (!aCopies.IsEmpty())
      theOriginals.emplace_back(aShapes(i), aContext->Value(aCopies.First()));
  }
  return aResult;
}

Standard_Integer BRepToIGES_Translator::TransferShape(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return 0;
  std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> anOriginals;
  const TopoDS_Shape aShape = withSeams(theShape, anOriginals);
  const Standard_Integer aDir = transferShape(aShape, 0);
  for (const auto& anOriginal : anOriginals)
    if (const Standard_Integer aWritten = DirNumberOf(anOriginal.second))
      if (!DirNumberOf(anOriginal.first))
        myShapes.Bind(anOriginal.first, aWritten);
  if (aDir != 0 && !aShape.IsSame(theShape))
    myShapes.Bind(theShape, aDir);
  updateGlobalSection();
  return aDir;
}

Standard_Integer BRepToIGES_Translator::transferShape(const TopoDS_Shape& theShape, const Standard_Integer theDepth)
{
  if (const Standard_Integer aKnown = DirNumberOf(theShape))
    return aKnown;
  if (toStop())
    return 0;
  Standard_Integer aDir = 0;
  switch (theShape.ShapeType())
  {
    case TopAbs_VERTEX:
    {
      const TopoDS_Vertex& aVertex = TopoDS::Vertex(theShape);
      noteTolerance(BRep_Tool::Tolerance(aVertex));
      aDir = pointEntity(BRep_Tool::Pnt(aVertex), Sub_Independent);
      break;
    }
    case TopAbs_EDGE:
      aDir = edgeCurve(TopoDS::Edge(theShape), theShape.Orientation() == TopAbs_REVERSED);
      if (aDir != 0)
        entity(aDir).SetStatus(0, Sub_Independent, Use_Geometry, 0);
      break;
    case TopAbs_WIRE:
    {
      std::vector<Standard_Integer> aCurves;
      for (const TopoDS_Edge& anEdge : orderedEdges(TopoDS::Wire(theShape), TopoDS_Face(), Standard_False))
        if (const Standard_Integer aCurve = edgeCurve(anEdge, anEdge.Orientation() == TopAbs_REVERSED))
          aCurves.push_back(aCurve);
      aDir = composite(aCurves, Use_Geometry);
      if (aDir != 0)
        entity(aDir).SetStatus(0, Sub_Independent, Use_Geometry, 0);
      break;
    }
    case TopAbs_FACE:
      if (isMeshOnly(TopoDS::Face(theShape)))
      {
        // One group of trimmed planes, which a reader sews into a shell.
        std::vector<Standard_Integer> aFacets;
        addFacets(TopoDS::Face(theShape), aFacets);
        aDir = aFacets.size() > 1 ? group(aFacets, theShape) : (aFacets.empty() ? 0 : aFacets.front());
      }
      else
        aDir = trimmedFace(TopoDS::Face(theShape));
      break;
    case TopAbs_SHELL:
    case TopAbs_SOLID:
      if (myBRepMode == 1)
      {
        aDir = solidOrShell(theShape);
        break;
      }
      [[fallthrough]];
    default:
    {
      if (theDepth >= THE_MAX_DEPTH)
        break;
      std::vector<Standard_Integer> aMembers;
      const Standard_Boolean isFaceSet = theShape.ShapeType() == TopAbs_SHELL || theShape.ShapeType() == TopAbs_SOLID;
      if (isFaceSet)
      {
        for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More() && !toStop(); anExp.Next())
        {
          // The facets of a mesh join the other faces of the set, so that
          // a reader sews them all into one shell.
          if (isMeshOnly(TopoDS::Face(anExp.Current())) && !DirNumberOf(anExp.Current()))
            addFacets(TopoDS::Face(anExp.Current()), aMembers);
          else if (const Standard_Integer aFace = transferShape(anExp.Current(), theDepth + 1))
            aMembers.push_back(aFace);
        }
      }
      else
      {
        for (TopoDS_Iterator anIt(theShape); anIt.More(); anIt.Next())
          if (const Standard_Integer aMember = transferShape(anIt.Value(), theDepth + 1))
            aMembers.push_back(aMember);
      }
      aDir = group(aMembers, theShape);
      break;
    }
  }
  if (aDir != 0)
    myShapes.Bind(theShape, aDir);
  return aDir;
}

Standard_Integer BRepToIGES_Translator::group(const std::vector<Standard_Integer>& theMembers, const TopoDS_Shape&)
{
  // An unordered group without back pointers: its members need no list of
  // associativities, and their status says they belong to it.
  const Standard_Integer aDir = listEntity(402, 7, theMembers, Sub_Independent, Use_Geometry);
  if (theMembers.size() > 1)
    for (const Standard_Integer aMember : theMembers)
    {
      IGESData_IGESEntity& aMemberEntity = entity(aMember);
      aMemberEntity.SetStatus(aMemberEntity.BlankStatus(), Sub_Logical, aMemberEntity.UseFlag(),
                              aMemberEntity.HierarchyStatus());
    }
  return aDir;
}

Standard_Integer BRepToIGES_Translator::listEntity(const Standard_Integer theType, const Standard_Integer theForm,
                                                   const std::vector<Standard_Integer>& theMembers,
                                                   const Standard_Integer theSubordinate, const Standard_Integer theUse)
{
  if (theMembers.size() <= 1)
    return theMembers.empty() ? 0 : theMembers.front();
  const Standard_Integer aDir = AddEntity(theType, theForm, theSubordinate, theUse);
  IGESData_IGESEntity& aList = entity(aDir);
  aList.AddInteger(static_cast<Standard_Integer>(theMembers.size()));
  for (const Standard_Integer aMember : theMembers)
    aList.AddInteger(aMember);
  return aDir;
}

Standard_Integer BRepToIGES_Translator::pointEntity(const gp_Pnt& thePoint, const Standard_Integer theSubordinate)
{
  notePoint(thePoint);
  const Standard_Integer aDir = AddEntity(116, 0, theSubordinate, Use_Geometry);
  IGESData_IGESEntity& aPoint = entity(aDir);
  aPoint.AddReal(thePoint.X() * myScale);
  aPoint.AddReal(thePoint.Y() * myScale);
  aPoint.AddReal(thePoint.Z() * myScale);
  aPoint.AddInteger(0);
  return aDir;
}

Standard_Integer BRepToIGES_Translator::directionEntity(const gp_Dir& theDir)
{
  const Standard_Integer aDir = AddEntity(123, 0, Sub_Physical, Use_Definition);
  IGESData_IGESEntity& aDirection = entity(aDir);
  aDirection.AddReal(theDir.X());
  aDirection.AddReal(theDir.Y());
  aDirection.AddReal(theDir.Z());
  return aDir;
}

Standard_Integer BRepToIGES_Translator::composite(const std::vector<Standard_Integer>& theCurves,
                                                  const Standard_Integer theUse)
{
  return listEntity(102, 0, theCurves, Sub_Physical, theUse);
}

Standard_Integer BRepToIGES_Translator::edgeCurve(const TopoDS_Edge& theEdge, const Standard_Boolean theToReverse)
{
  if (BRep_Tool::Degenerated(theEdge))
    return 0;
  noteTolerance(BRep_Tool::Tolerance(theEdge));
  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
  if (aCurve.IsNull())
    return 0;
  return curve3d(aCurve, aFirst, aLast, theToReverse);
}

Standard_Integer BRepToIGES_Translator::curve3d(const quorvane::handle<Geom_Curve>& theCurve, Standard_Real theFirst,
                                                Standard_Real theLast, const Standard_Boolean theToReverse)
{
  quorvane::handle<Geom_Curve> aBasis = theCurve;
  while (const auto aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aBasis))
    aBasis = aTrimmed->BasisCurve();
  if (!std::isfinite(theFirst) || !std::isfinite(theLast) || theLast <= theFirst)
    return 0;

  if (const auto aLine = quorvane::handle<Geom_Line>::DownCast(aBasis))
  {
    gp_Pnt aStart = aLine->Value(theFirst), anEnd = aLine->Value(theLast);
    if (theToReverse)
      std::swap(aStart, anEnd);
    notePoint(aStart);
    notePoint(anEnd);
    const Standard_Integer aDir = AddEntity(110, 0, Sub_Physical, Use_Geometry);
    IGESData_IGESEntity& aSegment = entity(aDir);
    for (const gp_Pnt& aPoint : { aStart, anEnd })
    {
      aSegment.AddReal(aPoint.X() * myScale);
      aSegment.AddReal(aPoint.Y() * myScale);
      aSegment.AddReal(aPoint.Z() * myScale);
    }
    return aDir;
  }

  if (const auto aCircle = quorvane::handle<Geom_Circle>::DownCast(aBasis))
  {
    // The arc runs counter-clockwise in its own plane from the start to the
    // end point: a reversed arc is the same arc in the frame turned upside
    // down (Y and Z negated), where angle t becomes -t.
    gp_Ax2 aFrame = aCircle->Position();
    Standard_Real aStartAngle = theFirst, anEndAngle = theLast;
    if (theToReverse)
    {
      aFrame = gp_Ax2(aFrame.Location(), aFrame.Direction().Reversed(), aFrame.XDirection());
      aStartAngle = -theLast;
      anEndAngle = -theFirst;
    }
    const Standard_Boolean isFull = theLast - theFirst >= 2.0 * M_PI - 1.e-12;
    const Standard_Real aRadius = aCircle->Radius() * myScale;
    gp_Trsf aPlacement;
    aPlacement.SetTransformation(gp_Ax3(aFrame));
    aPlacement.Invert();
    const gp_XYZ aCentre = aFrame.Location().XYZ() * myScale;
    // A circle parallel to the XY plane needs no matrix: its height is ZT.
    const Standard_Boolean isFlat = aFrame.Direction().IsEqual(gp_Dir(0.0, 0.0, 1.0), 1.e-15)
                                 && aFrame.XDirection().IsEqual(gp_Dir(1.0, 0.0, 0.0), 1.e-15);
    notePoint(aCircle->Value(theFirst));
    notePoint(aCircle->Value(theLast));
    const Standard_Integer aMatrix = isFlat ? 0 : AddTransformation(aPlacement);
    const Standard_Integer aDir = AddEntity(100, 0, Sub_Physical, Use_Geometry);
    IGESData_IGESEntity& anArc = entity(aDir);
    const gp_XYZ anOrigin = aMatrix == 0 ? aCentre : gp_XYZ();
    anArc.AddReal(anOrigin.Z());
    anArc.AddReal(anOrigin.X());
    anArc.AddReal(anOrigin.Y());
    const Standard_Real anEnd = isFull ? aStartAngle : anEndAngle;
    anArc.AddReal(anOrigin.X() + aRadius * std::cos(aStartAngle));
    anArc.AddReal(anOrigin.Y() + aRadius * std::sin(aStartAngle));
    anArc.AddReal(anOrigin.X() + aRadius * std::cos(anEnd));
    anArc.AddReal(anOrigin.Y() + aRadius * std::sin(anEnd));
    if (aMatrix != 0)
    {
      // The matrix carries the centre in file units already.
      IGESData_IGESEntity& aMatrixEntity = entity(aMatrix);
      aMatrixEntity.SetStatus(0, Sub_Physical, Use_Definition, 0);
      anArc.SetTransformation(aMatrix);
    }
    return aDir;
  }

  quorvane::handle<Geom_BSplineCurve> aSpline;
  try
  {
    aSpline = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(aBasis, theFirst, theLast));
  }
  catch (const Standard_Failure&)
  {
    return 0;
  }
  makeNonPeriodic(*aSpline);
  if (theToReverse)
    aSpline->Reverse();
  std::vector<gp_XYZ> aPoles;
  aPoles.reserve(size_t(aSpline->NbPoles()));
  for (Standard_Integer i = 1; i <= aSpline->NbPoles(); ++i)
  {
    notePoint(aSpline->Pole(i));
    aPoles.push_back(aSpline->Pole(i).XYZ() * myScale);
  }
  return splineCurve(*aSpline, aPoles, Standard_False);
}

Standard_Integer BRepToIGES_Translator::curve2d(const quorvane::handle<Geom2d_Curve>& theCurve,
                                                const Standard_Real theFirst, const Standard_Real theLast,
                                                const Standard_Boolean theToReverse, const FaceSurface& theSurface)
{
  if (theCurve.IsNull() || !std::isfinite(theFirst) || !std::isfinite(theLast) || theLast <= theFirst)
    return 0;
  const Map2d& theMap = theSurface.Map;
  quorvane::handle<Geom2d_BSplineCurve> aSpline;
  try
  {
    aSpline = theSurface.Spline.IsNull()
              ? Geom2dConvert::CurveToBSplineCurve(new Geom2d_TrimmedCurve(theCurve, theFirst, theLast))
              : mappedCurve(*theCurve, theFirst, theLast, theSurface);
  }
  catch (const Standard_Failure&)
  {
    return 0;
  }
  if (aSpline.IsNull())
    return 0;
  makeNonPeriodic(*aSpline);
  if (theToReverse)
    aSpline->Reverse();
  // The map is affine, so mapping the poles maps the curve exactly.
  std::vector<gp_XYZ> aPoles;
  aPoles.reserve(size_t(aSpline->NbPoles()));
  for (Standard_Integer i = 1; i <= aSpline->NbPoles(); ++i)
  {
    const gp_Pnt2d& aPole = aSpline->Pole(i);
    aPoles.emplace_back(theMap.UA * aPole.X() + theMap.UB, theMap.VA * aPole.Y() + theMap.VB, 0.0);
  }
  return splineCurve(*aSpline, aPoles, Standard_True);
}

quorvane::handle<Geom2d_BSplineCurve> BRepToIGES_Translator::mappedCurve(const Geom2d_Curve& theCurve,
                                                                        const Standard_Real theFirst,
                                                                        const Standard_Real theLast,
                                                                        const FaceSurface& theSurface)
{
  // The spline's parameters run like the face's, only not linearly: each
  // point starts from the linear guess and is found on the spline. The
  // curve becomes a polyline fine enough that its mid-points stay within
  // the tolerance of the curve they stand for.
  const Geom_BSplineSurface& aSpline = *theSurface.Spline;
  Standard_Real aS1 = 0.0, aS2 = 0.0, aT1 = 0.0, aT2 = 0.0;
  aSpline.Bounds(aS1, aS2, aT1, aT2);
  const Standard_Real* aBox = theSurface.Box;
  auto aMap = [&](const Standard_Real theParam, gp_Pnt2d& theST) {
    const gp_Pnt2d aUV = theCurve.Value(theParam);
    Standard_Real aFracU = (aUV.X() - aBox[0]) / (aBox[1] - aBox[0]);
    if (theSurface.IsUReversed)
      aFracU = 1.0 - aFracU;
    Standard_Real aS = aS1 + aFracU * (aS2 - aS1);
    Standard_Real aT = aT1 + (aUV.Y() - aBox[2]) / (aBox[3] - aBox[2]) * (aT2 - aT1);
    const Standard_Boolean isFound = invert(aSpline, theSurface.Original->Value(aUV.X(), aUV.Y()), aS, aT);
    theST.SetCoord(aS, aT);
    return isFound;
  };
  const Standard_Real aTolerance = 1.e-6 * (1.0 + myMaxCoord / std::max(myScale, 1.e-300));
  const int THE_MAX_POINTS = 1025;
  std::vector<Standard_Real> aParams;
  std::vector<gp_Pnt2d> aPoints;
  const int aStart = 16;
  for (int i = 0; i <= aStart; ++i)
  {
    aParams.push_back(theFirst + (theLast - theFirst) * i / aStart);
    aPoints.emplace_back();
    if (!aMap(aParams.back(), aPoints.back()))
      return nullptr;
  }
  for (size_t i = 0; i + 1 < aParams.size() && aParams.size() < size_t(THE_MAX_POINTS);)
  {
    const Standard_Real aMid = 0.5 * (aParams[i] + aParams[i + 1]);
    gp_Pnt2d aMidPoint;
    if (!aMap(aMid, aMidPoint))
      return nullptr;
    // The distance in space between the true mid-point and the chord's,
    // through the spline's derivatives there: the polyline must follow the
    // curve's parameter too, as the edge's 3D curve shares it.
    gp_Pnt aP;
    gp_Vec aDs, aDt;
    aSpline.D1(aMidPoint.X(), aMidPoint.Y(), aP, aDs, aDt);
    const gp_Vec2d anOff(gp_Pnt2d(0.5 * (aPoints[i].XY() + aPoints[i + 1].XY())), aMidPoint);
    if (std::abs(anOff.X()) * aDs.Magnitude() + std::abs(anOff.Y()) * aDt.Magnitude() > aTolerance)
    {
      aParams.insert(aParams.begin() + std::ptrdiff_t(i) + 1, aMid);
      aPoints.insert(aPoints.begin() + std::ptrdiff_t(i) + 1, aMidPoint);
      continue;
    }
    ++i;
  }
  TColgp_Array1OfPnt2d aPoles(1, int(aPoints.size()));
  TColStd_Array1OfReal aKnots(1, int(aParams.size()));
  TColStd_Array1OfInteger aMults(1, int(aParams.size()));
  for (int i = 1; i <= int(aPoints.size()); ++i)
  {
    aPoles(i) = aPoints[size_t(i - 1)];
    aKnots(i) = aParams[size_t(i - 1)];
    aMults(i) = 1;
  }
  aMults(1) = aMults(aMults.Upper()) = 2;
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}

template <class Spline>
Standard_Integer BRepToIGES_Translator::splineCurve(const Spline& theSpline, const std::vector<gp_XYZ>& thePoles,
                                                   const Standard_Boolean theIsParametric)
{
  const Standard_Integer aNbPoles = theSpline.NbPoles();
  const Standard_Integer aDir = AddEntity(126, 0, Sub_Physical, theIsParametric ? Use_Parametric : Use_Geometry);
  IGESData_IGESEntity& aCurve = entity(aDir);
  const TColStd_Array1OfReal& aKnots = theSpline.KnotSequence();
  std::vector<Standard_Real> aWeights(static_cast<size_t>(aNbPoles));
  for (Standard_Integer i = 1; i <= aNbPoles; ++i)
    aWeights[size_t(i - 1)] = theSpline.Weight(i);
  aCurve.ReserveParams(10 + aKnots.Length() + 4 * aNbPoles);
  aCurve.AddInteger(aNbPoles - 1);
  aCurve.AddInteger(theSpline.Degree());
  // Parameter curves lie in the plane z = 0.
  aCurve.AddInteger(theIsParametric ? 1 : 0);
  aCurve.AddInteger(theSpline.IsClosed() ? 1 : 0);
  aCurve.AddInteger(allEqual(aWeights.data(), aNbPoles) ? 1 : 0);
  aCurve.AddInteger(0);
  for (Standard_Integer i = aKnots.Lower(); i <= aKnots.Upper(); ++i)
    aCurve.AddReal(aKnots(i));
  for (const Standard_Real aWeight : aWeights)
    aCurve.AddReal(aWeight);
  for (const gp_XYZ& aPole : thePoles)
  {
    aCurve.AddReal(aPole.X());
    aCurve.AddReal(aPole.Y());
    aCurve.AddReal(aPole.Z());
  }
  aCurve.AddReal(theSpline.FirstParameter());
  aCurve.AddReal(theSpline.LastParameter());
  aCurve.AddReal(0.0);
  aCurve.AddReal(0.0);
  aCurve.AddReal(theIsParametric ? 1.0 : 0.0);
  return aDir;
}

Standard_Integer BRepToIGES_Translator::splineSurfaceEntity(const Geom_BSplineSurface& theSurface)
{
  const Standard_Integer aNbU = theSurface.NbUPoles(), aNbV = theSurface.NbVPoles();
  const TColStd_Array1OfReal& aUKnots = theSurface.UKnotSequence();
  const TColStd_Array1OfReal& aVKnots = theSurface.VKnotSequence();
  std::vector<Standard_Real> aWeights;
  aWeights.reserve(size_t(aNbU) * size_t(aNbV));
  for (Standard_Integer j = 1; j <= aNbV; ++j)
    for (Standard_Integer i = 1; i <= aNbU; ++i)
      aWeights.push_back(theSurface.Weight(i, j));
  const Standard_Integer aDir = AddEntity(128, 0, Sub_Physical, Use_Geometry);
  IGESData_IGESEntity& aSurface = entity(aDir);
  aSurface.ReserveParams(13 + aUKnots.Length() + aVKnots.Length() + 4 * aNbU * aNbV);
  aSurface.AddInteger(aNbU - 1);
  aSurface.AddInteger(aNbV - 1);
  aSurface.AddInteger(theSurface.UDegree());
  aSurface.AddInteger(theSurface.VDegree());
  aSurface.AddInteger(theSurface.IsUClosed() ? 1 : 0);
  aSurface.AddInteger(theSurface.IsVClosed() ? 1 : 0);
  aSurface.AddInteger(allEqual(aWeights.data(), static_cast<Standard_Integer>(aWeights.size())) ? 1 : 0);
  aSurface.AddInteger(0);
  aSurface.AddInteger(0);
  for (Standard_Integer i = aUKnots.Lower(); i <= aUKnots.Upper(); ++i)
    aSurface.AddReal(aUKnots(i));
  for (Standard_Integer i = aVKnots.Lower(); i <= aVKnots.Upper(); ++i)
    aSurface.AddReal(aVKnots(i));
  for (const Standard_Real aWeight : aWeights)
    aSurface.AddReal(aWeight);
  for (Standard_Integer j = 1; j <= aNbV; ++j)
    for (Standard_Integer i = 1; i <= aNbU; ++i)
    {
      const gp_Pnt& aPole = theSurface.Pole(i, j);
      notePoint(aPole);
      aSurface.AddReal(aPole.X() * myScale);
      aSurface.AddReal(aPole.Y() * myScale);
      aSurface.AddReal(aPole.Z() * myScale);
    }
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theSurface.Bounds(aU1, aU2, aV1, aV2);
  aSurface.AddReal(aU1);
  aSurface.AddReal(aU2);
  aSurface.AddReal(aV1);
  aSurface.AddReal(aV2);
  return aDir;
}

BRepToIGES_Translator::FaceSurface BRepToIGES_Translator::splineSurface(const TopoDS_Face& theFace,
                                                                        const Standard_Boolean theToReverse)
{
  FaceSurface aResult;
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  BRepTools::UVBounds(theFace, aU1, aU2, aV1, aV2);
  // Boundaries a little past the ends of a bounded surface (within their
  // tolerance) would make its trimming fail: the surface ends there.
  Standard_Real aS1 = 0.0, aS2 = 0.0, aT1 = 0.0, aT2 = 0.0;
  aSurface->Bounds(aS1, aS2, aT1, aT2);
  if (!aSurface->IsUPeriodic())
  {
    aU1 = std::max(aU1, aS1);
    aU2 = std::min(aU2, aS2);
  }
  if (!aSurface->IsVPeriodic())
  {
    aV1 = std::max(aV1, aT1);
    aV2 = std::min(aV2, aT2);
  }
  if (!(aU2 > aU1) || !(aV2 > aV1) || !std::isfinite(aU2 - aU1) || !std::isfinite(aV2 - aV1))
    return aResult;
  quorvane::handle<Geom_BSplineSurface> aSpline;
  try
  {
    aSpline = GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(aSurface, aU1, aU2, aV1, aV2));
  }
  catch (const Standard_Failure&)
  {
    return aResult;
  }
  if (aSpline->IsUPeriodic())
    aSpline->SetUNotPeriodic();
  if (aSpline->IsVPeriodic())
    aSpline->SetVNotPeriodic();
  // Planes and spline surfaces keep their parameters through the
  // conversion, so the face's parameter curves hold on the written surface.
  const quorvane::handle<Geom_Surface> aBasis = basisOf(aSurface);
  const Standard_Boolean isSameParams = !quorvane::handle<Geom_Plane>::DownCast(aBasis).IsNull()
                                    || !quorvane::handle<Geom_BSplineSurface>::DownCast(aBasis).IsNull()
                                    || !quorvane::handle<Geom_BezierSurface>::DownCast(aBasis).IsNull();
  aResult.HasParams = Standard_True;
  if (!isSameParams)
  {
    aResult.Original = aSurface;
    aResult.Spline = aSpline;
    aResult.IsUReversed = theToReverse;
    aResult.Box[0] = aU1;
    aResult.Box[1] = aU2;
    aResult.Box[2] = aV1;
    aResult.Box[3] = aV2;
  }
  if (theToReverse)
  {
    Standard_Real aSU1 = 0.0, aSU2 = 0.0, aSV1 = 0.0, aSV2 = 0.0;
    aSpline->Bounds(aSU1, aSU2, aSV1, aSV2);
    aSpline->UReverse();
    Standard_Real aRU1 = 0.0, aRU2 = 0.0, aRV1 = 0.0, aRV2 = 0.0;
    aSpline->Bounds(aRU1, aRU2, aRV1, aRV2);
    // u of the old surface is at aRU1 + aSU2 - u on the reversed one.
    aResult.Map.UA = -1.0;
    aResult.Map.UB = aRU1 + aSU2;
  }
  aResult.Dir = splineSurfaceEntity(*aSpline);
  return aResult;
}

Standard_Integer BRepToIGES_Translator::boundary(const TopoDS_Face& theFace, const TopoDS_Wire& theWire,
                                                 const FaceSurface& theSurface, const Standard_Boolean theToReverse)
{
  std::vector<Standard_Integer> aCurves3d, aCurves2d;
  const Standard_Boolean isWith2d = myToWrite2d && theSurface.HasParams;
  Standard_Boolean isComplete2d = isWith2d;
  for (const TopoDS_Edge& anEdge : orderedEdges(theWire, theFace, theToReverse))
  {
    const Standard_Boolean isReversed = anEdge.Orientation() == TopAbs_REVERSED;
    if (const Standard_Integer aCurve = edgeCurve(anEdge, isReversed))
      aCurves3d.push_back(aCurve);
    if (!isWith2d)
      continue;
    // The parameter curve of a seam is chosen by the edge's orientation;
    // the face's own orientation must not flip that choice.
    TopoDS_Edge anOnFace = anEdge;
    if (theToReverse)
      anOnFace.Reverse();
    TopoDS_Face aForward = theFace;
    aForward.Orientation(TopAbs_FORWARD);
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aPCurve = parameterCurve(anOnFace, aForward, aFirst, aLast);
    const Standard_Integer aCurve = curve2d(aPCurve, aFirst, aLast, isReversed, theSurface);
    if (aCurve != 0)
      aCurves2d.push_back(aCurve);
    else
      isComplete2d = Standard_False;
  }
  if (aCurves3d.empty())
    return 0;
  const Standard_Integer aDir3d = composite(aCurves3d, Use_Geometry);
  const Standard_Integer aDir2d = isComplete2d ? composite(aCurves2d, Use_Parametric) : 0;
  const Standard_Integer aDir = AddEntity(142, 0, Sub_Physical, Use_Parametric);
  IGESData_IGESEntity& aCurveOnSurface = entity(aDir);
  aCurveOnSurface.AddInteger(0);
  aCurveOnSurface.AddInteger(theSurface.Dir);
  aCurveOnSurface.AddInteger(aDir2d);
  aCurveOnSurface.AddInteger(aDir3d);
  // Both curves agree; without the 2D one a reader has only the 3D one.
  aCurveOnSurface.AddInteger(aDir2d != 0 ? 1 : 2);
  return aDir;
}

void BRepToIGES_Translator::addFacets(const TopoDS_Face& theFace, std::vector<Standard_Integer>& theMembers)
{
  FacetCache aCache;
  const size_t aBefore = theMembers.size();
  for (const TopoDS_Face& aFacet : facetFaces(theFace, aCache))
  {
    if (toStop())
      return;
    if (const Standard_Integer aDir = trimmedFace(aFacet))
      theMembers.push_back(aDir);
  }
  if (theMembers.size() == aBefore)
    ++mySkipped;
}

Standard_Integer BRepToIGES_Translator::trimmedFace(const TopoDS_Face& theFace)
{
  TopLoc_Location aLocation;
  if (BRep_Tool::Surface(theFace, aLocation).IsNull())
  {
    ++mySkipped;
    return 0;
  }
  noteTolerance(BRep_Tool::Tolerance(theFace));
  // The surface's own form where IGES has one. Only a plane can be
  // written facing the other way: the other analytic forms have their
  // normal outwards, so a reversed face on them is written as the forward
  // face of its surface, and the reader turns it when it sews the faces
  // into shells. A spline surface is reversed with the face.
  Standard_Boolean isReversed = theFace.Orientation() == TopAbs_REVERSED;
  FaceSurface aSurface = analyticSurface(theFace, isReversed);
  if (aSurface.Dir != 0)
    isReversed = aSurface.IsReversed;
  else
    aSurface = splineSurface(theFace, isReversed);
  if (aSurface.Dir == 0)
  {
    ++myNbUnwritten;
    return 0;
  }
  // The loops as the surface runs them; a reversed face's are turned
  // round once, by boundary().
  const TopoDS_Face aFace = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  const TopoDS_Wire anOuter = outerWire(aFace);
  std::vector<Standard_Integer> anInner;
  Standard_Integer anOuterDir = 0;
  for (TopoDS_Iterator anIt(aFace); anIt.More(); anIt.Next())
  {
    if (anIt.Value().ShapeType() != TopAbs_WIRE)
      continue;
    const TopoDS_Wire& aWire = TopoDS::Wire(anIt.Value());
    const Standard_Integer aBoundary = boundary(aFace, aWire, aSurface, isReversed);
    if (aWire.IsSame(anOuter))
      anOuterDir = aBoundary;
    else if (aBoundary != 0)
      anInner.push_back(aBoundary);
  }
  const Standard_Integer aDir = AddEntity(144, 0, Sub_Independent, Use_Geometry);
  IGESData_IGESEntity& aTrimmed = entity(aDir);
  aTrimmed.AddInteger(aSurface.Dir);
  // Without an outer boundary the face is the whole (converted) surface,
  // which the conversion bounded by the face's parameter box.
  aTrimmed.AddInteger(anOuterDir != 0 ? 1 : 0);
  aTrimmed.AddInteger(static_cast<Standard_Integer>(anInner.size()));
  aTrimmed.AddInteger(anOuterDir);
  for (const Standard_Integer aBoundary : anInner)
    aTrimmed.AddInteger(aBoundary);
  return aDir;
}

Standard_Integer BRepToIGES_Translator::solidOrShell(const TopoDS_Shape& theShape)
{
  myEdges.Clear();
  myVertices.Clear();
  myVertexList = myEdgeList = 0;
  Standard_Integer aDir = 0;
  if (theShape.ShapeType() == TopAbs_SHELL)
  {
    aDir = shell(theShape);
    if (aDir != 0)
      entity(aDir).SetStatus(0, Sub_Independent, Use_Geometry, 0);
  }
  else
  {
    std::vector<std::pair<Standard_Integer, Standard_Boolean>> aShells;
    for (TopoDS_Iterator anIt(theShape); anIt.More(); anIt.Next())
      if (anIt.Value().ShapeType() == TopAbs_SHELL)
        if (const Standard_Integer aShell = shell(anIt.Value()))
          aShells.emplace_back(aShell, anIt.Value().Orientation() != TopAbs_REVERSED);
    if (!aShells.empty())
    {
      // The first shell bounds the solid, the others are its voids.
      aDir = AddEntity(186, 0, Sub_Independent, Use_Geometry);
      IGESData_IGESEntity& aSolid = entity(aDir);
      aSolid.AddInteger(aShells.front().first);
      aSolid.AddInteger(aShells.front().second ? 1 : 0);
      aSolid.AddInteger(static_cast<Standard_Integer>(aShells.size()) - 1);
      for (size_t i = 1; i < aShells.size(); ++i)
      {
        aSolid.AddInteger(aShells[i].first);
        aSolid.AddInteger(aShells[i].second ? 1 : 0);
      }
    }
  }

  if (myVertexList == 0)
    return aDir;
  IGESData_IGESEntity& aVertexList = entity(myVertexList);
  aVertexList.AddInteger(myVertices.Extent());
  for (Standard_Integer i = 1; i <= myVertices.Extent(); ++i)
  {
    const gp_Pnt aPoint = BRep_Tool::Pnt(TopoDS::Vertex(myVertices.FindKey(i)));
    notePoint(aPoint);
    noteTolerance(BRep_Tool::Tolerance(TopoDS::Vertex(myVertices.FindKey(i))));
    aVertexList.AddReal(aPoint.X() * myScale);
    aVertexList.AddReal(aPoint.Y() * myScale);
    aVertexList.AddReal(aPoint.Z() * myScale);
  }
  // Filled last: the edge curves are entities of their own, written as the
  // faces met the edges.
  std::vector<Standard_Integer> aCurves(static_cast<size_t>(myEdges.Extent()), 0);
  for (Standard_Integer i = 1; i <= myEdges.Extent(); ++i)
  {
    TopoDS_Edge anEdge = TopoDS::Edge(myEdges.FindKey(i));
    anEdge.Orientation(TopAbs_FORWARD);
    aCurves[size_t(i - 1)] = edgeCurve(anEdge, Standard_False);
  }
  IGESData_IGESEntity& anEdgeList = entity(myEdgeList);
  anEdgeList.AddInteger(myEdges.Extent());
  for (Standard_Integer i = 1; i <= myEdges.Extent(); ++i)
  {
    TopoDS_Edge anEdge = TopoDS::Edge(myEdges.FindKey(i));
    anEdge.Orientation(TopAbs_FORWARD);
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices(anEdge, aFirst, aLast);
    anEdgeList.AddInteger(aCurves[size_t(i - 1)]);
    anEdgeList.AddInteger(myVertexList);
    anEdgeList.AddInteger(myVertices.FindIndex(aFirst));
    anEdgeList.AddInteger(myVertexList);
    anEdgeList.AddInteger(myVertices.FindIndex(aLast));
  }
  return aDir;
}

Standard_Integer BRepToIGES_Translator::shell(const TopoDS_Shape& theShell)
{
  std::vector<std::pair<Standard_Integer, Standard_Boolean>> aFaces;
  FacetCache aCache;
  for (TopExp_Explorer anExp(theShell, TopAbs_FACE); anExp.More() && !toStop(); anExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    if (!isMeshOnly(aFace))
    {
      if (const Standard_Integer aDir = brepFace(aFace))
        aFaces.emplace_back(aDir, aFace.Orientation() != TopAbs_REVERSED);
      continue;
    }
    // A mesh is its facets in the shell, sharing their edges.
    const std::vector<TopoDS_Face> aFacets = facetFaces(aFace, aCache);
    if (aFacets.empty())
      ++mySkipped;
    for (const TopoDS_Face& aFacet : aFacets)
      if (const Standard_Integer aDir = brepFace(aFacet))
        aFaces.emplace_back(aDir, aFacet.Orientation() != TopAbs_REVERSED);
  }
  if (aFaces.empty())
    return 0;
  const Standard_Integer aDir = AddEntity(514, BRep_Tool::IsClosed(theShell) ? 1 : 2, Sub_Physical, Use_Geometry);
  IGESData_IGESEntity& aShell = entity(aDir);
  aShell.AddInteger(static_cast<Standard_Integer>(aFaces.size()));
  for (const auto& aFace : aFaces)
  {
    aShell.AddInteger(aFace.first);
    aShell.AddInteger(aFace.second ? 1 : 0);
  }
  myShapes.Bind(theShell, aDir);
  return aDir;
}

BRepToIGES_Translator::FaceSurface BRepToIGES_Translator::analyticSurface(const TopoDS_Face& theFace,
                                                                          const Standard_Boolean theToReverse)
{
  FaceSurface aResult;
  const quorvane::handle<Geom_Surface> aBasis = basisOf(BRep_Tool::Surface(theFace));
  const auto anElementary = quorvane::handle<Geom_ElementarySurface>::DownCast(aBasis);
  if (anElementary.IsNull())
    return aResult;
  const gp_Ax3& aPos = anElementary->Position();
  // The parameterised forms take the frame's X as reference direction and
  // Z x X as the second axis: a left-handed frame has no such form.
  if (!aPos.Direct())
    return aResult;
  Standard_Integer aType = 0;
  std::vector<Standard_Real> aValues;
  gp_Dir anAxis = aPos.Direction();
  if (quorvane::handle<Geom_Plane>::DownCast(aBasis))
  {
    aType = 190;
    aResult.Map.UA = aResult.Map.VA = myScale;
    // The plane seen from its back: the normal and the second axis turn,
    // so v runs backwards.
    if (theToReverse)
    {
      anAxis.Reverse();
      aResult.Map.VA = -myScale;
      aResult.IsReversed = Standard_True;
    }
  }
  else if (const auto aCylinder = quorvane::handle<Geom_CylindricalSurface>::DownCast(aBasis))
  {
    aType = 192;
    aValues = { aCylinder->Radius() * myScale };
    aResult.Map.VA = myScale;
  }
  else if (const auto aCone = quorvane::handle<Geom_ConicalSurface>::DownCast(aBasis))
  {
    // The file's v runs along the axis, ours along the generatrix. Its
    // angle is positive: a narrowing cone is the same cone about the
    // reversed axis, where u runs backwards (2 pi - u) and so does v.
    aType = 194;
    const Standard_Real anAngle = aCone->SemiAngle();
    aValues = { aCone->RefRadius() * myScale, std::abs(anAngle) * 180.0 / M_PI };
    aResult.Map.VA = std::cos(anAngle) * myScale;
    if (anAngle < 0.0)
    {
      anAxis.Reverse();
      aResult.Map.UA = -1.0;
      aResult.Map.UB = 2.0 * M_PI;
      aResult.Map.VA = -aResult.Map.VA;
    }
  }
  else if (const auto aSphere = quorvane::handle<Geom_SphericalSurface>::DownCast(aBasis))
  {
    aType = 196;
    aValues = { aSphere->Radius() * myScale };
  }
  else if (const auto aTorus = quorvane::handle<Geom_ToroidalSurface>::DownCast(aBasis))
  {
    aType = 198;
    aValues = { aTorus->MajorRadius() * myScale, aTorus->MinorRadius() * myScale };
  }
  else
    return aResult;

  const Standard_Integer aLocation = pointEntity(aPos.Location(), Sub_Physical);
  const Standard_Integer anAxisDir = directionEntity(anAxis);
  const Standard_Integer aRefDir = directionEntity(aPos.XDirection());
  aResult.Dir = AddEntity(aType, 1, Sub_Physical, Use_Geometry);
  IGESData_IGESEntity& aSurface = entity(aResult.Dir);
  aSurface.AddInteger(aLocation);
  if (aType == 196)
  {
    aSurface.AddReal(aValues.front());
    aSurface.AddInteger(anAxisDir);
  }
  else
  {
    aSurface.AddInteger(anAxisDir);
    for (const Standard_Real aValue : aValues)
      aSurface.AddReal(aValue);
  }
  aSurface.AddInteger(aRefDir);
  aResult.HasParams = Standard_True;
  return aResult;
}

Standard_Integer BRepToIGES_Translator::brepFace(const TopoDS_Face& theFace)
{
  TopLoc_Location aLocation;
  if (BRep_Tool::Surface(theFace, aLocation).IsNull())
  {
    ++mySkipped;
    return 0;
  }
  if (const Standard_Integer aKnown = DirNumberOf(theFace))
    return aKnown;
  noteTolerance(BRep_Tool::Tolerance(theFace));
  FaceSurface aSurface = analyticSurface(theFace, Standard_False);
  if (aSurface.Dir == 0)
    aSurface = splineSurface(theFace, Standard_False);
  if (aSurface.Dir == 0)
  {
    ++myNbUnwritten;
    return 0;
  }
  if (myVertexList == 0)
  {
    myVertexList = AddEntity(502, 1, Sub_Physical, Use_Geometry);
    myEdgeList = AddEntity(504, 1, Sub_Physical, Use_Geometry);
  }
  TopoDS_Face aForward = theFace;
  aForward.Orientation(TopAbs_FORWARD);
  const TopoDS_Wire anOuter = outerWire(aForward);
  std::vector<TopoDS_Wire> aWires;
  if (!anOuter.IsNull())
    aWires.push_back(anOuter);
  for (TopoDS_Iterator anIt(aForward); anIt.More(); anIt.Next())
    if (anIt.Value().ShapeType() == TopAbs_WIRE && !anIt.Value().IsSame(anOuter))
      aWires.push_back(TopoDS::Wire(anIt.Value()));

  std::vector<Standard_Integer> aLoops;
  for (const TopoDS_Wire& aWire : aWires)
  {
    const Standard_Integer aLoopDir = AddEntity(508, 1, Sub_Physical, Use_Geometry);
    IGESData_IGESEntity& aLoop = entity(aLoopDir);
    const std::vector<TopoDS_Edge> anEdges = orderedEdges(aWire, aForward, Standard_False);
    aLoop.AddInteger(static_cast<Standard_Integer>(anEdges.size()));
    for (const TopoDS_Edge& anEdge : anEdges)
    {
      const Standard_Boolean isDegenerated = BRep_Tool::Degenerated(anEdge);
      Standard_Integer aPCurve = 0;
      if (myToWrite2d && aSurface.HasParams)
      {
        Standard_Real aFirst = 0.0, aLast = 0.0;
        const quorvane::handle<Geom2d_Curve> aCurve = parameterCurve(anEdge, aForward, aFirst, aLast);
        aPCurve = curve2d(aCurve, aFirst, aLast, Standard_False, aSurface);
      }
      // A degenerated edge is a vertex of the loop.
      if (isDegenerated)
      {
        aLoop.AddInteger(1);
        aLoop.AddInteger(myVertexList);
        aLoop.AddInteger(myVertices.Add(TopExp::FirstVertex(anEdge)));
      }
      else
      {
        TopoDS_Edge aKey = anEdge;
        aKey.Orientation(TopAbs_FORWARD);
        TopoDS_Vertex aFirst, aLast;
        TopExp::Vertices(aKey, aFirst, aLast);
        myVertices.Add(aFirst);
        myVertices.Add(aLast);
        aLoop.AddInteger(0);
        aLoop.AddInteger(myEdgeList);
        aLoop.AddInteger(myEdges.Add(aKey));
      }
      aLoop.AddInteger(anEdge.Orientation() == TopAbs_REVERSED ? 0 : 1);
      aLoop.AddInteger(aPCurve != 0 ? 1 : 0);
      if (aPCurve != 0)
      {
        aLoop.AddInteger(0);
        aLoop.AddInteger(aPCurve);
      }
    }
    aLoops.push_back(aLoopDir);
  }
  const Standard_Integer aDir = AddEntity(510, 1, Sub_Physical, Use_Geometry);
  IGESData_IGESEntity& aFace = entity(aDir);
  aFace.AddInteger(aSurface.Dir);
  aFace.AddInteger(static_cast<Standard_Integer>(aLoops.size()));
  aFace.AddInteger(anOuter.IsNull() ? 0 : 1);
  for (const Standard_Integer aLoop : aLoops)
    aFace.AddInteger(aLoop);
  myShapes.Bind(theFace, aDir);
  return aDir;
}
