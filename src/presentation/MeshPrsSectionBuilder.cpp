#include "MeshPrsSectionBuilder.h"

#include "MeshPrsBuilder_detail.h"
#include "MeshPrsFaceViews.h"

#include <BRep_Builder.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <Poly_Polygon3D.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

namespace
{
  constexpr Standard_Size THE_SEGMENT_BLOCK = 24600;

  typedef NCollection_IndexedDataMap<NCollection_Vec2<int>, int, MeshPrsSectionBuilder::SegmentsHasher> UseCountMap;

  unsigned char isShared(const UseCountMap& theMap, const int theA, const int theB)
  {
    const int* aCount = theMap.Seek(NCollection_Vec2<int>(theA, theB));
    return aCount != nullptr && *aCount > 1 ? 1 : 0;
  }
}

MeshPrsSectionBuilder::MeshPrsSectionBuilder(const gp_Pln& thePlane)
: myPlane(thePlane), myTolerance(1.0e-7), myToProject(true), myToFindPlanar(true)
{
}

int MeshPrsSectionBuilder::nbTriangleNodesOnPlane(Triangle& theTriangle,
                                                   NCollection_Vec3<double>& theDistances,
                                                   NCollection_Vec3<unsigned char>& theIsOnPlane) const
{
  const gp_XYZ aNorm = myPlane.Axis().Direction().XYZ();
  const gp_XYZ anOrigin = myPlane.Location().XYZ();
  int aNbOnPlane = 0;
  for (int aNode = 0; aNode < 3; ++aNode)
  {
    const double aDist = (theTriangle[aNode].XYZ() - anOrigin).Dot(aNorm);
    theDistances[aNode] = aDist;
    theIsOnPlane[aNode] = std::abs(aDist) <= myTolerance ? 1 : 0;
    if (theIsOnPlane[aNode] == 0)
      continue;
    ++aNbOnPlane;
    if (myToProject)
      theTriangle[aNode].SetXYZ(theTriangle[aNode].XYZ() - aNorm * aDist);
  }
  return aNbOnPlane;
}

void MeshPrsSectionBuilder::AddTriangle(const Triangle& theTriangle, const NCollection_Vec3<unsigned char>& theIsShared)
{
  Triangle aTri = theTriangle;
  NCollection_Vec3<double> aDist;
  NCollection_Vec3<unsigned char> anOnPlane;
  const int aNbOnPlane = nbTriangleNodesOnPlane(aTri, aDist, anOnPlane);
  if (aNbOnPlane == 2)
  {
    if (myToFindPlanar)
      myPlanarSegments.Append(Segment(anOnPlane[0] != 0 ? aTri[0] : aTri[1], anOnPlane[2] != 0 ? aTri[2] : aTri[1]));
    return;
  }
  if (aNbOnPlane == 3)
  {
    myPlanarTriangles.Append(aTri);
    if (!myToFindPlanar)
      return;
    for (int anEdge = 0; anEdge < 3; ++anEdge)
    {
      if (theIsShared[anEdge] == 0)
        myPlanarSegments.Append(Segment(aTri[anEdge], aTri[(anEdge + 1) % 3]));
    }
    return;
  }

  // a plane meets a triangle in at most two points; crossings use the unmoved nodes
  gp_Pnt aPoints[3];
  int aNbPoints = 0;
  for (int aNode = 0; aNode < 3 && aNbOnPlane == 1; ++aNode)
  {
    if (anOnPlane[aNode] != 0)
    {
      aPoints[aNbPoints++] = aTri[aNode];
      break;
    }
  }
  auto addCrossing = [&](const int theFrom, const int theTo) {
    if (anOnPlane[theFrom] != 0 || anOnPlane[theTo] != 0 || aDist[theFrom] * aDist[theTo] >= 0.0)
      return;
    const double aT = aDist[theFrom] / (aDist[theFrom] - aDist[theTo]);
    aPoints[aNbPoints++] = gp_Pnt(theTriangle[theFrom].XYZ() + (theTriangle[theTo].XYZ() - theTriangle[theFrom].XYZ()) * aT);
  };
  addCrossing(0, 1);
  addCrossing(0, 2);
  addCrossing(1, 2);
  if (aNbPoints == 2)
    mySectionSegments.Append(Segment(aPoints[0], aPoints[1]));
}

template <class AdaptorT>
void MeshPrsSectionBuilder::addMesh(const AdaptorT& theAdaptor)
{
  const int aLower = theAdaptor.ElemLower(), anUpper = theAdaptor.ElemUpper();
  if (anUpper < aLower)
    return;

  quorvane::handle<NCollection_IncAllocator> anAlloc = new NCollection_IncAllocator(THE_SEGMENT_BLOCK);
  UseCountMap aUseCount(myToFindPlanar ? anUpper - aLower + 1 : 1, anAlloc);
  NCollection_Vec4<int> anElem;
  if (myToFindPlanar)
  {
    for (int anElemIter = aLower; anElemIter <= anUpper; ++anElemIter)
    {
      theAdaptor.ElementOriented(anElem, anElemIter);
      const int aNbNodes = anElem[3] == -1 ? 3 : 4;
      for (int aNode = 0; aNode < aNbNodes; ++aNode)
      {
        const int anIndex = aUseCount.Add(NCollection_Vec2<int>(anElem[aNode], anElem[(aNode + 1) % aNbNodes]), 0);
        ++aUseCount.ChangeFromIndex(anIndex);
      }
    }
  }

  // The quad diagonal is inside the element: marked shared, so a quad lying
  // in the plane does not report it as a planar segment.
  const unsigned char aDiagonal = 1;
  for (int anElemIter = aLower; anElemIter <= anUpper; ++anElemIter)
  {
    theAdaptor.ElementOriented(anElem, anElemIter);
    const gp_Pnt aPA = theAdaptor.TransformedPnt(theAdaptor.NodePnt(anElem[0]));
    const gp_Pnt aPB = theAdaptor.TransformedPnt(theAdaptor.NodePnt(anElem[1]));
    const gp_Pnt aPC = theAdaptor.TransformedPnt(theAdaptor.NodePnt(anElem[2]));
    if (anElem[3] == -1)
    {
      const NCollection_Vec3<unsigned char> aShared =
        myToFindPlanar ? NCollection_Vec3<unsigned char>(isShared(aUseCount, anElem[0], anElem[1]),
                                                         isShared(aUseCount, anElem[1], anElem[2]),
                                                         isShared(aUseCount, anElem[2], anElem[0]))
                       : NCollection_Vec3<unsigned char>(0, 0, 0);
      AddTriangle(Triangle(aPA, aPB, aPC), aShared);
      continue;
    }
    const gp_Pnt aPD = theAdaptor.TransformedPnt(theAdaptor.NodePnt(anElem[3]));
    NCollection_Vec3<unsigned char> aShared1(0, 0, 0), aShared2(0, 0, 0);
    if (myToFindPlanar)
    {
      aShared1.SetValues(isShared(aUseCount, anElem[0], anElem[1]), isShared(aUseCount, anElem[1], anElem[2]), aDiagonal);
      aShared2.SetValues(aDiagonal, isShared(aUseCount, anElem[2], anElem[3]), isShared(aUseCount, anElem[3], anElem[0]));
    }
    AddTriangle(Triangle(aPA, aPB, aPC), aShared1);
    AddTriangle(Triangle(aPA, aPC, aPD), aShared2);
  }
}

template void MeshPrsSectionBuilder::addMesh<MeshData_Adaptor<MeshData_Data>>(const MeshData_Adaptor<MeshData_Data>&);
template void MeshPrsSectionBuilder::addMesh<MeshData_Adaptor<Poly_Triangulation>>(const MeshData_Adaptor<Poly_Triangulation>&);

void MeshPrsSectionBuilder::AddShape(const TopoDS_Shape& theShape)
{
  MeshPrsFaceViews::ForEach(theShape, MeshPrsFaceViews::ViewKinds_Surface,
    [&](const auto& theAdaptor, const MeshData_DataRange&, const TopLoc_Location&) { addMesh(theAdaptor); });
}

quorvane::handle<Poly_Triangulation> MeshPrsSectionBuilder::Triangulation() const
{
  const int aNbTris = myPlanarTriangles.Length();
  if (aNbTris == 0)
    return quorvane::handle<Poly_Triangulation>();

  quorvane::handle<Poly_Triangulation> aTris = new Poly_Triangulation(3 * aNbTris, aNbTris, Standard_False);
  int aTriIndex = 1;
  for (NCollection_Sequence<Triangle>::Iterator aTriIter(myPlanarTriangles); aTriIter.More(); aTriIter.Next(), ++aTriIndex)
  {
    for (int aNode = 0; aNode < 3; ++aNode)
      aTris->SetNode(3 * aTriIndex - 2 + aNode, aTriIter.Value()[aNode]);
    aTris->SetTriangle(aTriIndex, Poly_Triangle(3 * aTriIndex - 2, 3 * aTriIndex - 1, 3 * aTriIndex));
  }
  return aTris;
}

quorvane::handle<Graphic3d_ArrayOfTriangles> MeshPrsSectionBuilder::ArrayOfTriangles() const
{
  if (myPlanarTriangles.IsEmpty())
    return quorvane::handle<Graphic3d_ArrayOfTriangles>();

  quorvane::handle<Graphic3d_ArrayOfTriangles> anArray =
    new Graphic3d_ArrayOfTriangles(3 * myPlanarTriangles.Length(), 0, Graphic3d_ArrayFlags_None);
  for (NCollection_Sequence<Triangle>::Iterator aTriIter(myPlanarTriangles); aTriIter.More(); aTriIter.Next())
  {
    for (int aNode = 0; aNode < 3; ++aNode)
      anArray->AddVertex(MeshPrsBuilder_detail::toVec3f(aTriIter.Value()[aNode]));
  }
  return anArray;
}

quorvane::handle<Graphic3d_ArrayOfSegments> MeshPrsSectionBuilder::ArrayOfSegments(const bool theWithSection,
                                                                                  const bool theWithPlanar) const
{
  const int aNbSegments = (theWithSection ? mySectionSegments.Length() : 0) + (theWithPlanar ? myPlanarSegments.Length() : 0);
  if (aNbSegments == 0)
    return quorvane::handle<Graphic3d_ArrayOfSegments>();

  quorvane::handle<Graphic3d_ArrayOfSegments> anArray =
    new Graphic3d_ArrayOfSegments(2 * aNbSegments, 0, Graphic3d_ArrayFlags_None);
  auto append = [&](const NCollection_Sequence<Segment>& theSegments) {
    for (NCollection_Sequence<Segment>::Iterator aSegIter(theSegments); aSegIter.More(); aSegIter.Next())
    {
      anArray->AddVertex(MeshPrsBuilder_detail::toVec3f(aSegIter.Value()[0]));
      anArray->AddVertex(MeshPrsBuilder_detail::toVec3f(aSegIter.Value()[1]));
    }
  };
  if (theWithSection)
    append(mySectionSegments);
  if (theWithPlanar)
    append(myPlanarSegments);
  return anArray;
}

TopoDS_Shape MeshPrsSectionBuilder::ResultShape(const bool theWithFace, const bool theWithSection, const bool theWithPlanar) const
{
  BRep_Builder aBuilder;
  TopoDS_Compound aComp;
  aBuilder.MakeCompound(aComp);
  bool isEmpty = true;
  if (theWithFace)
  {
    const quorvane::handle<Poly_Triangulation> aTris = Triangulation();
    if (!aTris.IsNull())
    {
      TopoDS_Face aFace;
      aBuilder.MakeFace(aFace, aTris);
      aBuilder.Add(aComp, aFace);
      isEmpty = false;
    }
  }

  // the wire only groups the edges; they are not joined
  auto addWire = [&](const NCollection_Sequence<Segment>& theSegments) {
    if (theSegments.IsEmpty())
      return;
    TopoDS_Wire aWire;
    aBuilder.MakeWire(aWire);
    for (NCollection_Sequence<Segment>::Iterator aSegIter(theSegments); aSegIter.More(); aSegIter.Next())
    {
      NCollection_Array1<gp_Pnt> aNodes(1, 2);
      aNodes.SetValue(1, aSegIter.Value()[0]);
      aNodes.SetValue(2, aSegIter.Value()[1]);
      TopoDS_Edge anEdge;
      aBuilder.MakeEdge(anEdge);
      aBuilder.UpdateEdge(anEdge, quorvane::handle<Poly_Polygon3D>(new Poly_Polygon3D(aNodes)));
      aBuilder.Add(aWire, anEdge);
    }
    aBuilder.Add(aComp, aWire);
    isEmpty = false;
  };
  if (theWithSection)
    addWire(mySectionSegments);
  if (theWithPlanar)
    addWire(myPlanarSegments);
  return isEmpty ? TopoDS_Shape() : TopoDS_Shape(aComp);
}

// Presentation ------------------------------------------------------------------

MeshPrsSectionBuilder::SectionPrs::SectionPrs()
: AIS_InteractiveObject(PrsMgr_TOP_AllView)
{
  Graphic3d_MaterialAspect aMaterial(Graphic3d_NOM_PLASTIC);
  aMaterial.SetColor(Quantity_NOC_GRAY50);
  quorvane::handle<Prs3d_ShadingAspect> aShading = new Prs3d_ShadingAspect();
  const quorvane::handle<Graphic3d_AspectFillArea3d>& aFill = aShading->Aspect();
  aFill->SetInteriorStyle(Aspect_IS_SOLID);
  aFill->SetInteriorColor(aMaterial.Color());
  aFill->SetEdgeColor(Quantity_Color(Quantity_NOC_BLACK));
  aFill->SetEdgeLineType(Aspect_TOL_SOLID);
  aFill->SetEdgeWidth(1.0);
  aFill->SetFrontMaterial(aMaterial);
  aFill->SetBackMaterial(aMaterial);
  myDrawer->SetShadingAspect(aShading);
  myDrawer->SetFreeBoundaryAspect(new Prs3d_LineAspect(Quantity_NOC_GREEN, Aspect_TOL_SOLID, 2.0));
  myDrawer->SetFaceBoundaryAspect(new Prs3d_LineAspect(Quantity_NOC_RED, Aspect_TOL_SOLID, 2.0));
}

void MeshPrsSectionBuilder::SectionPrs::SetSection(const MeshPrsSectionBuilder& theBuilder)
{
  myPlanarTriangles = theBuilder.ArrayOfTriangles();
  myPlanarSegments = theBuilder.ArrayOfSegments(false, true);
  mySectionSegments = theBuilder.ArrayOfSegments(true, false);
}

void MeshPrsSectionBuilder::SectionPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>&,
                                                const quorvane::handle<Prs3d_Presentation>& thePrs,
                                                Standard_Integer theMode)
{
  if (theMode != 0)
    return;
  if (!myPlanarTriangles.IsNull())
  {
    quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect(myDrawer->ShadingAspect()->Aspect());
    aGroup->AddPrimitiveArray(myPlanarTriangles);
  }
  if (!myPlanarSegments.IsNull())
  {
    quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect(myDrawer->FaceBoundaryAspect()->Aspect());
    aGroup->AddPrimitiveArray(myPlanarSegments);
  }
  if (!mySectionSegments.IsNull())
  {
    quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect(myDrawer->FreeBoundaryAspect()->Aspect());
    aGroup->AddPrimitiveArray(mySectionSegments);
  }
}

void MeshPrsSectionBuilder::SectionPrs::ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, Standard_Integer)
{
  // a section is only looked at, never picked
}
