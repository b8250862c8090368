#include <BRepTools_ShapeSet.hxx>

#include <BRepTools_ShapeSetFormat.pxx>
#include <BRepTools_TextFormat.pxx>

void BRepTools_ShapeSet::Clear()
{
  TopTools_ShapeSet::Clear();
  myLocations.Clear();
  myCurves2d.Clear();
  myCurves.Clear();
  mySurfaces.Clear();
  myTriangulations.Clear();
  myPolygons3D.Clear();
  myPolygonsOnTri.Clear();
  myNbSkipped = 0;
}

Standard_Integer BRepTools_ShapeSet::AddLocation(const TopLoc_Location& theLoc)
{
  if (theLoc.IsIdentity())
    return 0;
  const Standard_Integer anIndex = myLocations.FindIndex(theLoc);
  if (anIndex != 0)
    return anIndex;
  // Datums go before the products that use them.
  for (TopLoc_Location aRest = theLoc; !aRest.IsIdentity(); aRest = aRest.NextLocation())
    myLocations.Add(TopLoc_Location(aRest.FirstDatum()));
  return myLocations.Add(theLoc);
}

const TopLoc_Location& BRepTools_ShapeSet::Location(const Standard_Integer theIndex) const
{
  static const TopLoc_Location THE_IDENTITY;
  return theIndex == 0 ? THE_IDENTITY : myLocations.FindKey(theIndex);
}

namespace
{
  //! True when the formats store the kind of theGeometry (null is not stored).
  bool isStorable(const quorvane::handle<Geom_Surface>& theSurface)
  {
    using namespace BRepTools_ShapeSetFormat;
    return !theSurface.IsNull() && surfaceKind(*theSurface) != THE_NO_KIND;
  }
  bool isStorable(const quorvane::handle<Geom_Curve>& theCurve)
  {
    using namespace BRepTools_ShapeSetFormat;
    return !theCurve.IsNull() && curveKind<Space3d>(*theCurve) != THE_NO_KIND;
  }
  bool isStorable(const quorvane::handle<Geom2d_Curve>& theCurve)
  {
    using namespace BRepTools_ShapeSetFormat;
    return !theCurve.IsNull() && curveKind<Space2d>(*theCurve) != THE_NO_KIND;
  }
}

void BRepTools_ShapeSet::addCurves(const BRep_TEdge& theEdge)
{
  if (!theEdge.Curve3D().IsNull())
  {
    if (myCurves.Contains(theEdge.Curve3D()) || isStorable(theEdge.Curve3D()))
    {
      myCurves.Add(theEdge.Curve3D());
      AddLocation(theEdge.Curve3DLocation());
    }
    else
    {
      ++myNbSkipped;
    }
  }
  for (const BRep_TEdge::CurveOnSurface& aRep : theEdge.CurvesOnSurface())
  {
    if (aRep.PCurve.IsNull() || aRep.Surface.IsNull())
      continue;
    // A curve on a surface is stored whole or not at all.
    if (!isStorable(aRep.Surface) || !isStorable(aRep.PCurve) || (!aRep.PCurve2.IsNull() && !isStorable(aRep.PCurve2)))
    {
      ++myNbSkipped;
      continue;
    }
    mySurfaces.Add(aRep.Surface);
    myCurves2d.Add(aRep.PCurve);
    if (!aRep.PCurve2.IsNull())
      myCurves2d.Add(aRep.PCurve2);
    AddLocation(aRep.Location);
  }
}

void BRepTools_ShapeSet::AddGeometry(const TopoDS_Shape& theShape)
{
  if (myIsReading)
    return;
  for (TopoDS_Iterator anIter(theShape, Standard_False, Standard_False); anIter.More(); anIter.Next())
    AddLocation(anIter.Value().Location());

  if (const BRep_TEdge* anEdge = dynamic_cast<const BRep_TEdge*>(theShape.TShape().get()))
  {
    addCurves(*anEdge);
    if (!anEdge->Polygon3D().IsNull())
    {
      myPolygons3D.Add(anEdge->Polygon3D());
      AddLocation(anEdge->Polygon3DLocation());
    }
    if (!myWithTriangles)
      return;
    for (NCollection_List<BRep_TEdge::PolygonOnTriangulation>::Iterator anIter(anEdge->PolygonsOnTriangulation());
         anIter.More(); anIter.Next())
    {
      const BRep_TEdge::PolygonOnTriangulation& aRep = anIter.Value();
      if (aRep.Polygon.IsNull() || aRep.Triangulation.IsNull())
        continue;
      myTriangulations.Add(aRep.Triangulation);
      myPolygonsOnTri.Add(aRep.Polygon);
      if (!aRep.Polygon2.IsNull())
        myPolygonsOnTri.Add(aRep.Polygon2);
      AddLocation(aRep.Location);
    }
  }
  else if (const BRep_TFace* aFace = dynamic_cast<const BRep_TFace*>(theShape.TShape().get()))
  {
    if (isStorable(aFace->Surface()))
    {
      mySurfaces.Add(aFace->Surface());
      AddLocation(aFace->Location());
    }
    else if (!aFace->Surface().IsNull())
    {
      ++myNbSkipped;
    }
    if (myWithTriangles && !aFace->Triangulation().IsNull())
      myTriangulations.Add(aFace->Triangulation());
  }
}

void BRepTools_ShapeSet::Write(Standard_OStream& theStream,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress) const
{
  BRepTools_TextWriter aWriter(theStream);
  WriteSections(aWriter, theProgress);
}

Standard_Boolean BRepTools_ShapeSet::Read(Standard_IStream& theStream,
                                          const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  myReadError.Clear();
  std::string aData;
  if (!BRepTools_ReadWhole(theStream, aData))
  {
    myReadError = "B-Rep text shapes: the stream cannot be read";
    return Standard_False;
  }
  BRepTools_TextReader aReader(aData.data(), aData.size(), "B-Rep text shapes");
  if (ReadSections(aReader, theProgress))
    return Standard_True;
  myReadError = aReader.IsOk() ? TCollection_AsciiString("B-Rep text shapes: reading interrupted") : aReader.Error();
  return Standard_False;
}
