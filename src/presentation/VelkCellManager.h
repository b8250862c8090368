#ifndef VelkCellManager_HeaderFile
#define VelkCellManager_HeaderFile

#include <VelkCell3d.h>

#include <NCollection_Map.hxx>

#include <unordered_set>

//! Finds or creates the grid cell of an object from its centre and size:
//! small objects snap to a grid of 2 units, larger ones to a grid whose
//! spacing grows by powers of ten with their size.
class VelkCellManager : public Standard_Transient, public NCollection_Map<quorvane::handle<VelkCell3d>, VelkCell3d>
{
  QRV_DEFINE_RTTI(VelkCellManager, Standard_Transient)
public:
  explicit VelkCellManager(const quorvane::handle<V3d_Viewer>& theViewer);

  //! The cell of an object of theSize centred at theCentre; created, with its layer, when missing.
  quorvane::handle<VelkCell3d> FindCell(const quorvane::handle<V3d_Viewer>& theViewer, const gp_XYZ& theCentre, double theSize);

  //! Index of one coordinate on the grid of cells.
  int findCellComponent(double theCoord, double theSize) const;

  //! Gives up the caller's reference; the cell and its layer go when nobody else holds it.
  void ReleaseCell(quorvane::handle<VelkCell3d>& theCell);

  //! Drops every cell and its layer; cells still held elsewhere stay alive, detached.
  void ClearCells();

  //! Drops, with their layers, the cells not in theKept; cells still held
  //! elsewhere stay alive, detached, as with ClearCells.
  void ReleaseCellsExcept(const std::unordered_set<const VelkCell3d*>& theKept);

  V3d_Viewer* Viewer() const { return myViewer; }
  double CellSize() const { return myCellSize; }
  //! Grid spacing of small objects, in model units (the application gives
  //! 200 m in its working unit); objects above a tenth of it snap to the
  //! coarser grid. Takes effect for cells found afterwards; a size that is
  //! not positive and finite is refused (the size stays).
  void SetCellSize(double theSize);

private:
  V3d_Viewer* myViewer; // the viewer outlives the manager
  double myCellSize = 2.0;
  double myHalfCellSize = 1.0;
  double myInvCellSize = 0.5;
  double mySizeThreshold = 0.2;
};

#endif
