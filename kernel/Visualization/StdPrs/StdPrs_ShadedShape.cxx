#include <StdPrs_ShadedShape.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <StdPrs_EdgeTool.pxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdPrs_WFShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <climits>

namespace
{
  //! Adds the triangles of the shape into a group with the shading aspect; false when there are none.
  Standard_Boolean shadeFromShape(const TopoDS_Shape& theShape,
                                  const quorvane::handle<Prs3d_Presentation>& thePrs,
                                  const quorvane::handle<Prs3d_Drawer>& theDrawer,
                                  Standard_Boolean theHasTexels,
                                  const gp_Pnt2d& theUVOrigin,
                                  const gp_Pnt2d& theUVRepeat,
                                  const gp_Pnt2d& theUVScale,
                                  Standard_Boolean theIsClosed,
                                  const quorvane::handle<Graphic3d_Group>& theGroup)
  {
    const quorvane::handle<Graphic3d_ArrayOfTriangles> anArray =
      StdPrs_ShadedShape::FillTriangles(theShape, theHasTexels, theUVOrigin, theUVRepeat, theUVScale);
    if (anArray.IsNull())
      return Standard_False;
    const quorvane::handle<Graphic3d_Group> aGroup = !theGroup.IsNull() ? theGroup : thePrs->NewGroup();
    aGroup->SetClosed(theIsClosed);
    aGroup->SetGroupPrimitivesAspect(theDrawer->ShadingAspect()->Aspect());
    aGroup->AddPrimitiveArray(anArray);
    return Standard_True;
  }

  Standard_Boolean hasChildren(const TopoDS_Shape& theShape)
  {
    return !theShape.IsNull() && TopoDS_Iterator(theShape).More();
  }
}

void StdPrs_ShadedShape::Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                             const TopoDS_Shape& theShape,
                             const quorvane::handle<Prs3d_Drawer>& theDrawer,
                             StdPrs_Volume theVolume,
                             const quorvane::handle<Graphic3d_Group>& theGroup)
{
  const quorvane::handle<Graphic3d_AspectFillArea3d>& anAspect = theDrawer->ShadingAspect()->Aspect();
  const quorvane::handle<Graphic3d_TextureMap> aTexture = anAspect->TextureMap();
  if (anAspect->ToMapTexture() && !aTexture.IsNull())
  {
    // The texture's own placement decides the texture coordinates.
    const quorvane::handle<Graphic3d_TextureParams>& aParams = aTexture->GetParams();
    const Graphic3d_Vec2& aTrans = aParams->Translation();
    const Graphic3d_Vec2& aScale = aParams->Scale();
    Add(thePrs, theShape, theDrawer, Standard_True, gp_Pnt2d(-aTrans.x(), -aTrans.y()), gp_Pnt2d(1.0, 1.0),
        gp_Pnt2d(aScale.x(), aScale.y()), theVolume, theGroup);
    return;
  }
  Add(thePrs, theShape, theDrawer, Standard_False, gp_Pnt2d(0.0, 0.0), gp_Pnt2d(1.0, 1.0), gp_Pnt2d(1.0, 1.0),
      theVolume, theGroup);
}

void StdPrs_ShadedShape::Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                             const TopoDS_Shape& theShape,
                             const quorvane::handle<Prs3d_Drawer>& theDrawer,
                             Standard_Boolean theHasTexels,
                             const gp_Pnt2d& theUVOrigin,
                             const gp_Pnt2d& theUVRepeat,
                             const gp_Pnt2d& theUVScale,
                             StdPrs_Volume theVolume,
                             const quorvane::handle<Graphic3d_Group>& theGroup)
{
  if (theShape.IsNull() || thePrs.IsNull())
    return;

  if (theDrawer->IsAutoTriangulation())
    StdPrs_ToolTriangulatedShape::Tessellate(theShape, theDrawer);
  AddWireframeForFreeElements(thePrs, theShape, theDrawer);
  AddWireframeForFacesWithoutTriangles(thePrs, theShape, theDrawer);

  // Compounds and solids may mix closed and open parts (a solid may be broken).
  const TopAbs_ShapeEnum aType = theShape.ShapeType();
  if ((aType == TopAbs_COMPSOLID || aType == TopAbs_COMPOUND || aType == TopAbs_SOLID)
   && theVolume == StdPrs_Volume_Autodetection)
  {
    BRep_Builder aBuilder;
    TopoDS_Compound aClosed, anOpened;
    aBuilder.MakeCompound(aClosed);
    aBuilder.MakeCompound(anOpened);
    ExploreSolids(theShape, aBuilder, aClosed, anOpened, Standard_True);
    if (hasChildren(aClosed))
      shadeFromShape(aClosed, thePrs, theDrawer, theHasTexels, theUVOrigin, theUVRepeat, theUVScale, Standard_True, theGroup);
    if (hasChildren(anOpened))
      shadeFromShape(anOpened, thePrs, theDrawer, theHasTexels, theUVOrigin, theUVRepeat, theUVScale, Standard_False, theGroup);
  }
  else
  {
    shadeFromShape(theShape, thePrs, theDrawer, theHasTexels, theUVOrigin, theUVRepeat, theUVScale,
                   theVolume == StdPrs_Volume_Closed, theGroup);
  }

  if (theDrawer->FaceBoundaryDraw())
  {
    const quorvane::handle<Graphic3d_ArrayOfSegments> aBoundaries =
      FillFaceBoundaries(theShape, theDrawer->FaceBoundaryUpperContinuity());
    if (!aBoundaries.IsNull())
    {
      const quorvane::handle<Graphic3d_Group> aGroup = !theGroup.IsNull() ? theGroup : thePrs->NewGroup();
      aGroup->SetGroupPrimitivesAspect(theDrawer->FaceBoundaryAspect()->Aspect());
      aGroup->AddPrimitiveArray(aBoundaries);
    }
  }
}

void StdPrs_ShadedShape::ExploreSolids(const TopoDS_Shape& theShape, const BRep_Builder& theBuilder,
                                       TopoDS_Compound& theClosed, TopoDS_Compound& theOpened,
                                       Standard_Boolean theIgnore1DSubShape)
{
  if (theShape.IsNull())
    return;
  switch (theShape.ShapeType())
  {
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID:
    {
      for (TopoDS_Iterator aPartIter(theShape); aPartIter.More(); aPartIter.Next())
        ExploreSolids(aPartIter.Value(), theBuilder, theClosed, theOpened, theIgnore1DSubShape);
      return;
    }
    case TopAbs_SOLID:
    {
      if (StdPrs_ToolTriangulatedShape::IsClosed(theShape))
      {
        theBuilder.Add(theClosed, theShape);
        return;
      }
      for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
        theBuilder.Add(theOpened, aFaceIter.Current());
      return;
    }
    case TopAbs_SHELL:
    case TopAbs_FACE:
    {
      theBuilder.Add(theOpened, theShape);
      return;
    }
    case TopAbs_WIRE:
    case TopAbs_EDGE:
    case TopAbs_VERTEX:
    {
      if (!theIgnore1DSubShape)
        theBuilder.Add(theOpened, theShape);
      return;
    }
    case TopAbs_SHAPE:
      return;
  }
}

void StdPrs_ShadedShape::AddWireframeForFreeElements(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                                     const TopoDS_Shape& theShape,
                                                     const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  if (theShape.IsNull())
    return;
  // Edges outside faces and vertices outside edges, drawn as a wireframe of their own.
  BRep_Builder aBuilder;
  TopoDS_Compound aFree;
  aBuilder.MakeCompound(aFree);
  Standard_Boolean hasFree = Standard_False;
  for (TopExp_Explorer anEdgeIter(theShape, TopAbs_EDGE, TopAbs_FACE); anEdgeIter.More(); anEdgeIter.Next())
  {
    aBuilder.Add(aFree, anEdgeIter.Current());
    hasFree = Standard_True;
  }
  for (TopExp_Explorer aVertIter(theShape, TopAbs_VERTEX, TopAbs_EDGE); aVertIter.More(); aVertIter.Next())
  {
    aBuilder.Add(aFree, aVertIter.Current());
    hasFree = Standard_True;
  }
  if (hasFree)
    StdPrs_WFShape::Add(thePrs, aFree, theDrawer);
}

void StdPrs_ShadedShape::AddWireframeForFacesWithoutTriangles(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                                              const TopoDS_Shape& theShape,
                                                              const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  if (theShape.IsNull())
    return;
  BRep_Builder aBuilder;
  TopoDS_Compound aFaces;
  aBuilder.MakeCompound(aFaces);
  Standard_Boolean hasFace = Standard_False;
  TopLoc_Location aLoc;
  for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    if (BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc).IsNull())
    {
      aBuilder.Add(aFaces, aFaceIter.Current());
      hasFace = Standard_True;
    }
  }
  if (!hasFace)
    return;
  const quorvane::handle<Graphic3d_ArrayOfSegments> anEdges = StdPrs_WFShape::AddAllEdges(aFaces, theDrawer);
  if (anEdges.IsNull())
    return;
  const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  aGroup->SetGroupPrimitivesAspect(theDrawer->FreeBoundaryAspect()->Aspect());
  aGroup->AddPrimitiveArray(anEdges);
}

quorvane::handle<Graphic3d_ArrayOfTriangles> StdPrs_ShadedShape::FillTriangles(const TopoDS_Shape& theShape,
                                                                              Standard_Boolean theHasTexels,
                                                                              const gp_Pnt2d& theUVOrigin,
                                                                              const gp_Pnt2d& theUVRepeat,
                                                                              const gp_Pnt2d& theUVScale)
{
  Standard_Integer aNbTriangles = 0, aNbVertices = 0;
  TopLoc_Location aLoc;
  for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
    if (aTris.IsNull())
      continue;
    // The counts must stay addressable: a shape beyond that is refused rather than overflowed.
    if (aNbVertices > INT_MAX - aTris->NbNodes() || aNbTriangles > INT_MAX / 3 - aTris->NbTriangles())
      return quorvane::handle<Graphic3d_ArrayOfTriangles>();
    aNbTriangles += aTris->NbTriangles();
    aNbVertices += aTris->NbNodes();
  }
  if (aNbVertices < 3 || aNbTriangles <= 0)
    return quorvane::handle<Graphic3d_ArrayOfTriangles>();

  quorvane::handle<Graphic3d_ArrayOfTriangles> anArray =
    new Graphic3d_ArrayOfTriangles(aNbVertices, 3 * aNbTriangles,
                                   Graphic3d_ArrayFlags_VertexNormal
                                 | (theHasTexels ? Graphic3d_ArrayFlags_VertexTexel : Graphic3d_ArrayFlags_None));
  if (anArray->VertexNumberAllocated() < aNbVertices)
    return quorvane::handle<Graphic3d_ArrayOfTriangles>();

  const Standard_Real aPreci = Precision::SquareConfusion();
  for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(aFaceIter.Current());
    const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(aFace, aLoc);
    if (aTris.IsNull())
      continue;
    const gp_Trsf& aTrsf = aLoc.Transformation();
    // A mirroring placement turns the triangles inside out: the normals follow.
    const Standard_Boolean isMirrored = aTrsf.VectorialPart().Determinant() < 0.0;
    const Standard_Boolean isReversed = aFace.Orientation() == TopAbs_REVERSED;
    StdPrs_ToolTriangulatedShape::ComputeNormals(aFace, aTris);

    Standard_Real aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
    const Standard_Boolean hasUV = theHasTexels && aTris->HasUVNodes();
    if (hasUV)
    {
      aUMin = aVMin = RealLast();
      aUMax = aVMax = -RealLast();
      for (Standard_Integer aNodeIter = 1; aNodeIter <= aTris->NbNodes(); ++aNodeIter)
      {
        const gp_Pnt2d& aUV = aTris->UVNode(aNodeIter);
        aUMin = std::min(aUMin, aUV.X());
        aUMax = std::max(aUMax, aUV.X());
        aVMin = std::min(aVMin, aUV.Y());
        aVMax = std::max(aVMax, aUV.Y());
      }
    }
    const Standard_Real aDU = aUMax - aUMin, aDV = aVMax - aVMin;

    const Standard_Integer aDecal = anArray->VertexNumber();
    for (Standard_Integer aNodeIter = 1; aNodeIter <= aTris->NbNodes(); ++aNodeIter)
    {
      gp_Pnt aPoint = aTris->Node(aNodeIter);
      NCollection_Vec3<Standard_ShortReal> aNormVec;
      aTris->Normal(aNodeIter, aNormVec);
      gp_XYZ aNorm(aNormVec.x(), aNormVec.y(), aNormVec.z());
      if (isReversed != isMirrored)
        aNorm.Reverse();
      if (!aLoc.IsIdentity())
      {
        aPoint.Transform(aTrsf);
        aNorm = aTrsf.VectorialPart() * aNorm;
        const Standard_Real aMod = aNorm.Modulus();
        if (aMod > gp::Resolution())
          aNorm /= aMod;
      }
      const Standard_Integer aVertex = anArray->AddVertex(aPoint);
      anArray->SetVertexNormal(aVertex, aNorm.X(), aNorm.Y(), aNorm.Z());
      if (hasUV)
      {
        const gp_Pnt2d& aUV = aTris->UVNode(aNodeIter);
        const gp_Pnt2d aTexel = (aDU == 0.0 || aDV == 0.0)
          ? aUV
          : gp_Pnt2d((-theUVOrigin.X() + theUVRepeat.X() * (aUV.X() - aUMin) / aDU) / theUVScale.X(),
                     (-theUVOrigin.Y() + theUVRepeat.Y() * (aUV.Y() - aVMin) / aDV) / theUVScale.Y());
        anArray->SetVertexTexel(aVertex, aTexel);
      }
    }

    for (Standard_Integer aTriIter = 1; aTriIter <= aTris->NbTriangles(); ++aTriIter)
    {
      Standard_Integer anIndex[3];
      if (isReversed)
        aTris->Triangle(aTriIter).Get(anIndex[0], anIndex[2], anIndex[1]);
      else
        aTris->Triangle(aTriIter).Get(anIndex[0], anIndex[1], anIndex[2]);
      if (std::min({ anIndex[0], anIndex[1], anIndex[2] }) < 1
       || std::max({ anIndex[0], anIndex[1], anIndex[2] }) > aTris->NbNodes())
      {
        continue; // a triangle naming missing nodes is not drawn
      }
      const gp_Pnt& aPnt1 = aTris->Node(anIndex[0]);
      const gp_Pnt& aPnt2 = aTris->Node(anIndex[1]);
      const gp_Pnt& aPnt3 = aTris->Node(anIndex[2]);
      const gp_Vec aV1(aPnt1, aPnt2), aV2(aPnt2, aPnt3), aV3(aPnt3, aPnt1);
      if (aV1.SquareMagnitude() <= aPreci || aV2.SquareMagnitude() <= aPreci || aV3.SquareMagnitude() <= aPreci)
        continue;
      if (aV1.CrossSquareMagnitude(aV2) > 1.0e-20)
        anArray->AddEdges(anIndex[0] + aDecal, anIndex[1] + aDecal, anIndex[2] + aDecal);
    }
  }
  return anArray;
}

quorvane::handle<Graphic3d_ArrayOfSegments> StdPrs_ShadedShape::FillFaceBoundaries(const TopoDS_Shape& theShape,
                                                                                 GeomAbs_Shape theUpperContinuity)
{
  // Every edge is taken as C0 (the kernel's edges keep no continuity), so
  // even the lowest upper continuity keeps all boundaries.
  (void)theUpperContinuity;
  TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
  TopExp::MapShapesAndAncestors(theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
  Prs3d_NListOfSequenceOfPnt aPolylines;
  for (Standard_Integer anEdgeIter = 1; anEdgeIter <= anEdgeFaces.Extent(); ++anEdgeIter)
  {
    const TopTools_ListOfShape& aFaces = anEdgeFaces.FindFromIndex(anEdgeIter);
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeFaces.FindKey(anEdgeIter));
    if (aFaces.IsEmpty() || BRep_Tool::Degenerated(anEdge))
      continue;
    TColgp_SequenceOfPnt aPoints;
    for (TopTools_ListOfShape::Iterator aFaceIter(aFaces); aFaceIter.More() && aPoints.IsEmpty(); aFaceIter.Next())
      StdPrs_EdgeTool::EdgePointsOnFace(anEdge, TopoDS::Face(aFaceIter.Value()), aPoints);
    if (aPoints.IsEmpty())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Polygon3D>& aPolygon = BRep_Tool::Polygon3D(anEdge, aLoc);
      if (aPolygon.IsNull())
        continue;
      for (NCollection_Array1<gp_Pnt>::Iterator aNodeIter(aPolygon->Nodes()); aNodeIter.More(); aNodeIter.Next())
        aPoints.Append(aNodeIter.Value().Transformed(aLoc.Transformation()));
    }
    StdPrs_EdgeTool::AppendPolyline(aPoints, aPolylines);
  }
  return Prs3d::PrimitivesFromPolylines(aPolylines);
}
