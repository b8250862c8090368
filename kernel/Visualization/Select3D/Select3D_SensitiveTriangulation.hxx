#ifndef Select3D_SensitiveTriangulation_HeaderFile
#define Select3D_SensitiveTriangulation_HeaderFile

#include <Poly_Triangulation.hxx>
#include <Select3D_SensitiveSet.hxx>
#include <TopLoc_Location.hxx>

#include <vector>

//! A pickable triangulation (a face's mesh), placed by a location. With
//! interior sensitivity its triangles are the primitives and their areas
//! pick; otherwise its free edges (edges of one triangle only: the mesh's
//! outline) are the primitives. The hierarchy and the tests work in the
//! triangulation's own coordinates; BoundingBox() has the location applied.
class Select3D_SensitiveTriangulation : public Select3D_SensitiveSet
{
public:
  Standard_EXPORT Select3D_SensitiveTriangulation(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                                  const quorvane::handle<Poly_Triangulation>& theTrg,
                                                  const TopLoc_Location& theInitLoc,
                                                  const Standard_Boolean theIsInterior = Standard_True);

  const quorvane::handle<Poly_Triangulation>& Triangulation() const { return myTriangul; }
  const TopLoc_Location& GetInitLocation() const { return myInitLocation; }
  Standard_Boolean IsInterior() const { return myIsInterior; }

  //! Number of triangles (interior) or of free edges.
  Standard_Integer NbSubElements() const override { return Standard_Integer(myPrimitives.size()); }

  //! Triangle detected by the last point selection (interior only); false when none.
  Standard_EXPORT Standard_Boolean LastDetectedTriangle(Poly_Triangle& theTriangle) const;
  //! Its index in the triangulation (1-based); -1 when none.
  Standard_EXPORT Standard_Integer LastDetectedTriangleIndex() const;

  Standard_EXPORT quorvane::handle<Select3D_SensitiveEntity> GetConnected() override;

  Standard_Integer Size() const override { return Standard_Integer(myPrimitives.size()); }
  Standard_EXPORT Select3D_BndBox3d Box(const Standard_Integer theIdx) const override;
  Standard_EXPORT Standard_Real Center(const Standard_Integer theIdx, const Standard_Integer theAxis) const override;
  Standard_EXPORT void Swap(const Standard_Integer theIdx1, const Standard_Integer theIdx2) override;

  //! Box of the nodes with the location applied (its eight corners moved).
  Standard_EXPORT Select3D_BndBox3d BoundingBox() override;
  //! Mean of the nodes, without the location.
  gp_Pnt CenterOfGeometry() const override { return myCDG3D; }

  Standard_Boolean HasInitLocation() const override { return !myInitLocation.IsIdentity(); }
  gp_GTrsf InvInitLocation() const override { return myInvInitLocation; }

protected:
  Standard_EXPORT Standard_Boolean overlapsElement(SelectBasics_PickResult& thePickResult,
                                                   SelectBasics_SelectingVolumeManager& theMgr,
                                                   Standard_Integer theElemIdx,
                                                   Standard_Boolean theIsFullInside) override;
  Standard_EXPORT Standard_Boolean elementIsInside(SelectBasics_SelectingVolumeManager& theMgr,
                                                   Standard_Integer theElemIdx,
                                                   Standard_Boolean theIsFullInside) override;
  Standard_EXPORT Standard_Real distanceToCOG(SelectBasics_SelectingVolumeManager& theMgr) override;

private:
  //! Nodes of the primitive at theIdx; returns their count (3 or 2).
  int nodesOf(const Standard_Integer theIdx, const gp_Pnt* theNodes[3]) const;

private:
  quorvane::handle<Poly_Triangulation> myTriangul;
  TopLoc_Location myInitLocation;
  gp_GTrsf myInvInitLocation;
  Standard_Boolean myIsInterior;
  //! Per hierarchy position: the triangle index (interior) or the index of
  //! the free edge in myFreeEdges (boundary).
  std::vector<Standard_Integer> myPrimitives;
  std::vector<Standard_Integer> myFreeEdges; //!< node pairs of the free edges
  gp_Pnt myCDG3D;
  Select3D_BndBox3d myBndBox; //!< of the nodes, in the triangulation's coordinates

public:
  QRV_DEFINE_RTTI(Select3D_SensitiveTriangulation, Select3D_SensitiveSet)
};

#endif
