#ifndef VelkCell3d_HeaderFile
#define VelkCell3d_HeaderFile

#include <NCollection_Vec3.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopLoc_Location.hxx>
#include <V3d_Viewer.hxx>
#include <gp_Pnt.hxx>

class VelkCellManager;

//! One cell of the grid of local origins: presentations of the cell draw
//! their geometry relative to its origin, in a Z-layer with that origin, so
//! single-precision coordinates stay small far from the global origin.
class VelkCell3d : public Standard_Transient
{
  QRV_DEFINE_RTTI(VelkCell3d, Standard_Transient)
public:
  VelkCell3d(VelkCellManager* theMgr, const NCollection_Vec3<int>& theIndex, const gp_Pnt& theOrigin);

  const gp_Pnt& Origin() const { return myOrigin; }
  //! Translation by the origin; null for a cell at the global origin.
  const quorvane::handle<TopLoc_Datum3D>& Transformation() const { return myTrsf; }
  //! Translation by minus the origin, taking global geometry into the cell's frame.
  const TopLoc_Location& LocalLocation() const { return myLocalLoc; }
  const NCollection_Vec3<int>& Index() const { return myIndex; }
  VelkCellManager* Manager() const { return myMgr; }
  //! The cell's own layer id, -1 while it has none.
  int OwnZLayer() const { return myZLayer; }

  //! The cell's own layer for the default base layer 0, created in theViewer
  //! when missing; -1 for other base layers, or without viewer and layer.
  int ZLayer(const quorvane::handle<V3d_Viewer>& theViewer, int theBaseLayer);

  //! Layer to draw a presentation of theCell in. The shared top layers (-2, -3)
  //! take the cell's origin (the global one without cell); other layers map
  //! through the cell's own layer.
  static int ZLayer(const quorvane::handle<V3d_Viewer>& theViewer, int theLayer, const quorvane::handle<VelkCell3d>& theCell);

  //! Gives up theCell; its manager drops it when nobody else holds it.
  static void ReleaseCell(quorvane::handle<VelkCell3d>& theCell);

  //! Removes the cell's layer from theViewer and detaches it from its manager.
  void releaseZLayers(V3d_Viewer* theViewer);

  //! Cells are hashed and compared by index alone.
  static int HashCode(const quorvane::handle<VelkCell3d>& theCell, const int theUpperBound);
  static bool IsEqual(const quorvane::handle<VelkCell3d>& theCell1, const quorvane::handle<VelkCell3d>& theCell2)
  {
    return theCell1->myIndex == theCell2->myIndex;
  }

  //! Origin within the smallest positive normal double of the global origin.
  static bool IsGlobalOrigin(const gp_XYZ& theOrigin);

private:
  friend class VelkCellManager;
  VelkCellManager* myMgr;
  quorvane::handle<TopLoc_Datum3D> myTrsf;
  TopLoc_Location myLocalLoc;
  gp_Pnt myOrigin;
  NCollection_Vec3<int> myIndex;
  int myZLayer = -1;
};

#endif
