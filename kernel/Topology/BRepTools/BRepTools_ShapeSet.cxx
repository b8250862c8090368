#include <BRepTools_ShapeSet.hxx>

#include <BRepTools_ShapeSetFormat.pxx>
#include <BRepTools_TextFormat.pxx>

void BRepTools_ShapeSet::Clear()
{
  TopTools_ShapeSet::Clear();
  myLocations.Clear();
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

void BRepTools_ShapeSet::AddGeometry(const TopoDS_Shape& theShape)
{
  if (myIsReading)
    return;
  for (TopoDS_Iterator anIter(theShape, Standard_False, Standard_False); anIter.More(); anIter.Next())
    AddLocation(anIter.Value().Location());

  if (const BRep_TEdge* anEdge = dynamic_cast<const BRep_TEdge*>(theShape.TShape().get()))
  {
    myNbSkipped += (anEdge->Curve3D().IsNull() ? 0 : 1) + anEdge->CurvesOnSurface().Size();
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
    myNbSkipped += aFace->Surface().IsNull() ? 0 : 1;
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
